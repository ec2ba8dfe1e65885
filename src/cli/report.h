#pragma once
// What a command prints, in the three output formats: the text a terminal shows (laid out as the
// screen lays it out), and the same figures as data for CSV and JSON.
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculations/shown.h"

namespace travo::cli {

enum class Format { Text, Csv, Json };

// One named figure: an entry or a result.
struct Figure {
  std::string key;    // the CSV column and JSON member name
  std::string value;  // the figure as the screen shows it, blanks trimmed
  std::string unit;   // the unit as the text format names it (the screen's label), or empty
  bool is_text = false;  // a word (a JSON string), not a number
  std::string label;  // the screen's label, for the text format
  bool raw_json = false;  // value is JSON text (a list, an object), written as it stands
  bool nullable = false;  // an empty value is JSON null (a figure the result does not have)
  std::string data_unit;  // the unit as CSV and JSON name it (its standard symbol), or empty
};

// A group of figures, such as "entries" or "results".
struct Section {
  std::string name;
  std::vector<Figure> figures;
  bool json_only = false;  // left out of the CSV record (what was read, beside the figures)
};

struct Table {
  std::string name = "rows";
  std::vector<std::string> keys;   // column names
  std::vector<std::string> units;  // the unit of each column by its symbol, or empty
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> booleans;  // the columns of "true" and "false", JSON booleans
  std::vector<std::string> words;     // the columns written as JSON strings even when they read as numbers
};

struct Report {
  std::string command;
  std::string unit_system;          // "us", "metric" or "mixed"
  std::vector<std::pair<std::string, std::string>> words;  // more top-level JSON strings after it ("measure")
  std::vector<std::string> text;    // the text format, line by line (UTF-8)
  std::vector<Section> sections;
  std::vector<Table> tables;
  // More members of the JSON object, after the tables: a figure, a JSON text (raw_json) or null
  // (nullable and empty). Neither the text nor the CSV writes them.
  std::vector<Figure> members;
};

// The lines of a text table: each column as wide as its widest cell (in characters), the columns
// named left-aligned and the others right-aligned, two blanks apart, or one when two would make
// the lines wider than the terminal's 80 columns.
std::vector<std::string> aligned_columns(const std::vector<std::vector<std::string>>& lines,
                                         const std::vector<bool>& left_aligned = {});

// The text format of figures: one line each, label, value and unit aligned.
std::vector<std::string> figure_lines(const std::vector<Section>& sections);

// A figure as a data value: blanks trimmed, a bare decimal point given its leading zero.
using calculations::data_value;

// Whether a text is a number as JSON writes numbers.
bool is_json_number(std::string_view text);

void write_report(const Report& report, Format format, std::ostream& out);

// A CSV column's name: its key, and its unit in brackets when it has one ("velocity (ft/s)").
std::string csv_column(std::string_view key, std::string_view unit);
// A text quoted for CSV when it needs it.
std::string csv_field(std::string_view text);
// A text as a JSON string literal.
std::string json_string(std::string_view text);

}  // namespace travo::cli
