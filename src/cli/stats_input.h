#pragma once
// The strings of travo stats: a chronograph file, a directory of them or standard input (within
// a file's limit) read whole or refused with the file and why, its series in the velocity unit of
// the unit system, one of them chosen by number, and shots left out by their numbers.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/shown.h"
#include "chronograph/chronograph.h"
#include "cli/command_context.h"

namespace travo::cli {

// What one operand gave: every series, its velocities in the unit asked for.
struct StatsSource {
  std::string operand;  // as given: a path, or "-" for standard input
  std::string name;     // as messages name it: the path, or "standard input"
  chronograph::Reading reading;
  std::vector<chronograph::VelocityUnit> file_units;  // each series' unit as the file gave it
};

// --device, --column and --sighters, with the unit of the unit system.
chronograph::ReadOptions stats_read_options(const Options& options, chronograph::VelocityUnit unit);

// Reads the operand; refused with one line naming it and why (every bad line of a plain list, each
// on a line of its own that names the command reading it).
StatsSource read_stats_source(const std::string& operand, const chronograph::ReadOptions& options, CommandIo& io,
                              std::string_view command = "stats");

// The string one series gives, with the shots --exclude names moved to the shots left out.
struct ChosenString {
  std::size_t index = 1;  // in file order, from 1
  chronograph::Series series;
  chronograph::VelocityUnit file_unit = chronograph::VelocityUnit::FeetPerSecond;
  std::size_t excluded = 0;  // shots left out by --exclude
};

// Which series and shots of a source the options choose: --series and --exclude for the first
// file, --series2 and --exclude2 for the second.
struct StringChoice {
  std::string series_option;   // "series" or "series2"
  std::string exclude_option;  // "exclude" or "exclude2"
};

// Whether the options name a series or shots to leave out.
bool names_a_series(const Options& options, const StringChoice& choice);
bool leaves_shots_out(const Options& options, const StringChoice& choice);

// The series chosen (the only one when there is one); refused when the source holds several and
// none is named, when the number is not a series of it, or a shot to leave out is not in it. Its
// shots move from the source to the string, so that they are held once: what stays of the series
// in the source is what messages say of it (its label, unit, file and the device's summary).
ChosenString choose_string(StatsSource& source, const Options& options, const StringChoice& choice);

// What was read, in one line for standard error: the file, format, series, shots and suspect ones.
std::string string_read_line(const StatsSource& source, const ChosenString& string);
std::string list_read_line(const StatsSource& source);

// The formats of the series, each named once, in the order of the series: "target,plain".
std::string formats_of(const std::vector<chronograph::Series>& series);

// A figure of what was read, for JSON: a word, or JSON text written as it stands (a list, an object).
Figure text_figure(std::string key, std::string value);
Figure json_figure(std::string key, std::string json);

// The figures of a calculation as given, each JSON null where it has none.
std::vector<Figure> nullable_figures(const std::vector<calculations::NamedFigure>& figures);

// A count and what it counts: "1 shot", "3 shots".
std::string plural(std::size_t n, const std::string& one, const std::string& many);

// Each file of a directory that was passed over, with its reason: "FILE:LINE: passed over: why".
std::vector<std::string> passed_over_lines(const chronograph::Reading& reading);

// The warning of a series whose device's own summary disagrees with its shots, named as holder.
std::string summary_warning(const std::string& holder, const chronograph::Series& series);

// A warning for each series whose device's own summary disagrees with the shots read (the chosen
// string, or every series of a list): "FILE: warning: ...".
std::vector<std::string> summary_warnings(const StatsSource& source, const ChosenString& string);
std::vector<std::string> list_summary_warnings(const StatsSource& source);

// The same for JSON: the file, format, series, label, units, suspect shots, shots left out and the
// device's own summary beside the shots read.
Section source_section(const std::string& name, const StatsSource& source, const ChosenString& string);
Section list_source_section(const StatsSource& source);

}  // namespace travo::cli
