#include "cli/chronograph_input.h"

#include <algorithm>
#include <cctype>

#include "cli/options.h"

namespace travo::cli {
namespace {

std::string stripped(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  const auto end = text.find_last_not_of(" \t\r");
  std::string field = text.substr(begin, end - begin + 1);
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
  return field;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The fields of a CSV line (quoted fields may hold commas and doubled quotes).
std::vector<std::string> csv_fields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  for (std::string& field : fields) field = stripped(field);
  return fields;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool names_velocity(const std::string& header) {
  const std::string h = lower(header);
  return h.find("vel") != std::string::npos || h.find("speed") != std::string::npos || h == "v" || h == "fps" ||
         h == "ft/s" || h == "f/s" || h == "m/s" || h == "mps";
}

// The 0-based column of the velocities from the header line.
int column_from_header(const std::vector<std::string>& header, const VelocityColumn& column, const std::string& source) {
  if (column.name) {
    for (std::size_t i = 0; i < header.size(); ++i)
      if (lower(header[i]) == lower(*column.name)) return static_cast<int>(i);
    throw CommandError(source + ": no column named '" + *column.name + "' in the header");
  }
  if (header.size() == 1) return 0;
  int found = -1;
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (!names_velocity(header[i])) continue;
    if (found >= 0) throw CommandError(source + ": the header names more than one velocity column; give --column");
    found = static_cast<int>(i);
  }
  if (found < 0) throw CommandError(source + ": no column of the header names the velocity; give --column");
  return found;
}

}  // namespace

bool is_velocity_text(const std::string& text) {
  int points = 0, digits = 0;
  for (const char c : text) {
    if (c == '.') {
      ++points;
    } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      ++digits;
    } else {
      return false;
    }
  }
  return digits > 0 && points <= 1;
}

ReadVelocities read_velocities(const std::string& text, const std::string& source, const VelocityColumn& column) {
  const std::vector<std::string> lines = split_lines(text);
  const bool csv = std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find(',') != std::string::npos; });
  const bool by_column = csv || column.number || column.name;
  ReadVelocities read;
  std::optional<int> index;
  if (column.number) index = *column.number - 1;
  std::size_t first = 0;
  while (first < lines.size() && stripped(lines[first]).empty()) ++first;
  if (by_column && first < lines.size()) {
    const auto fields = csv_fields(lines[first]);
    const bool header = column.name || std::none_of(fields.begin(), fields.end(), is_velocity_text);
    if (header) {
      if (!index) index = column_from_header(fields, column, source);
      ++first;
    }
  }
  if (!index) {
    if (csv && first < lines.size() && csv_fields(lines[first]).size() > 1)
      throw CommandError(source + ": a CSV file needs a header naming the velocity column, or --column N");
    index = 0;
  }
  for (std::size_t n = first; n < lines.size(); ++n) {
    if (stripped(lines[n]).empty()) continue;
    const std::vector<std::string> fields = by_column ? csv_fields(lines[n]) : std::vector<std::string>{stripped(lines[n])};
    const std::string field = static_cast<std::size_t>(*index) < fields.size() ? fields[static_cast<std::size_t>(*index)] : "";
    if (is_velocity_text(field)) {
      read.texts.push_back(field);
    } else {
      read.errors.push_back(source + ":" + std::to_string(n + 1) + ": '" + field + "' is not a number");
    }
  }
  return read;
}

}  // namespace travo::cli
