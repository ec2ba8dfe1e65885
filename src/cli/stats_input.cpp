#include "cli/stats_input.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <utility>

#include "calculations/stats/chronograph_strings.h"
#include "calculations/stats/number_list.h"
#include "chronograph/read_path.h"

namespace travo::cli {
namespace {

namespace chrono = chronograph;

// Digits only, at least 1 and at most nine of them: a series or shot number.
std::optional<int> positive_number(std::string_view text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return std::nullopt;
  text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1) return std::nullopt;
  return value;
}

std::string count_of(std::size_t n, const std::string& what) {
  return std::to_string(n) + " " + what + (n == 1 || what == "series" ? "" : "s");
}

std::string listed(const std::vector<int>& numbers) {
  std::string text;
  for (const int n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
  return text;
}

std::vector<int> suspect_shots(const chrono::Series& series) {
  std::vector<int> numbers;
  for (const chrono::Shot& shot : series.shots)
    if (shot.suspect) numbers.push_back(shot.number);
  return numbers;
}

// A list with more lines than this that are not numbers is most likely no list at all: its first
// bad line and their count say so in one line.
constexpr std::size_t kBadLinesNamed = 10;

[[noreturn]] void refuse_reading(const std::string& name, const chrono::ReadError& error, std::string_view command) {
  if (error.lines.empty() || error.lines.size() > kBadLinesNamed) throw CommandError(chrono::located(name, error));
  // A plain list: every line that is not a number, each named as a compiler names its lines; the
  // first is prefixed where the message is said, the others here, for the command reading the list.
  const std::string next_line = "\ntravo " + std::string(command) + ": ";
  std::string lines;
  for (const std::string& line : error.lines) lines += (lines.empty() ? "" : next_line) + name + ":" + line;
  throw CommandError(lines);
}

// Standard input within a file's limit: the process's own from its descriptor, whose type tells
// a file (refused from its size), a directory (refused) and a pipe or a device (read up to the
// limit); any other stream as far as the limit.
chrono::ReadResult read_operand(const std::string& operand, const chrono::ReadOptions& options, CommandIo& io) {
  if (operand != "-") return chrono::read_chronograph_path(operand, options);
  if (&io.in == &std::cin) return chrono::read_chronograph_descriptor(STDIN_FILENO, options);
  return chrono::read_chronograph_stream(io.in, options);
}

// The column of a plain CSV file: all digits is its number, anything else its header's name.
chrono::ColumnChoice column_of(const Options& options) {
  chrono::ColumnChoice column;
  if (const auto given = options.get("column")) {
    const bool digits = !given->empty() && given->find_first_not_of("0123456789") == std::string::npos;
    if (const auto number = positive_number(*given); digits && number) {
      column.number = *number;
    } else {
      column.name = *given;
    }
  }
  return column;
}

// The names of the formats, parted by ", " (the last by last_separator).
std::string format_names(std::string_view last_separator = ", ") {
  const std::vector<chrono::Format> formats = chrono::all_formats();
  std::string names;
  for (std::size_t i = 0; i < formats.size(); ++i)
    names += (i == 0 ? "" : i + 1 == formats.size() ? std::string(last_separator) : ", ") +
             std::string(chrono::format_name(formats[i]));
  return names;
}

// The shots --exclude names: a list such as "3", "3-5" or "2,7,9", each shot once.
std::vector<calculations::NumberRun> shot_runs_to_leave_out(const std::string& option, const std::string& given) {
  const auto runs = calculations::number_runs(given);
  if (!runs) throw CommandError("--" + option + ": '" + given + "' is not a list of shot numbers (3, 3-5, or 2,7,9)");
  if (const auto twice = calculations::repeated_number(*runs))
    throw CommandError("--" + option + ": shot " + std::to_string(*twice) + " is named twice");
  return *runs;
}

bool names_shot(const chrono::Series& series, int number) {
  return std::any_of(series.shots.begin(), series.shots.end(), [number](const chrono::Shot& s) { return s.number == number; }) ||
         std::any_of(series.left_out.begin(), series.left_out.end(), [number](const chrono::LeftOut& s) { return s.number == number; });
}

// The series as messages name it: the file alone when it holds one series.
std::string series_name(const StatsSource& source, std::size_t index) {
  if (source.reading.series.size() == 1) return source.name;
  return source.name + " series " + std::to_string(index);
}

void leave_out(ChosenString& string, const std::vector<calculations::NumberRun>& runs, const std::string& option,
               const StatsSource& source) {
  chrono::Series& series = string.series;
  // Each number of a run is a shot of the series: a run past them stops at the first it lacks.
  for (const calculations::NumberRun& run : runs)
    for (int number = run.first; number <= run.last; ++number)
      if (!names_shot(series, number))
        throw CommandError("--" + option + " " + std::to_string(number) + ": " + series_name(source, string.index) +
                           " has no shot " + std::to_string(number));
  const auto excluded = [&runs](const chrono::Shot& shot) {
    return std::any_of(runs.begin(), runs.end(),
                       [&shot](const calculations::NumberRun& run) { return shot.number >= run.first && shot.number <= run.last; });
  };
  for (const chrono::Shot& shot : series.shots)
    if (excluded(shot)) series.left_out.push_back({shot.number, "excluded"});
  string.excluded = std::size_t(std::erase_if(series.shots, excluded));
  std::stable_sort(series.left_out.begin(), series.left_out.end(),
                   [](const chrono::LeftOut& a, const chrono::LeftOut& b) { return a.number < b.number; });
}

Figure number_figure(std::string key, std::size_t value) { return {std::move(key), std::to_string(value), "", false, "", false}; }

std::string json_numbers(const std::vector<int>& numbers) { return "[" + listed(numbers) + "]"; }

std::string json_left_out(const std::vector<chrono::LeftOut>& left_out) {
  std::string json = "[";
  for (std::size_t i = 0; i < left_out.size(); ++i)
    json += (i ? ", " : "") + std::string("{\"shot\": ") + std::to_string(left_out[i].number) +
            (left_out[i].id.empty() ? "" : ", \"id\": " + json_string(left_out[i].id)) +
            ", \"why\": " + json_string(left_out[i].why) + "}";
  return json + "]";
}

std::string unit_text(chrono::VelocityUnit unit) { return std::string(chrono::unit_name(unit)); }

// The files of a directory passed over: each one's path, line (null for none) and reason.
std::string json_skipped(const std::vector<chrono::Skipped>& skipped) {
  std::string json = "[";
  for (std::size_t i = 0; i < skipped.size(); ++i) {
    const chrono::Skipped& file = skipped[i];
    json += (i ? ", " : "") + std::string("{\"file\": ") + json_string(file.file) +
            ", \"line\": " + (file.line > 0 ? std::to_string(file.line) : "null") +
            ", \"why\": " + json_string(chrono::reason_alone(file.why, file.line)) + "}";
  }
  return json + "]";
}

// Whether the device's own summary agrees, as the line of what was read ends; nothing without one.
std::string summary_verdict(const chrono::Series& series) {
  if (!series.summary) return "";
  return series.summary->agrees() ? "; the device's summary agrees" : "; the device's summary disagrees";
}

std::string json_optional(const std::optional<double>& value, int decimals) {
  return value ? calculations::summary_figure_text(*value, decimals) : "null";
}

std::string_view kind_name(chrono::SpreadKind kind) {
  switch (kind) {
    case chrono::SpreadKind::Sample: return "sample";
    case chrono::SpreadKind::Population: return "population";
    case chrono::SpreadKind::Unstated: break;
  }
  return "unstated";
}

// The device's summary and the same figures of the shots read, in the unit of the series.
std::string json_summary(const chrono::Series& series) {
  if (!series.summary) return "null";
  constexpr int kDecimals = 3;
  const chrono::SummaryCheck& c = *series.summary;
  const chrono::DeviceSummary& d = c.device;
  const std::string count = d.count ? std::to_string(*d.count) : "null";
  return "{\"count\": " + count + ", \"mean\": " + json_optional(d.mean, kDecimals + 1) +
         ", \"sd\": " + json_optional(d.sd, kDecimals + 1) + ", \"sd_kind\": " + json_string(kind_name(d.sd_kind)) +
         ", \"read_count\": " + std::to_string(c.shots) + ", \"read_mean\": " +
         (c.shots > 0 ? calculations::summary_figure_text(c.mean, kDecimals) : "null") +
         ", \"read_sd\": " + json_optional(c.sd, kDecimals) + ", \"agrees\": " + (c.agrees() ? "true" : "false") + "}";
}

}  // namespace


chrono::ReadOptions stats_read_options(const Options& options, chrono::VelocityUnit unit) {
  chrono::ReadOptions read{.preferred_unit = unit, .include_sighters = options.has("sighters"), .column = column_of(options)};
  if (const auto device = options.get("device")) {
    read.device = chrono::format_from_name(*device);
    if (!read.device) throw CommandError("--device: '" + *device + "' is none of " + format_names());
  }
  return read;
}

StatsSource read_stats_source(const std::string& operand, const chrono::ReadOptions& options, CommandIo& io,
                              std::string_view command) {
  StatsSource source{.operand = operand, .name = operand == "-" ? "standard input" : operand};
  chrono::ReadResult result = read_operand(operand, options, io);
  if (!result.ok()) refuse_reading(source.name, result.error(), command);
  source.reading = std::move(result.reading());
  // A device writes its velocities in a column of its own: --column would be silently ignored.
  if (options.column.number || options.column.name)
    for (const chrono::Series& series : source.reading.series)
      if (series.format != chrono::Format::Plain)
        throw CommandError("--column: " + (series.file.empty() ? source.name : series.file) + " is a " +
                           std::string(chrono::format_name(series.format)) +
                           " file, whose velocity column is its own (--column is for plain lists and CSV)");
  for (chrono::Series& series : source.reading.series) {
    source.file_units.push_back(series.unit);
    series = calculations::series_in(std::move(series), options.preferred_unit);
  }
  return source;
}

bool names_a_series(const Options& options, const StringChoice& choice) { return options.has(choice.series_option); }

bool leaves_shots_out(const Options& options, const StringChoice& choice) { return options.has(choice.exclude_option); }

ChosenString choose_string(StatsSource& source, const Options& options, const StringChoice& choice) {
  std::vector<chrono::Series>& all = source.reading.series;
  std::size_t index = 1;
  if (const auto given = options.get(choice.series_option)) {
    const auto number = positive_number(*given);
    if (!number) throw CommandError("--" + choice.series_option + ": '" + *given + "' is not a series number");
    if (std::size_t(*number) > all.size())
      throw CommandError("--" + choice.series_option + " " + std::to_string(*number) + ": " + source.name + " holds " +
                         count_of(all.size(), "series"));
    index = std::size_t(*number);
  } else if (all.size() > 1) {
    throw CommandError(source.name + " holds " + count_of(all.size(), "series") + ": choose one with --" +
                       choice.series_option + " N (travo stats " + source.operand + " lists them)");
  }
  // The series copied without its shots, which then move over.
  chrono::Series& chosen = all[index - 1];
  std::vector<chrono::Shot> shots = std::exchange(chosen.shots, {});
  std::vector<chrono::LeftOut> left_out = std::exchange(chosen.left_out, {});
  ChosenString string{.index = index, .series = chosen, .file_unit = source.file_units[index - 1]};
  string.series.shots = std::move(shots);
  string.series.left_out = std::move(left_out);
  if (const auto given = options.get(choice.exclude_option))
    leave_out(string, shot_runs_to_leave_out(choice.exclude_option, *given), choice.exclude_option, source);
  return string;
}

std::string string_read_line(const StatsSource& source, const ChosenString& string) {
  const chrono::Series& series = string.series;
  std::string line = source.name + ": " + std::string(chrono::format_name(series.format)) + ", series " +
                     std::to_string(string.index) + " of " + std::to_string(source.reading.series.size());
  if (!series.label.empty()) line += " \"" + series.label + "\"";
  if (!series.file.empty() && series.file != source.operand) line += " (" + series.file + ")";
  line += ", " + count_of(series.shots.size(), "shot") + " in " + unit_text(series.unit);
  if (string.file_unit != series.unit) line += " (read in " + unit_text(string.file_unit) + ")";
  if (!series.left_out.empty()) {
    std::string left;
    for (const chrono::LeftOut& shot : series.left_out)
      left += (left.empty() ? "" : ", ") + chrono::shot_name(shot.number, shot.id) + " (" + shot.why + ")";
    line += "; left out: " + left;
  }
  const std::vector<int> suspect = suspect_shots(series);
  return line + "; suspect: " + (suspect.empty() ? std::string("none") : listed(suspect)) +
         summary_verdict(source.reading.series[string.index - 1]);
}

std::string summary_warning(const std::string& holder, const chrono::Series& series) {
  return holder + ": warning: the device's own summary disagrees with the shots read: " +
         calculations::summary_comparison(*series.summary, true) + ", in " + unit_text(series.unit);
}

std::string formats_of(const std::vector<chrono::Series>& series) {
  std::vector<std::string> names;
  for (const chrono::Series& s : series) {
    const std::string name(chrono::format_name(s.format));
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
  return text;
}

Figure text_figure(std::string key, std::string value) { return {std::move(key), std::move(value), "", true, "", false}; }
Figure json_figure(std::string key, std::string json) { return {std::move(key), std::move(json), "", false, "", true}; }

std::vector<Figure> nullable_figures(const std::vector<calculations::NamedFigure>& figures) {
  std::vector<Figure> out;
  for (const calculations::NamedFigure& f : figures) {
    Figure figure{std::string(f.name.key), f.text, f.unit, false, std::string(f.name.label)};
    figure.nullable = true;
    figure.data_unit = figure.unit;  // the figures' units are their symbols
    out.push_back(std::move(figure));
  }
  return out;
}

std::string plural(std::size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::vector<std::string> passed_over_lines(const chrono::Reading& reading) {
  std::vector<std::string> lines;
  for (const chrono::Skipped& file : reading.skipped)
    lines.push_back(chrono::place_of(file.file, file.line) + ": passed over: " + std::string(chrono::reason_alone(file.why, file.line)));
  return lines;
}

std::vector<std::string> summary_warnings(const StatsSource& source, const ChosenString& string) {
  const chrono::Series& read = source.reading.series[string.index - 1];
  if (!read.summary || read.summary->agrees()) return {};
  return {summary_warning(series_name(source, string.index), read)};
}

std::vector<std::string> list_summary_warnings(const StatsSource& source) {
  std::vector<std::string> warnings;
  for (std::size_t i = 0; i < source.reading.series.size(); ++i) {
    const chrono::Series& series = source.reading.series[i];
    if (series.summary && !series.summary->agrees()) warnings.push_back(summary_warning(series_name(source, i + 1), series));
  }
  return warnings;
}

std::string list_read_line(const StatsSource& source) {
  std::size_t shots = 0, suspect = 0;
  for (const chrono::Series& series : source.reading.series) {
    shots += series.shots.size();
    suspect += suspect_shots(series).size();
  }
  std::string line = source.name + ": " + formats_of(source.reading.series) + ", " +
                     count_of(source.reading.series.size(), "series") + ", " + count_of(shots, "shot") + " in " +
                     unit_text(source.reading.series.front().unit) + "; suspect: " +
                     (suspect == 0 ? std::string("none") : count_of(suspect, "shot"));
  if (!source.reading.skipped.empty()) line += "; " + count_of(source.reading.skipped.size(), "file") + " passed over";
  std::size_t summaries = 0;
  std::vector<int> disagreeing;
  for (std::size_t i = 0; i < source.reading.series.size(); ++i) {
    const auto& summary = source.reading.series[i].summary;
    if (!summary) continue;
    ++summaries;
    if (!summary->agrees()) disagreeing.push_back(static_cast<int>(i + 1));
  }
  if (summaries > 0 && disagreeing.empty()) line += summaries == 1 ? "; the device's summary agrees" : "; the device's summaries agree";
  if (!disagreeing.empty())
    line += (disagreeing.size() == 1 ? "; the device's summary of series " : "; the device's summaries of series ") +
            listed(disagreeing) + (disagreeing.size() == 1 ? " disagrees" : " disagree");
  return line;
}

Section source_section(const std::string& name, const StatsSource& source, const ChosenString& string) {
  const chrono::Series& series = string.series;
  return {name,
          {text_figure("file", series.file.empty() ? source.operand : series.file),
           text_figure("format", std::string(chrono::format_name(series.format))), number_figure("series", string.index),
           text_figure("label", series.label), text_figure("unit", unit_text(series.unit)),
           text_figure("file_unit", unit_text(string.file_unit)), json_figure("suspect", json_numbers(suspect_shots(series))),
           json_figure("left_out", json_left_out(series.left_out)),
           json_figure("device_summary", json_summary(source.reading.series[string.index - 1])),
           json_figure("skipped", json_skipped(source.reading.skipped))},
          true};
}

Section list_source_section(const StatsSource& source) {
  return {"source",
          {text_figure("file", source.operand), text_figure("format", formats_of(source.reading.series)),
           text_figure("unit", unit_text(source.reading.series.front().unit)),
           json_figure("skipped", json_skipped(source.reading.skipped))},
          true};
}

}  // namespace travo::cli
