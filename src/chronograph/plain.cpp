// A plain list: one velocity a line, or one column of a CSV file, named by its header or chosen
// by number. A first line that is not a number is a header when the text is CSV or a column is
// chosen, or when it is a word (it names the velocity, or holds letters and no digit). Every
// other line must be a number (digits with at most one '.'); each one that is not is reported
// with its line number. A CSV file from a European spreadsheet parts its cells with ';' (or
// names its separator on a first line "sep=;") and writes a decimal comma.
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "chronograph/formats.h"
#include "chronograph/impacts.h"
#include "chronograph/text_records.h"

namespace travo::chronograph::detail {
namespace {

// A line as one value: trimmed, and a pair of quotes around it taken off.
std::string_view single_value(std::string_view line) {
  line = trim(line);
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
  return line;
}

std::optional<VelocityUnit> unit_named_by(std::string_view header) {
  if (icontains(header, "m/s") || icontains(header, "mps")) return VelocityUnit::MetresPerSecond;
  if (icontains(header, "fps") || icontains(header, "ft/s") || icontains(header, "f/s")) return VelocityUnit::FeetPerSecond;
  return std::nullopt;
}

// A header that names the velocity, or a speed's unit in any language ("Geschwindigkeit (m/s)").
bool names_velocity(std::string_view header) {
  return icontains(header, "vel") || icontains(header, "speed") || iequals(header, "v") || iequals(header, "v0") ||
         unit_named_by(header).has_value();
}

// A header of one column: a word, not a mistyped number ("28l0" holds digits).
bool is_header_word(std::string_view line) {
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return names_velocity(line) || (std::any_of(line.begin(), line.end(), letter) && std::none_of(line.begin(), line.end(), digit));
}

// The 0-based column of the velocities from the header line.
std::size_t column_from_header(const Cells& header, const ColumnChoice& column) {
  if (column.name) {
    for (std::size_t i = 0; i < header.size(); ++i)
      if (iequals(header[i], *column.name)) return i;
    refuse("no column named " + quoted(*column.name) + " in the header");
  }
  if (header.size() == 1) return 0;
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (!names_velocity(header[i])) continue;
    if (found) refuse("the header names more than one velocity column; give --column");
    found = i;
  }
  if (!found) refuse("no column of the header names the velocity; give --column");
  return *found;
}

// How the text parts its cells: the separator a first line "sep=X" names (that line is then no
// data), else ';' wherever one stands (its cells may then hold a decimal comma), else ','.
struct Layout {
  char separator = '\0';  // none: one value a line
  bool comma_decimal = false;
  bool hint_line = false;
};

Layout layout_of(std::string_view text) {
  Records records(text);
  while (records.next()) {
    const std::string_view first = trim(records.text());
    if (first.empty()) continue;
    if (istarts_with(first, "sep=") && first.size() == 5) return {first[4], first[4] != ',', true};
    break;
  }
  if (std::memchr(text.data(), ';', text.size()) != nullptr) return {';', true, false};
  if (std::memchr(text.data(), ',', text.size()) != nullptr) return {',', false, false};
  return {};
}

// The lines of a file that do not read: the first kBadLinesListed named, all of them counted.
struct BadLines {
  std::vector<std::string> listed;
  std::size_t count = 0;
  int first = 0;

  // why() gives the reason, made only for a line that is listed: a file of a million bad lines
  // costs no more than its own length.
  template <typename Why>
  void add(int line, Why why) {
    if (++count > kBadLinesListed) return;
    listed.push_back(std::to_string(line) + ": " + why());
    if (count == 1) first = line;
  }
  // Refused with the first and how many more there are: "(and 2 more lines that are not numbers)".
  void refuse_if_any(std::string_view one_more, std::string_view more) {
    if (count == 0) return;
    std::string reason = "line " + listed.front();
    if (count == 2) reason += " (and 1 more line " + std::string(one_more) + ")";
    if (count > 2) reason += " (and " + std::to_string(count - 1) + " more lines " + std::string(more) + ")";
    throw Refused{reason, std::move(listed), first};
  }
};

// The columns of a plain file of impacts: x and y in one unit, and a velocity beside them if the
// header names one.
struct ImpactHeader {
  std::size_t x = 0, y = 0;
  ImpactUnit unit = ImpactUnit::Inch;
  std::optional<std::size_t> velocity;
  std::optional<VelocityUnit> velocity_unit;
};

ImpactHeader impact_header(const Cells& header) {
  std::optional<std::size_t> x, y;
  ImpactHeader found;
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (!x && impact_column_unit(header[i], 'x')) x = i;
    if (!y && impact_column_unit(header[i], 'y')) y = i;
  }
  if (!x || !y)
    refuse("a file of impacts needs a header naming its columns 'x (U)' and 'y (U)', U one of in, inch, mm, cm, moa, mil");
  const ImpactUnit x_unit = *impact_column_unit(header[*x], 'x');
  const ImpactUnit y_unit = *impact_column_unit(header[*y], 'y');
  if (x_unit != y_unit)
    refuse("x is in " + std::string(impact_unit_name(x_unit)) + " and y in " + std::string(impact_unit_name(y_unit)) +
           ": the impacts need one unit");
  found.x = *x;
  found.y = *y;
  found.unit = x_unit;
  for (std::size_t i = 0; i < header.size() && !found.velocity; ++i)
    if (i != *x && i != *y && names_velocity(header[i])) {
      found.velocity = i;
      found.velocity_unit = unit_named_by(header[i]);
    }
  return found;
}

// A plain CSV of impacts, x right and y up from the aim point: a header "x (U),y (U)", then a row
// a shot, numbered in order. A row without x or y is a shot left out of the group with its reason;
// a cell that is not a number, as in a list of velocities, refuses the file with its line.
std::vector<Series> read_plain_impacts(std::string_view text, const Layout& layout, const ReadOptions& options) {
  if (layout.separator == '\0') refuse("a file of impacts needs a header naming its columns 'x (U)' and 'y (U)'");
  Series series{.unit = options.preferred_unit};
  std::optional<ImpactHeader> header;
  BadLines bad;
  int number = 0;
  Records records(text);
  Cells cells;
  bool hint = layout.hint_line;
  while (records.next()) {
    if (single_value(records.text()).empty()) continue;
    if (std::exchange(hint, false)) continue;  // "sep=;"
    records.refuse_nul();
    cells.split_line(records, layout.separator);
    if (!header) {
      header = impact_header(cells);
      series.impact_unit = header->unit;
      if (header->velocity_unit) series.unit = *header->velocity_unit;
      continue;
    }
    ShotImpact shot{.number = ++number};
    read_impact(shot, cells.at_or_empty(header->x), cells.at_or_empty(header->y), layout.comma_decimal, series);
    std::string why = shot.missing.find("is not a number") != std::string::npos ? shot.missing : std::string();
    if (header->velocity) {
      const std::string_view speed = cells.at_or_empty(*header->velocity);
      const auto velocity = parse_decimal(speed, layout.comma_decimal);
      if (!velocity && !speed.empty() && why.empty()) why = "velocity " + quoted(speed) + " is not a number";
      add_reading(series, number, velocity);
    }
    if (!why.empty()) bad.add(records.line(), [&] { return why; });
    series.impacts.push_back(std::move(shot));
  }
  bad.refuse_if_any("that does not read", "that do not read");
  std::vector<Series> read;
  read.push_back(std::move(series));
  return read;
}

}  // namespace

std::vector<Series> read_plain(std::string_view text, const ReadOptions& options) {
  if (options.impacts) return read_plain_impacts(text, layout_of(text), options);
  const ColumnChoice& column = options.column;
  if (column.number && *column.number < 1) refuse("column numbers begin at 1");
  const Layout layout = layout_of(text);
  const bool csv = layout.separator != '\0';
  const bool by_column = csv || column.number || column.name;
  const char separator = csv ? layout.separator : ',';
  const auto value_of = [&layout](std::string_view field) { return parse_decimal(field, layout.comma_decimal); };
  Series series{.unit = options.preferred_unit};
  std::optional<std::size_t> index;
  if (column.number) index = static_cast<std::size_t>(*column.number - 1);
  BadLines bad;
  Records records(text);
  Cells cells;
  bool first = true, hint = layout.hint_line, only_column = false;
  while (records.next()) {
    if (single_value(records.text()).empty()) continue;
    if (std::exchange(hint, false)) continue;  // "sep=;"
    if (by_column) cells.split_line(records, separator);
    if (first) {
      first = false;
      bool any_value = !by_column && value_of(single_value(records.text())).has_value();
      for (std::size_t i = 0; by_column && i < cells.size(); ++i) any_value = any_value || value_of(cells[i]).has_value();
      const bool header = by_column ? (column.name || !any_value) : (!any_value && is_header_word(single_value(records.text())));
      if (header) {
        if (!index) index = by_column ? column_from_header(cells, column) : 0;
        const std::string_view named = by_column ? cells.at_or_empty(*index) : single_value(records.text());
        series.unit = unit_named_by(named).value_or(options.preferred_unit);
        continue;
      }
      if (!index) {
        index = 0;
        only_column = csv;
      }
    }
    // Without a header or a column chosen, a CSV file must have a single column on every line:
    // "2795,5" is not read as 2795.
    if (only_column && cells.size() > 1) refuse("a CSV file needs a header naming the velocity column, or --column N");
    const std::string_view field = by_column ? cells.at_or_empty(*index) : single_value(records.text());
    const bool nul = records.text().find('\0') != std::string_view::npos;
    if (const auto velocity = value_of(field); velocity && !nul) {
      series.shots.push_back({static_cast<int>(series.shots.size() + 1), *velocity, false});
    } else {
      bad.add(records.line(), [&] { return nul ? std::string("a NUL byte inside the line") : quoted(field) + " is not a number"; });
    }
  }
  bad.refuse_if_any("that is not a number", "that are not numbers");
  std::vector<Series> read;
  read.push_back(std::move(series));
  return read;
}

}  // namespace travo::chronograph::detail
