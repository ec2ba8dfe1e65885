#pragma once
// What every calculation command shares: the output format, the unit system, the entries as the
// entry windows take them, and the figures as the screen's pictures show them.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/refusal.h"
#include "cli/options.h"
#include "cli/report.h"
#include "numbers/units.h"
#include "toolkit/settings.h"

namespace travo::cli {

struct CommandIo {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  std::string program_dir;  // where the program file is, ending in "/" (for TRAVO.INI)
};

// The options every calculation takes.
std::vector<OptionDef> common_options();
Format format_of(const Options& options);

// The settings of TRAVO.INI as the program would find them (the defaults when there is none;
// nothing is written), with the unit system of --units when it is given.
Settings command_settings(const Options& options, const std::string& program_dir);
std::string unit_system_name(const Settings& settings);

// An entry window's text: the option's value, else the default; only what the window takes
// (digits and ".", at most width characters). Refused with the screen's message when it is
// missing, or zero where zero is not allowed.
struct EntryRule {
  std::string option;
  std::string default_text;  // empty: the entry must be given
  int width = 6;
  bool zero_allowed = false;
  bool signed_entry = false;  // the window also takes "-"
  std::string_view zero_message = calculations::kNoZeros;
};
std::string entry_text(const Options& options, const EntryRule& rule);
// The value the screen reads from the window text, in single precision.
float entry_value(const std::string& text);
float entry_value(const Options& options, const EntryRule& rule);

// A line on standard error, "travo COMMAND: LINE": bytes of a file's text or name that are not
// UTF-8 (a Latin-1 label) shown as U+FFFD, never raw.
void say(std::ostream& err, std::string_view command, std::string_view line);

// The refusal of an entry: the screen's message (trimmed), then which option it concerns.
[[noreturn]] void refuse(std::string_view screen_message, const std::string& detail);
using calculations::kAllEntries;
// A screen text (code page 437) as UTF-8, and a unit label without its blanks.
std::string utf8(std::string_view cp437_text);
std::string unit_name(const Unit& unit);
std::string trim(std::string_view text);

}  // namespace travo::cli
