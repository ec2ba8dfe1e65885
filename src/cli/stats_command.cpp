// travo stats: the Functions figures of one chronograph string, or the t test of Compare Raw
// Data for two; a file of several series without a choice of one lists them.
#include <algorithm>
#include <array>
#include <iostream>

#include "calculations/stats/chronograph_strings.h"
#include "calculations/stats/compare_raw_data.h"
#include "calculations/stats/functions.h"
#include "cli/commands.h"
#include "cli/screen_line.h"
#include "cli/stats_input.h"

namespace travo::cli {
namespace {

const StringChoice kFirstString{"series", "exclude"};
const StringChoice kSecondString{"series2", "exclude2"};

// The values of a string as the statistics read them; refused below the 3 entries they need.
std::vector<float> string_values(const StatsSource& source, const ChosenString& string) {
  std::vector<float> values = calculations::velocity_values(string.series);
  if (const auto refusal = calculations::check_entry_count(values.size())) {
    std::string holder = source.reading.series.size() == 1 ? source.name : source.name + " series " + std::to_string(string.index);
    refuse(refusal->message, holder + " holds " + std::to_string(values.size()) + (string.excluded > 0 ? " after --exclude" : ""));
  }
  return values;
}

// A result's figure as data: a number text as a value, a word as it stands.
Figure figure(const calculations::NamedFigure& f) {
  const calculations::ResultDef& name = f.name;
  return {std::string(name.key), name.word ? f.text : data_value(f.text), f.unit.empty() ? std::string(name.data_unit) : f.unit,
          name.word, std::string(name.label)};
}

std::vector<Figure> figures(const std::vector<calculations::NamedFigure>& named) {
  std::vector<Figure> out;
  for (const calculations::NamedFigure& f : named) out.push_back(figure(f));
  return out;
}

std::string row_text(const calculations::ShownRow& pieces) {
  ScreenLine line;
  for (const calculations::Piece& piece : pieces) line.put_piece(piece);
  return line.text();
}

// Each interval by its kind, under the screen's rows: the screen's two of the mean (normal), the
// mean's from Student's t, the standard deviation's own.
std::vector<std::string> interval_lines(const calculations::FunctionsResult& f, std::size_t n) {
  const std::string degrees = std::to_string(n - 1) + (n == 2 ? " degree" : " degrees");
  const auto range = [](const std::string& low, const std::string& high) { return trim(low) + " to " + trim(high); };
  std::vector<std::string> lines = {"", "Intervals:"};
  for (std::string& line : aligned_columns({{"  95% of the mean, normal (1.96, as above)", range(f.low95, f.high95)},
                                            {"  99% of the mean, normal (2.58, as above)", range(f.low99, f.high99)},
                                            {"  95% of the mean, Student's t (" + degrees + ")", range(f.t_low95, f.t_high95)},
                                            {"  95% of the SD, chi-square (" + degrees + ")", range(f.sd_low95, f.sd_high95)}},
                                           {true}))
    lines.push_back(std::move(line));
  return lines;
}

// The rows of the Functions result screen, then the intervals by kind.
Report one_sample(const std::vector<float>& values) {
  const auto outcome = calculations::functions(values);
  if (outcome.refused()) refuse(outcome.refusal().message, "the string");
  const calculations::FunctionsResult& f = *outcome;
  Report report;
  for (const calculations::ShownLine& line : f.lines) report.text.push_back(row_text(line.pieces));
  for (std::string& line : interval_lines(f, values.size())) report.text.push_back(std::move(line));
  report.sections.push_back({"results", figures(calculations::functions_figures(f))});
  return report;
}

// The screen's figures with the ▒ fill of its boxes left out.
std::string unshaded(std::string text) {
  for (char& c : text)
    if (c == '\xB1') c = ' ';
  return text;
}

// A row of both case boxes: each case's label and figure written on from its first column.
std::string case_row(const std::array<calculations::ShownCase, 2>& cases, std::size_t row) {
  ScreenLine line;
  for (const calculations::ShownCase& c : cases) {
    std::string text;
    for (const calculations::Piece& piece : c.rows[row]) text += piece.text;
    line.put(unshaded(text), c.rows[row].front().col);
  }
  return line.text();
}

Report two_samples(const std::vector<float>& one, const std::vector<float>& two) {
  const auto outcome = calculations::compare_raw_data(one, two);
  if (outcome.refused()) {
    const calculations::Refusal& why = outcome.refusal();
    if (why.message == calculations::kTooManyEntries)
      refuse(why.message, std::to_string(one.size()) + " + " + std::to_string(two.size()));
    refuse(why.message, "the counts");
  }
  const calculations::ProbabilityLines& lines = outcome->lines;

  Report report;
  report.text = {row_text(outcome->titles)};
  for (std::size_t row = 0; row < calculations::kCaseRows.size(); ++row) report.text.push_back(case_row(outcome->cases, row));
  report.text.push_back("");
  report.text.push_back(row_text({lines.probability}));
  report.text.push_back(row_text({lines.confidence}));
  for (std::size_t c = 0; c < outcome->cases.size(); ++c) {
    const calculations::ShownCase& k = outcome->cases[c];
    report.sections.push_back({"case_" + std::to_string(c + 1), figures(calculations::case_figures(k))});
  }
  report.sections.push_back({"results", figures(calculations::probability_figures(lines))});
  return report;
}

// A row per series: its number in file order, the device's label, and the figures that sum it up.
Report series_list(const StatsSource& source) {
  const std::string unit(chronograph::unit_name(source.reading.series.front().unit));
  Table table{.name = "series"};
  std::vector<std::vector<std::string>> shown(1);
  for (const calculations::SeriesColumn& column : calculations::kSeriesColumns) {
    table.keys.emplace_back(column.key);
    table.units.push_back(column.velocity ? unit : "");
    if (column.word) table.words.emplace_back(column.key);
    if (!column.heading.empty()) shown.front().emplace_back(column.heading);
  }
  for (std::size_t i = 0; i < source.reading.series.size(); ++i) {
    table.rows.push_back(calculations::series_row(i + 1, source.reading.series[i]));
    shown.emplace_back(table.rows.back().begin(), table.rows.back().begin() + static_cast<std::ptrdiff_t>(shown.front().size()));
  }
  Report report;
  report.text = aligned_columns(shown, {false, true});
  report.sections.push_back(list_source_section(source));
  report.tables.push_back(std::move(table));
  return report;
}

Report stats_report(const Options& o, CommandIo& io) {
  std::vector<std::string> operands = o.operands();
  if (operands.empty()) operands.push_back("-");
  if (operands.size() > 2) throw CommandError("at most two files: one string, or two to compare");
  const Settings settings = command_settings(o, io.program_dir);
  const chronograph::ReadOptions options = stats_read_options(o, calculations::velocity_unit_of(settings.unit_system()));
  if (operands.size() == 1 && (names_a_series(o, kSecondString) || leaves_shots_out(o, kSecondString)))
    throw CommandError("--series2 and --exclude2 choose from a second file");
  const bool text = format_of(o) == Format::Text;

  StatsSource first = read_stats_source(operands[0], options, io);
  Report report;
  std::vector<std::string> read_lines, warnings;
  const auto warn = [&warnings](const std::vector<std::string>& more) { warnings.insert(warnings.end(), more.begin(), more.end()); };
  warn(passed_over_lines(first.reading));
  if (operands.size() == 1 && first.reading.series.size() > 1 && !names_a_series(o, kFirstString) &&
      !leaves_shots_out(o, kFirstString)) {
    report = series_list(first);
    read_lines.push_back(list_read_line(first));
    warn(list_summary_warnings(first));
  } else if (operands.size() == 1) {
    const ChosenString string = choose_string(first, o, kFirstString);
    report = one_sample(string_values(first, string));
    report.sections.push_back(source_section("source", first, string));
    read_lines.push_back(string_read_line(first, string));
    warn(summary_warnings(first, string));
  } else {
    StatsSource second = read_stats_source(operands[1], options, io);
    warn(passed_over_lines(second.reading));
    const ChosenString one = choose_string(first, o, kFirstString);
    const ChosenString two = choose_string(second, o, kSecondString);
    report = two_samples(string_values(first, one), string_values(second, two));
    report.sections.push_back(source_section("source_1", first, one));
    report.sections.push_back(source_section("source_2", second, two));
    read_lines = {string_read_line(first, one), string_read_line(second, two)};
    warn(summary_warnings(first, one));
    warn(summary_warnings(second, two));
  }
  // Said only once the whole report stands: a refusal is the one line on standard error. What
  // was read is said beside the text; a warning whatever the format.
  if (text)
    for (const std::string& line : read_lines) say(io.err, "stats", line);
  for (const std::string& line : warnings) say(io.err, "stats", line);
  report.command = "stats";
  report.unit_system = "";
  return report;
}

}  // namespace

CommandDef stats_command() {
  return {
      .name = "stats",
      .synopsis = "[FILE [FILE2]] [--series N] [--exclude LIST] [--device NAME] [--column N|NAME] [options]",
      .summary = "the statistics of a chronograph string (Functions), or the t test of two (Compare Raw Data)",
      .options = {{"series", "N", "the series of FILE, by its number in the list of its series", ""},
                  {"exclude", "LIST", "leaves out the shots of FILE's string with these numbers: 3, 3-5 or 2,7,9", ""},
                  {"series2", "N", "the series of FILE2", ""},
                  {"exclude2", "LIST", "leaves out the shots of FILE2's string with these numbers", ""},
                  {"device", "NAME", "reads the files as " + device_choices() + " (else the content tells)", ""},
                  {"column", "N|NAME", "the velocity column of a plain CSV file, by number or header name (not of a device's file)", ""},
                  {"sighters", "", "counts the electronic target's sighters in their string", ""}},
      .takes_operands = true,
      .build = stats_report,
  };
}

}  // namespace travo::cli
