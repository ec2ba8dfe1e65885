// The electronic target's archive CSV: strings one after another, each a title line, a header
// whose first cell is empty ("", time, id, tags, ..., v (m/s), v (fps), ...) and a row a shot,
// which also begins with an empty cell. Both velocity columns are there; the caller's unit is
// taken. Sighters ("sighter" among the tags) are left out unless asked for.
#include <optional>

#include "chronograph/formats.h"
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

struct Columns {
  std::size_t time = 0;
  std::size_t id = 0;
  std::size_t tags = 0;
  std::optional<std::size_t> velocity;
  VelocityUnit unit = VelocityUnit::FeetPerSecond;
};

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
  return columns;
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

bool looks_like_target(std::string_view text) {
  return first_records_show(text, [](const Cells& cells) { return is_header(cells); });
}

std::vector<Series> read_target(std::string_view text, const ReadOptions& options) {
  std::vector<Series> series;
  std::string_view last_line;  // the line before a header is its string's title
  bool in_string = false, any_velocity_column = false;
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
      open_series(series, {.label = title_of(last_line), .unit = columns.unit}, records.line());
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
    if (!columns.velocity) continue;  // a string shot without a chronograph
    if (is_summary_row(cells, columns)) {
      // The target sums up the shots for record: with the sighters counted it is no check.
      if (!options.include_sighters) {
        if (!series.back().summary) series.back().summary = SummaryCheck{.device = {.sd_kind = SpreadKind::Unstated}};
        read_summary_row(cells, columns, series.back().summary->device);
      }
      continue;
    }
    ++rows;
    const bool sighter = icontains(cells.at_or_empty(columns.tags), "sighter");
    if (sighter && !options.include_sighters) {
      series.back().left_out.push_back({++sighters, "sighter"});
      continue;
    }
    // With the sighters every shot is numbered in shooting order; without, the shots for record.
    const int number = options.include_sighters ? rows : ++record_shots;
    const std::string_view speed = cells.at_or_empty(*columns.velocity);
    const auto velocity = parse_decimal(speed, true);
    if (!velocity && !speed.empty()) refuse_at(records.line(), "velocity " + quoted(speed) + " is not a number");
    add_reading(series.back(), number, velocity);
  }
  if (series.empty()) refuse("no header row with 'time' and 'tags'");
  if (!any_velocity_column) refuse("no string has a velocity column ('v (m/s)' or 'v (fps)')");
  return series;
}

}  // namespace travo::chronograph::detail
