/*
 * Reads a drag function from text, one Mach number and drag coefficient to a line, and writes such
 * points back as text. Each line is cut into fields, the fields are parsed as numbers, and a point
 * is kept only if it is in range and its Mach number is above the previous one. Reading stops at
 * the first bad line with its number and the reason. The points that pass are then made into a
 * named drag table.
 */
#include "calculations/ballistics/drag_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

#include "calculations/ballistics/text_lines.h"

namespace travo::calculations {
namespace {

using ballistics::DragKnot;

// The fields of a line: split at semicolons (whose numbers may then have decimal commas), else at
// commas, else at runs of blanks; each trimmed and out of its double quotes, and empty fields
// at the end (a spreadsheet's trailing separators) left out.
struct Fields {
  std::vector<std::string> values;
};

std::string unquoted(std::string_view field) {
  field = trimmed(field);
  // The length test matters because a lone quote is both the front and the back of its field.
  // Blanks are trimmed outside the quotes and again inside them.
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
    field = trimmed(field.substr(1, field.size() - 2));
  }
  return std::string(field);
}

Fields split(std::string_view line) {
  Fields fields;
  // A semicolon anywhere decides the separator, so "0,5;0,23" gives 0.5 and 0.23 and not four
  // fields.
  const bool semicolons = line.find(';') != std::string_view::npos;
  const bool commas = !semicolons && line.find(',') != std::string_view::npos;
  if (commas || semicolons) {
    const char separator = commas ? ',' : ';';
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = line.find(separator, start);
      // For the last field, end is npos and the length runs past the line; substr stops at the
      // line's end.
      std::string field = unquoted(line.substr(start, end - start));
      if (semicolons) {
        for (char& c : field) c = c == ',' ? '.' : c;
      }
      fields.values.push_back(std::move(field));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  } else {
    std::size_t at = 0;
    while (at < line.size()) {
      while (at < line.size() && is_blank(line[at])) ++at;
      std::size_t end = at;
      while (end < line.size() && !is_blank(line[end])) ++end;
      // Blanks at the end of the line leave nothing between at and end, and must not add an empty
      // field.
      if (end > at) fields.values.push_back(unquoted(line.substr(at, end - at)));
      at = end;
    }
  }
  while (!fields.values.empty() && fields.values.back().empty()) fields.values.pop_back();
  return fields;
}

// A decimal number, the whole field, finite.
std::optional<double> number(std::string_view field) {
  // from_chars takes no leading '+', so it is removed here. A second sign is refused, or "+-1"
  // would be read as -1.
  if (!field.empty() && field.front() == '+') {
    field.remove_prefix(1);
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) return std::nullopt;
  }
  if (field.empty()) return std::nullopt;
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::general);
  if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value + 0.0;  // no -0
}

// The shortest text that reads back as the same double, which may have an exponent: 0.0001 becomes
// "1e-04". The number reader above accepts that form.
std::string figure(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

Outcome<std::vector<DragKnot>, LineRefusal> read_drag_points(std::string_view text) {
  if (text.size() > kMaxDragFileBytes) {
    return LineRefusal{0, "the file is larger than 1 MiB: it is not a drag function"};
  }
  std::vector<DragKnot> points;
  int last_line = 0;
  bool header_allowed = true;
  TextLines lines(text);
  std::string_view line;
  int number_of_line = 0;
  while (lines.next(line, number_of_line)) {
    // Comes before the comment test, so a NUL is refused even in a '#' line. The length limit
    // below comes after it and does not apply to comments.
    if (line.find('\0') != std::string_view::npos) {
      return LineRefusal{number_of_line, "a NUL byte: this is not a text file"};
    }
    if (line.empty() || line.front() == '#') continue;
    if (line.size() > kMaxDragLineLength) {
      return LineRefusal{number_of_line, "the line is longer than 4096 characters"};
    }
    const Fields fields = split(line);
    std::array<std::optional<double>, 2> values{};
    bool any_number = false;
    for (std::size_t k = 0; k < fields.values.size(); ++k) {
      const std::optional<double> value = number(fields.values[k]);
      // Every field counts here, not just the first two, so a line with a number in a later column
      // is not taken for a header.
      any_number = any_number || value.has_value();
      if (k < 2) values[k] = value;
    }
    // Only the first line that is neither empty nor a comment can be a header, and only if it
    // holds no number. "mach,cd" is passed over there, but a second such line is refused.
    if (header_allowed && !any_number) {  // the columns' names
      header_allowed = false;
      continue;
    }
    header_allowed = false;
    if (fields.values.size() != 2) {
      return LineRefusal{number_of_line,
                         std::to_string(fields.values.size()) +
                             (fields.values.size() == 1 ? " value" : " values") +
                             " where a line holds two: a Mach number and a drag coefficient"};
    }
    for (std::size_t k = 0; k < 2; ++k) {
      if (!values[k]) {
        return LineRefusal{number_of_line, quoted_excerpt(fields.values[k]) + " is not a number"};
      }
    }
    const DragKnot point{*values[0], *values[1]};
    if (point.mach < 0.0 || point.mach > kMaxDragMach) {
      return LineRefusal{number_of_line, "Mach " + figure(point.mach) + " is outside Mach 0 to 20"};
    }
    if (point.cd < 0.0 || point.cd > kMaxDragCoefficient) {
      return LineRefusal{number_of_line,
                         "the drag coefficient " + figure(point.cd) + " is outside 0 to 10"};
    }
    // An equal Mach number is refused too. The line of the previous point is remembered because
    // skipped lines may lie between the two.
    if (!points.empty() && !(point.mach > points.back().mach)) {
      return LineRefusal{number_of_line,
                         "Mach " + figure(point.mach) + " does not rise above the Mach " +
                             figure(points.back().mach) + " of line " + std::to_string(last_line) +
                             ": the Mach numbers must rise from line to line"};
    }
    // Tested after the point's own checks, so a faulty line beyond the 1000th point is refused for
    // its own fault.
    if (points.size() == kMaxDragPoints) {
      return LineRefusal{number_of_line, "more than 1000 points"};
    }
    points.push_back(point);
    last_line = number_of_line;
  }
  if (points.size() < 2) {
    return LineRefusal{0,
                       "a drag function needs at least two points (Mach number and drag "
                       "coefficient); the file has " +
                           std::to_string(points.size())};
  }
  return points;
}

Outcome<ballistics::DragTable, LineRefusal> read_drag_function(std::string name,
                                                               std::string_view text) {
  auto points = read_drag_points(text);
  if (points.refused()) return points.refusal();
  // The reader's checks are those of the table: it is always made.
  std::optional<ballistics::DragTable> table =
      ballistics::DragTable::from_knots(std::move(name), *points);
  if (!table) return LineRefusal{0, "the points do not make a drag function"};
  return std::move(*table);
}

// The heading holds no number, so read_drag_points skips it when the text is read back. The points
// are written as given, without the reader's checks.
std::string drag_points_text(std::span<const DragKnot> points) {
  std::string text = "mach,cd\n";
  for (const DragKnot& point : points) {
    text += figure(point.mach) + "," + figure(point.cd) + "\n";
  }
  return text;
}

}  // namespace travo::calculations
