#pragma once
// Runs a program of the project as a command: arguments and standard input in, standard output,
// standard error and the exit status out. And the parsers that read its CSV and JSON back.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/files.h"

namespace travo::test {

struct CommandResult {
  int status = -1;
  std::string out;
  std::string err;
};

struct CommandRun {
  std::vector<std::string> args;
  std::string input;                          // standard input
  std::map<std::string, std::string> env;     // added to the environment (the TRAVO variables removed)
  std::filesystem::path dir;                  // working directory; empty: a fresh temporary one
  std::string program = TRAVO_BINARY;
};

CommandResult run_command(const CommandRun& run);
// travo with the arguments, in a fresh directory that TRAVO names (so no TRAVO.INI is found).
CommandResult run_travo_command(const std::vector<std::string>& args, const std::string& input = "");

// CSV records: fields parted by commas, quoted fields with doubled quotes inside.
std::vector<std::vector<std::string>> parse_csv(const std::string& text);
// A CSV header's column that names its unit, "velocity (ft/s)": key velocity, unit ft/s (none
// where the column names no unit).
struct CsvColumn {
  std::string key, unit;
};
CsvColumn csv_column(const std::string& column);
// The keys of a CSV header whose columns name their units: "velocity (ft/s)" is velocity.
std::vector<std::string> csv_keys(const std::vector<std::string>& header);

// The JSON text read by python3's json module, every leaf as "a.b.0.c=value" (numbers as
// Python writes floats, strings as they are), one a line; nullopt-like empty map when python3
// refuses it. ok tells whether the text parsed.
struct JsonLeaves {
  bool ok = false;
  std::string error;
  std::map<std::string, std::string> leaves;
};
JsonLeaves parse_json(const std::string& text);
bool have_python3();
// python3 running a script on the text as its standard input.
CommandResult run_python(const std::string& script, const std::string& input);

// An XML document read by python3's xml.etree: its elements in document order, each with its tag
// (the namespace left out), its attributes and its own text. ok tells whether it parsed.
struct XmlElement {
  std::string tag;
  std::map<std::string, std::string> attributes;
  std::string text;
};
struct XmlDocument {
  bool ok = false;
  std::string error;
  std::vector<XmlElement> elements;
};
XmlDocument parse_xml(const std::string& text);

// The shared libraries a program loads, as its dynamic section names them (readelf); empty for a
// program that loads none, or when readelf is missing.
std::vector<std::string> needed_libraries(const std::filesystem::path& program);

// Trailing blanks removed.
std::string rtrim(const std::string& text);
std::string trim_blanks(const std::string& text);
std::vector<std::string> text_lines(const std::string& text);

}  // namespace travo::test
