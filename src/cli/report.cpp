#include "cli/report.h"

#include "charts/chart.h"
#include "codepage/utf8.h"

#include <algorithm>
#include <cctype>

namespace travo::cli {
namespace {

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  return true;
}

std::string json_value(const Figure& figure) {
  if (figure.nullable && figure.value.empty()) return "null";
  if (figure.raw_json) return figure.value;
  if (!figure.is_text && is_json_number(figure.value)) return figure.value;
  return json_string(figure.value);
}

std::string json_cell(const std::string& cell, bool boolean, bool word) {
  if (cell.empty()) return "null";
  if (boolean && (cell == "true" || cell == "false")) return cell;
  return is_json_number(cell) && !word ? cell : json_string(cell);
}

void write_csv_line(const std::vector<std::string>& cells, std::ostream& out) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out << ',';
    out << csv_field(cells[i]);
  }
  out << '\n';
}

// The CSV column of a figure: its key, or, when another section has a figure of that key too,
// the key qualified by its section (an entry's by "given"), so that no column is named twice.
// The results keep their plain names.
std::string csv_key(const Report& report, const Section& own, const Figure& figure) {
  if (own.name == "results") return figure.key;
  for (const Section& section : report.sections) {
    if (&section == &own || section.json_only) continue;
    for (const Figure& other : section.figures)
      if (other.key == figure.key) return (own.name == "entries" ? std::string("given") : own.name) + "_" + figure.key;
  }
  return figure.key;
}

// A report without a table is one CSV record of all its figures; a table is written with its
// column names as the header line, and several tables are parted by a blank line.
void write_csv(const Report& report, std::ostream& out) {
  if (report.tables.empty()) {
    std::vector<std::string> keys, values;
    for (const Section& section : report.sections) {
      if (section.json_only) continue;
      for (const Figure& figure : section.figures) {
        keys.push_back(csv_column(csv_key(report, section, figure), figure.data_unit));
        values.push_back(figure.value);
      }
    }
    write_csv_line(keys, out);
    write_csv_line(values, out);
    return;
  }
  for (std::size_t t = 0; t < report.tables.size(); ++t) {
    if (t > 0) out << '\n';
    const Table& table = report.tables[t];
    std::vector<std::string> columns;
    for (std::size_t c = 0; c < table.keys.size(); ++c)
      columns.push_back(csv_column(table.keys[c], c < table.units.size() ? table.units[c] : std::string()));
    write_csv_line(columns, out);
    for (const auto& row : report.tables[t].rows) write_csv_line(row, out);
  }
}

// Each key once: the same figure of two sections (the mean of each case) is in the same unit.
void write_json_units(const Report& report, std::ostream& out) {
  out << "  \"units\": {";
  bool first = true;
  std::vector<std::string> written;
  const auto add = [&](const std::string& key, const std::string& unit) {
    if (unit.empty() || std::find(written.begin(), written.end(), key) != written.end()) return;
    out << (first ? "" : ", ") << json_string(key) << ": " << json_string(unit);
    written.push_back(key);
    first = false;
  };
  for (const Section& section : report.sections)
    for (const Figure& figure : section.figures) add(figure.key, figure.data_unit);
  for (const Table& table : report.tables)
    for (std::size_t c = 0; c < table.keys.size() && c < table.units.size(); ++c) add(table.keys[c], table.units[c]);
  for (const Figure& member : report.members) add(member.key, member.unit);
  out << "}";
}

void write_json(const Report& report, std::ostream& out) {
  out << "{\n  \"command\": " << json_string(report.command) << ",\n";
  if (!report.unit_system.empty()) out << "  \"unit_system\": " << json_string(report.unit_system) << ",\n";
  for (const auto& [key, word] : report.words) out << "  " << json_string(key) << ": " << json_string(word) << ",\n";
  for (const Section& section : report.sections) {
    out << "  " << json_string(section.name) << ": {";
    for (std::size_t i = 0; i < section.figures.size(); ++i)
      out << (i ? ", " : "") << json_string(section.figures[i].key) << ": " << json_value(section.figures[i]);
    out << "},\n";
  }
  for (const Table& table : report.tables) {
    out << "  " << json_string(table.name) << ": [";
    const auto named = [&](const std::vector<std::string>& columns, const std::string& key) {
      return std::find(columns.begin(), columns.end(), key) != columns.end();
    };
    std::vector<bool> boolean, word;
    for (const std::string& key : table.keys) {
      boolean.push_back(named(table.booleans, key));
      word.push_back(named(table.words, key));
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
      out << (r ? ",\n    {" : "\n    {");
      for (std::size_t c = 0; c < table.keys.size() && c < table.rows[r].size(); ++c)
        out << (c ? ", " : "") << json_string(table.keys[c]) << ": " << json_cell(table.rows[r][c], boolean[c], word[c]);
      out << "}";
    }
    out << "\n  ],\n";
  }
  for (const Figure& member : report.members) out << "  " << json_string(member.key) << ": " << json_value(member) << ",\n";
  write_json_units(report, out);
  out << "\n}\n";
}

}  // namespace

std::vector<std::string> aligned_columns(const std::vector<std::vector<std::string>>& lines,
                                         const std::vector<bool>& left_aligned) {
  constexpr std::size_t kTerminalWidth = 80;
  std::vector<std::size_t> widths;
  for (const auto& cells : lines) {
    widths.resize(std::max(widths.size(), cells.size()), 0);
    for (std::size_t c = 0; c < cells.size(); ++c) widths[c] = std::max(widths[c], charts::character_count(cells[c]));
  }
  std::size_t total = widths.empty() ? 0 : 2 * (widths.size() - 1);
  for (const std::size_t w : widths) total += w;
  const std::size_t gap = total > kTerminalWidth ? 1 : 2;
  // Each line is built in place: a range card has hundreds of cells.
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const auto& cells : lines) {
    std::string line;
    line.reserve(total + 8);
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const std::size_t pad = widths[c] - charts::character_count(cells[c]);
      const bool left = c < left_aligned.size() && left_aligned[c];
      if (c) line.append(gap, ' ');
      if (left) {
        line += cells[c];
        line.append(pad, ' ');
      } else {
        line.append(pad, ' ');
        line += cells[c];
      }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out.push_back(std::move(line));
  }
  return out;
}

std::vector<std::string> figure_lines(const std::vector<Section>& sections) {
  std::size_t label_width = 0, value_width = 0;
  for (const Section& section : sections)
    for (const Figure& figure : section.figures) {
      label_width = std::max(label_width, figure.label.size());
      if (!figure.is_text) value_width = std::max(value_width, figure.value.size());
    }
  std::vector<std::string> lines;
  for (const Section& section : sections) {
    if (!lines.empty()) lines.emplace_back();
    for (const Figure& figure : section.figures) {
      std::string line = figure.label + std::string(label_width + 2 - figure.label.size(), ' ');
      if (!figure.is_text && figure.value.size() < value_width) line += std::string(value_width - figure.value.size(), ' ');
      line += figure.value;
      if (!figure.unit.empty()) line += " " + figure.unit;
      lines.push_back(line);
    }
  }
  return lines;
}

bool is_json_number(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t digits = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
  const std::string_view whole = text.substr(digits, i - digits);
  if (whole.empty() || (whole.size() > 1 && whole[0] == '0')) return false;
  if (i < text.size() && text[i] == '.') {
    const std::size_t start = ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
    if (i == start) return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!all_digits(text.substr(i))) return false;
    return true;
  }
  return i == text.size();
}

std::string csv_column(std::string_view key, std::string_view unit) {
  return unit.empty() ? std::string(key) : std::string(key) + " (" + std::string(unit) + ")";
}

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\n\r") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string json_string(std::string_view text) {
  // Plain printable ASCII, every key and most values, as it stands between its quotes.
  bool plain = true;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') {
      plain = false;
      break;
    }
  }
  if (plain) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
  }
  std::string out = "\"";
  // A label or a file name from outside may hold bytes that are not UTF-8, which JSON cannot.
  for (const char c : codepage::well_formed_utf8(text)) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static const char* const hex = "0123456789abcdef";
          out += "\\u00";
          out += hex[(c >> 4) & 0xF];
          out += hex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out + '"';
}

void write_report(const Report& report, Format format, std::ostream& out) {
  switch (format) {
    case Format::Text:
      // A label from a file may hold bytes that are not UTF-8: shown as U+FFFD.
      for (const std::string& line : report.text) out << codepage::well_formed_utf8(line) << '\n';
      break;
    case Format::Csv: write_csv(report, out); break;
    case Format::Json: write_json(report, out); break;
  }
}

}  // namespace travo::cli
