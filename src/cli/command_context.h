#pragma once
// What a command runs in, whatever its calculation: its standard streams and the program's
// directory, the output format, the settings and their unit system, and its lines on standard
// error; the screen's texts as the terminal shows them.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/refusal.h"
#include "cli/options.h"
#include "cli/report.h"
#include "numbers/entry.h"
#include "numbers/units.h"
#include "toolkit/settings.h"

namespace travo::cli {

struct CommandIo {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  std::string program_dir;  // where the program file is, ending in "/" (for TRAVO.INI)
  bool in_is_terminal = false;  // standard input is a terminal: someone would type at it
  // What standard error says of the unit system once the command has run, when it was not asked
  // for with --units ("units: mixed (from TRAVO.INI)"); empty when there is nothing to say.
  std::string units_note;
};

// The options every calculation takes.
std::vector<OptionDef> common_options();
Format format_of(const Options& options);

// The settings of TRAVO.INI as the program would find them (the defaults when there is none;
// nothing is written), with the unit system of --units when it is given; io's units_note says
// which unit system it is, and where it came from, when --units did not give it.
Settings command_settings(const Options& options, CommandIo& io);
// The words of the unit systems: "us", "metric", "mixed".
std::string unit_system_name(UnitSystem units);
std::string unit_system_name(const Settings& settings);
std::optional<UnitSystem> unit_system_named(std::string_view name);
// What units_note says: "units: mixed (from TRAVO.INI)".
std::string units_note_of(std::string_view system, std::string_view source);

// A line on standard error, "travo COMMAND: LINE": bytes of a file's text or name that are not
// UTF-8 (a Latin-1 label) shown as U+FFFD, never raw.
void say(std::ostream& err, std::string_view command, std::string_view line);

// A refusal of what is not an entry of a table (a string of shots, its counts): the message
// (trimmed), then what it concerns.
[[noreturn]] void refuse(std::string_view screen_message, const std::string& detail);
// A screen text (code page 437) as UTF-8, and a text without its blanks at either end.
std::string utf8(std::string_view cp437_text);
std::string trim(std::string_view text);

}  // namespace travo::cli
