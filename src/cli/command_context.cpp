/*
 * Gives the commands their shared footing: the output format, the settings with their unit system,
 * and the wording of notes and refusals. Settings start from the defaults, are replaced by
 * TRAVO.INI when it reads and parses, and are overridden by --units last. The outcome is left in
 * the io's units_note, which run_command prints after the report is built. Bad values are thrown
 * as CommandError, not printed here.
 */
#include "cli/command_context.h"

#include <ostream>

#include "codepage/cp437.h"
#include "codepage/text.h"
#include "codepage/utf8.h"
#include "shell/settings_file.h"

namespace travo::cli {

void say(std::ostream& err, std::string_view command, std::string_view line) {
  // Written whole at once: standard error is unbuffered, and a line in pieces can be cut into by
  // another program writing there.
  std::string said = "travo ";
  said.append(command).append(": ").append(codepage::well_formed_utf8(line)).push_back('\n');
  err << said;
}

std::vector<OptionDef> common_options() {
  return {
      {"format", "text|csv|json", "the output: a table for the terminal, CSV or JSON", "text"},
      {"units", "us|metric|mixed",
       "the unit system (mixed: U.S. units with metric weather; travo --help lists each quantity's unit)",
       "the one of TRAVO.INI, else mixed"},
      {"help", "", "this text", ""},
  };
}

Format format_of(const Options& options) {
  // Matched exactly, so "CSV" in capitals is refused.
  const std::string format = options.get_or("format", "text");
  if (format == "text") return Format::Text;
  if (format == "csv") return Format::Csv;
  if (format == "json") return Format::Json;
  throw CommandError("--format: '" + format + "' is none of text, csv, json");
}

Settings command_settings(const Options& options, CommandIo& io) {
  Settings settings;
  // Found as the full screen finds it, and read without writing anything or waiting on a file
  // that is not a regular one; a file the full screen would refuse leaves the defaults.
  const SettingsLocation location = find_settings_file(current_settings_environment(io.program_dir));
  std::string source = "the default: no TRAVO.INI";
  if (location.found) {
    const SettingsFileText read = read_settings_file(location.settings_path);
    const ParseResult parsed = parse_settings_text(read.text);
    // Both the reading and the parsing must succeed before anything is taken over; otherwise
    // settings keeps its defaults and only the note's source changes.
    if (read.kind == SettingsFileText::Kind::ok && parsed.kind == ParseResult::Kind::ok) {
      settings = parsed.settings;
      source = "from TRAVO.INI";
    } else {
      source = "the default: TRAVO.INI cannot be read";
    }
  }
  if (const auto units = options.get("units")) {
    const std::optional<UnitSystem> system = unit_system_named(*units);
    if (!system) throw CommandError("--units: '" + *units + "' is none of us, metric, mixed");
    // All three flags are written, so whichever one TRAVO.INI had set is cleared and exactly one
    // stays true.
    settings.metric = *system == UnitSystem::Metric;
    settings.mixed = *system == UnitSystem::Mixed;
    settings.usa = *system == UnitSystem::Us;
    // The user named the system, so an empty note keeps run_command silent about it.
    io.units_note.clear();
  } else {
    io.units_note = units_note_of(unit_system_name(settings), source);
  }
  return settings;
}

std::string units_note_of(std::string_view system, std::string_view source) {
  return "units: " + std::string(system) + " (" + std::string(source) + ")";
}

std::string unit_system_name(UnitSystem units) {
  switch (units) {
    case UnitSystem::Us: return "us";
    case UnitSystem::Metric: return "metric";
    case UnitSystem::Mixed: return "mixed";
  }
  // Reached only by a value that is none of the enumerators.
  return "us";
}

std::string unit_system_name(const Settings& settings) { return unit_system_name(settings.unit_system()); }

// Searches through unit_system_name, so the words accepted are exactly the words printed; another
// spelling, such as "US", gives nullopt.
std::optional<UnitSystem> unit_system_named(std::string_view name) {
  for (const UnitSystem units : {UnitSystem::Us, UnitSystem::Metric, UnitSystem::Mixed})
    if (name == unit_system_name(units)) return units;
  return std::nullopt;
}

[[noreturn]] void refuse(std::string_view screen_message, const std::string& detail) {
  throw CommandError(trim(utf8(screen_message)) + " (" + detail + ")");
}

std::string utf8(std::string_view cp437_text) { return codepage::cp437_to_utf8(std::string(cp437_text)); }

std::string trim(std::string_view text) { return trim_text(text); }

}  // namespace travo::cli
