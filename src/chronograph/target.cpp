// The electronic target's archive CSV: strings one after another, each a title line, a header
// whose first cell is empty ("", time, id, tags, ..., v (m/s), v (fps), ...) and a row a shot,
// which also begins with an empty cell. Both velocity columns are there; the caller's unit is
// taken. Sighters ("sighter" among the tags) are left out unless asked for. Each row's impact is
// read from the length columns of the caller's unit system (x (inch) and y (inch), or x (mm) and
// y (mm)), the angular ones kept beside it as the target's own check; the title line gives the
// distance and the target's own group size.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "chronograph/formats.h"
#include "chronograph/impacts.h"
#include "chronograph/text_records.h"

namespace travo::chronograph::detail {
namespace {

std::optional<std::size_t> column_named(const Cells& cells, std::string_view name) {
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (iequals(cells[i], name)) return i;
  return std::nullopt;
}

bool is_header(const Cells& cells) {
  return cells.size() > 1 && cells[0].empty() && column_named(cells, "tags") && column_named(cells, "time");
}

// The non-empty cells of the string's title line, parted by ", ".
std::string title_of(std::string_view record) {
  Cells cells;
  cells.split(record, ',');
  std::string title;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].empty()) continue;
    if (!title.empty()) title += ", ";
    title += cells[i];
  }
  return label_text(title);
}

// The title line's fields are the date, the shooter, the rifle, the distance and the group size
// (empty when the target has none): the last distance after the date, and a size after it.
void read_title(std::string_view record, Series& series) {
  Cells cells;
  cells.split(record, ',');
  std::size_t distance_at = 0;
  for (std::size_t i = 1; i < cells.size(); ++i)
    if (const auto distance = parse_distance(cells[i])) {
      series.distance = distance;
      distance_at = i;
    }
  if (distance_at == 0) return;
  for (std::size_t i = distance_at + 1; i < cells.size(); ++i)
    if (const auto size = parse_group_size(cells[i])) series.device_group = size;
}

struct ImpactColumns {
  std::size_t x = 0;
  std::size_t y = 0;
  ImpactUnit unit = ImpactUnit::Inch;
};

struct Columns {
  std::size_t time = 0;
  std::size_t id = 0;
  std::size_t tags = 0;
  std::optional<std::size_t> velocity;
  VelocityUnit unit = VelocityUnit::FeetPerSecond;
  std::optional<ImpactColumns> impact;  // the lengths of the unit system, else an angle
  std::optional<ImpactColumns> angle;   // the target's own angles beside the lengths
};

// The first column of each axis in each unit the header names.
struct UnitColumns {
  std::array<std::optional<std::size_t>, 5> x, y;  // by ImpactUnit
};

UnitColumns unit_columns(const Cells& header) {
  UnitColumns found;
  for (std::size_t i = 0; i < header.size(); ++i) {
    for (const char axis : {'x', 'y'}) {
      const auto unit = impact_column_unit(header[i], axis);
      auto& column = (axis == 'x' ? found.x : found.y)[static_cast<std::size_t>(unit.value_or(ImpactUnit::Inch))];
      if (unit && !column) column = i;
    }
  }
  return found;
}

// The first pair of the units, in the order given, that the header has both columns of.
template <std::size_t N>
std::optional<ImpactColumns> first_pair(const UnitColumns& columns, const std::array<ImpactUnit, N>& units) {
  for (const ImpactUnit unit : units) {
    const auto k = static_cast<std::size_t>(unit);
    if (columns.x[k] && columns.y[k]) return ImpactColumns{*columns.x[k], *columns.y[k], unit};
  }
  return std::nullopt;
}

void choose_impact_columns(const Cells& header, VelocityUnit preferred, Columns& columns) {
  using enum ImpactUnit;
  const auto lengths = preferred == VelocityUnit::MetresPerSecond ? std::array{Millimetre, Centimetre, Inch}
                                                                  : std::array{Inch, Millimetre, Centimetre};
  const auto angles = std::array{Moa, Mil};
  const UnitColumns named = unit_columns(header);
  columns.impact = first_pair(named, lengths);
  columns.angle = first_pair(named, angles);
  if (!columns.impact) columns.impact = std::exchange(columns.angle, std::nullopt);
}

Columns columns_of(const Cells& header, VelocityUnit preferred) {
  Columns columns{.time = *column_named(header, "time"), .id = column_named(header, "id").value_or(0),
                  .tags = *column_named(header, "tags")};
  const auto metres = column_named(header, "v (m/s)");
  const auto feet = column_named(header, "v (fps)");
  const bool want_metres = preferred == VelocityUnit::MetresPerSecond;
  if (metres && (want_metres || !feet)) {
    columns.velocity = metres;
    columns.unit = VelocityUnit::MetresPerSecond;
  } else if (feet) {
    columns.velocity = feet;
    columns.unit = VelocityUnit::FeetPerSecond;
  }
  choose_impact_columns(header, preferred, columns);
  return columns;
}

// The shot's id, where the header has an id column (the first cell, always empty, is none).
std::string_view id_of(const Cells& cells, const Columns& columns) {
  return columns.id == 0 ? std::string_view() : cells.at_or_empty(columns.id);
}

// Where the row's shot struck, in the string's impact unit, with the target's own angles beside.
ShotImpact impact_of(const Cells& cells, const Columns& columns, int number, bool sighter, Series& series) {
  ShotImpact shot{.number = number, .id = label_text(id_of(cells, columns)), .sighter = sighter,
                  .hidden = icontains(cells.at_or_empty(columns.tags), "hidden")};
  read_impact(shot, cells.at_or_empty(columns.impact->x), cells.at_or_empty(columns.impact->y), false, series);
  if (columns.angle) {
    const std::string_view x_text = cells.at_or_empty(columns.angle->x), y_text = cells.at_or_empty(columns.angle->y);
    const auto x = parse_coordinate(x_text, false);
    const auto y = parse_coordinate(y_text, false);
    if (x && y) {
      shot.angle = Impact{*x, *y};
      const double step = std::min(last_digit_step(x_text), last_digit_step(y_text));
      if (series.angle_step == 0.0 || step < series.angle_step) series.angle_step = step;
    }
  }
  return shot;
}

// The id of the shot just read, whether it was read or left out.
void name_last_reading(Series& series, std::string_view id, bool read) {
  if (id.empty()) return;
  if (read) {
    series.shot_ids.push_back({series.shots.back().number, label_text(id)});
  } else {
    series.left_out.back().id = label_text(id);
  }
}

// A row after the shots of a string: its time and id empty, a label such as "avg:" or "SD:"
// where a shot has its score. Never a shot.
bool is_summary_row(const Cells& cells, const Columns& columns) {
  return cells.at_or_empty(columns.time).empty() && (columns.id == 0 || cells.at_or_empty(columns.id).empty());
}

// The string's average and standard deviation from its summary rows, in the velocity column.
void read_summary_row(const Cells& cells, const Columns& columns, DeviceSummary& summary) {
  std::string_view label;
  for (std::size_t i = 0; i < cells.size() && label.empty(); ++i) label = cells[i];
  const std::string_view figure = cells.at_or_empty(*columns.velocity);
  if (iequals(label, "avg:")) {
    summary.mean = summary_figure(figure);
    summary.mean_step = last_digit_step(figure);
  } else if (iequals(label, "SD:")) {
    summary.sd = summary_figure(figure);
  }
}

}  // namespace

bool looks_like_target(const FirstRecords& start) {
  return start.show([](const Cells& cells) { return is_header(cells); });
}

std::vector<Series> read_target(std::string_view text, const ReadOptions& options) {
  std::vector<Series> series;
  std::string_view last_line;  // the line before a header is its string's title
  bool in_string = false, any_velocity_column = false, any_impact_column = false;
  Columns columns;
  int rows = 0, record_shots = 0, sighters = 0;  // shot rows of the string so far
  Records records(text, ',');
  Cells cells;
  while (records.next()) {
    records.refuse_nul();
    cells.split_line(records, ',');
    if (is_header(cells)) {
      columns = columns_of(cells, options.preferred_unit);
      any_velocity_column = any_velocity_column || columns.velocity.has_value();
      any_impact_column = any_impact_column || columns.impact.has_value();
      Series& opened = open_series(series, {.label = title_of(last_line), .unit = columns.unit}, records.line());
      read_title(last_line, opened);
      if (columns.impact) opened.impact_unit = columns.impact->unit;
      if (columns.angle) opened.angle_unit = columns.angle->unit;
      in_string = true;
      rows = record_shots = sighters = 0;
      continue;
    }
    if (cells.all_blank()) continue;
    if (!in_string || !cells[0].empty()) {
      last_line = records.text();
      in_string = false;
      continue;
    }
    if (!columns.velocity && !columns.impact) continue;  // a string of neither velocities nor impacts
    if (is_summary_row(cells, columns)) {
      // The target sums up the shots for record: with the sighters counted it is no check.
      if (columns.velocity && !options.include_sighters) {
        if (!series.back().summary) series.back().summary = SummaryCheck{.device = {.sd_kind = SpreadKind::Unstated}};
        read_summary_row(cells, columns, series.back().summary->device);
      }
      continue;
    }
    ++rows;
    const bool sighter = icontains(cells.at_or_empty(columns.tags), "sighter");
    const bool left_out = sighter && !options.include_sighters;
    // With the sighters every shot is numbered in shooting order; without, the shots for record
    // (and the sighters apart, by their own ids).
    const int number = left_out ? ++sighters : options.include_sighters ? rows : ++record_shots;
    if (columns.impact) series.back().impacts.push_back(impact_of(cells, columns, number, sighter, series.back()));
    if (!columns.velocity) continue;  // a string shot without a chronograph
    if (left_out) {
      series.back().left_out.push_back({number, "sighter", label_text(id_of(cells, columns))});
      continue;
    }
    const std::string_view speed = cells.at_or_empty(*columns.velocity);
    const auto velocity = parse_decimal(speed, true);
    if (!velocity && !speed.empty()) refuse_at(records.line(), "velocity " + quoted(speed) + " is not a number");
    add_reading(series.back(), number, velocity);
    name_last_reading(series.back(), id_of(cells, columns), velocity && *velocity != 0.0);
  }
  if (series.empty()) refuse("no header row with 'time' and 'tags'");
  if (options.impacts && !any_impact_column)
    refuse("no string has impact columns ('x (inch)' and 'y (inch)', or in mm, moa or mil)");
  if (!options.impacts && !any_velocity_column) refuse("no string has a velocity column ('v (m/s)' or 'v (fps)')");
  return series;
}

}  // namespace travo::chronograph::detail
