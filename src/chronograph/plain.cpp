// A plain list: one velocity a line, or one column of a CSV file, named by its header or chosen
// by number. A first line that is not a number is a header when the text is CSV or a column is
// chosen. Every other line must be a number (digits with at most one '.'); each one that is not
// is reported with its line number.
#include <cstring>
#include <optional>

#include "chronograph/formats.h"
#include "chronograph/text.h"

namespace travo::chronograph::detail {
namespace {

// A line as one value: trimmed, and a pair of quotes around it taken off.
std::string_view single_value(std::string_view line) {
  line = trim(line);
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
  return line;
}

bool is_velocity_text(std::string_view text) { return parse_decimal(text, false).has_value(); }

bool names_velocity(std::string_view header) {
  return icontains(header, "vel") || icontains(header, "speed") || iequals(header, "v") || iequals(header, "fps") ||
         iequals(header, "ft/s") || iequals(header, "f/s") || iequals(header, "m/s") || iequals(header, "mps");
}

std::optional<VelocityUnit> unit_named_by(std::string_view header) {
  if (icontains(header, "m/s") || icontains(header, "mps")) return VelocityUnit::MetresPerSecond;
  if (icontains(header, "fps") || icontains(header, "ft/s") || icontains(header, "f/s")) return VelocityUnit::FeetPerSecond;
  return std::nullopt;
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

bool any_value(const Cells& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (is_velocity_text(cells[i])) return true;
  return false;
}

}  // namespace

std::vector<Series> read_plain(std::string_view text, const ReadOptions& options) {
  const ColumnChoice& column = options.column;
  if (column.number && *column.number < 1) refuse("column numbers begin at 1");
  const bool csv = std::memchr(text.data(), ',', text.size()) != nullptr;
  const bool by_column = csv || column.number || column.name;
  Series series{.unit = options.preferred_unit};
  std::optional<std::size_t> index;
  if (column.number) index = static_cast<std::size_t>(*column.number - 1);
  std::vector<std::string> bad;
  std::vector<int> bad_lines;
  Records records(text);
  Cells cells;
  bool first = true;
  bool only_column = false;
  while (records.next()) {
    if (single_value(records.text()).empty()) continue;
    if (by_column) cells.split(records.text(), ',');
    if (first) {
      first = false;
      if (by_column && (column.name || !any_value(cells))) {
        if (!index) index = column_from_header(cells, column);
        if (*index < cells.size()) series.unit = unit_named_by(cells[*index]).value_or(options.preferred_unit);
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
    if (const auto velocity = parse_decimal(field, false)) {
      series.shots.push_back({static_cast<int>(series.shots.size() + 1), *velocity, false});
    } else {
      bad.push_back(std::to_string(records.line()) + ": " + quoted(field) + " is not a number");
      bad_lines.push_back(records.line());
    }
  }
  if (!bad.empty()) {
    std::string reason = "line " + bad.front();
    if (bad.size() == 2) reason += " (and 1 more line that is not a number)";
    if (bad.size() > 2) reason += " (and " + std::to_string(bad.size() - 1) + " more lines that are not numbers)";
    throw Refused{reason, bad, bad_lines.front()};
  }
  std::vector<Series> read;
  read.push_back(std::move(series));
  return read;
}

}  // namespace travo::chronograph::detail
