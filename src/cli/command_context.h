#pragma once
// What a command runs in, whatever its calculation: its standard streams and the program's
// directory, the output format, the settings and their unit system, and its lines on standard
// error; the screen's texts as the terminal shows them.
#include <iosfwd>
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
};

// The options every calculation takes.
std::vector<OptionDef> common_options();
Format format_of(const Options& options);

// The settings of TRAVO.INI as the program would find them (the defaults when there is none;
// nothing is written), with the unit system of --units when it is given.
Settings command_settings(const Options& options, const std::string& program_dir);
std::string unit_system_name(const Settings& settings);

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
