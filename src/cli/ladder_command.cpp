// travo ladder: strings shot at stepped charges (or seating depths), read from chronograph files a
// series a step, with each step's figures, its gain and t test against the step before, the line
// over every shot and the longest flat run; and the chart of it, as SVG or in the terminal. A step
// is measured by its velocities, by the height of its impacts on a target, or by its group's size.
#include <algorithm>
#include <optional>

#include "calculations/stats/chronograph_strings.h"
#include "calculations/stats/ladder.h"
#include "calculations/stats/number_list.h"
#include "charts/svg.h"
#include "charts/terminal_plot.h"
#include "chronograph/read_path.h"
#include "cli/chart_output.h"
#include "cli/commands.h"
#include "cli/ladder_chart.h"
#include "cli/stats_input.h"
#include "cli/string_entry_options.h"

namespace travo::cli {
namespace {

using calculations::LadderEntries;
using calculations::LadderResult;
using calculations::LadderRow;
using stats::LadderMeasure;

// What standard error says whatever the format: each file of a directory passed over, each series
// whose device's own summary disagrees with its shots.
std::vector<std::string> reading_notes(const std::string& file, const chronograph::Reading& reading) {
  std::vector<std::string> notes = passed_over_lines(reading);
  for (const chronograph::Series& series : reading.series)
    if (series.summary && !series.summary->agrees())
      notes.push_back(summary_warning((series.file.empty() ? file : series.file) + (series.label.empty() ? "" : " \"" + series.label + "\""), series));
  return notes;
}

// Every series of the files in the order given: a file's in file order, a directory's files in
// name order. A list without a unit is in the unit system's.
std::vector<chronograph::Series> read_series(const std::vector<std::string>& files, UnitSystem units, LadderMeasure measure,
                                             std::vector<std::string>& notes) {
  if (files.empty()) throw CommandError("no chronograph file given (travo ladder FILE... --charges LIST|START:STEP)");
  std::vector<chronograph::Series> all;
  chronograph::ReadOptions options;
  options.preferred_unit = calculations::velocity_unit_of(units);
  options.impacts = measure != LadderMeasure::Velocity;
  for (const std::string& file : files) {
    chronograph::ReadResult read = chronograph::read_chronograph_path(file, options);
    if (!read.ok()) throw CommandError(chronograph::located(file, read.error()));
    for (std::string& note : reading_notes(file, read.reading())) notes.push_back(std::move(note));
    for (chronograph::Series& series : read.reading().series) all.push_back(std::move(series));
  }
  return all;
}

// The series the steps are, by their numbers in that list; all of them without --series.
std::vector<chronograph::Series> chosen_series(std::vector<chronograph::Series> all, const Options& o) {
  const auto given = o.get("series");
  if (!given) return all;
  const auto runs = calculations::number_runs(*given);
  if (!runs)
    throw CommandError("--series: '" + *given + "' is not a list of series numbers (6-15, or 3,5,8)");
  if (const auto twice = calculations::repeated_number(*runs))
    throw CommandError("--series: series " + std::to_string(*twice) + " is named twice: a string is one step");
  std::vector<chronograph::Series> chosen;
  for (const calculations::NumberRun& run : *runs) {
    if (static_cast<std::size_t>(run.last) > all.size())
      throw CommandError("--series: there is no series " + std::to_string(run.last) + ": the files hold " +
                         std::to_string(all.size()));
    for (int n = run.first; n <= run.last; ++n) chosen.push_back(all[static_cast<std::size_t>(n - 1)]);
  }
  return chosen;
}

calculations::SteppedQuantity stepped_quantity(const Options& o) {
  const std::string by = o.get_or("by", "charge");
  if (by == "charge") return calculations::SteppedQuantity::Charge;
  if (by == "depth") return calculations::SteppedQuantity::Depth;
  throw CommandError("--by: '" + by + "' is neither charge nor depth");
}

LadderEntries ladder_entries(const Options& o, UnitSystem units, LadderMeasure measure, const std::vector<chronograph::Series>& series) {
  const auto charges_text = o.get("charges");
  if (!charges_text) throw CommandError("--charges is missing: give a charge a step (40.0,40.3,...) or START:STEP");
  const auto charges = calculations::ladder_charges(*charges_text, series.size());
  if (!charges)
    throw CommandError("--charges: '" + *charges_text + "' is neither a list of numbers (40.0,40.3,...) nor START:STEP with a STEP other than 0");
  LadderEntries entries{units, stepped_quantity(o), *charges, {}, measure, {}};
  for (std::size_t k = 0; k < series.size(); ++k) {
    const chronograph::Series& s = series[k];
    std::vector<double> velocities;
    for (const chronograph::Shot& shot : calculations::series_in(s, calculations::velocity_unit_of(units)).shots) velocities.push_back(shot.velocity);
    entries.strings.push_back(std::move(velocities));
    if (measure == LadderMeasure::Velocity) continue;
    auto impacts = calculations::step_impacts(s, units);
    if (impacts.refused()) throw CommandError("string " + std::to_string(k + 1) + " " + impacts.refusal());
    entries.impacts.push_back(*impacts);
  }
  return entries;
}

// --measure, from the ladder's own entry.
LadderMeasure measure_of(const Options& o) {
  const calculations::StringEntryTable table = calculations::ladder_measure_entries();
  const calculations::StringEntryTexts texts = string_entry_texts(o, table);
  if (const auto why = calculations::check_string_entries(table, texts)) refuse(*why, table, texts);
  return *calculations::ladder_measure(texts.front());
}

// ---- The text format --------------------------------------------------------------------------

std::string interval_text(const std::string& low, const std::string& high) {
  return low.empty() ? std::string() : low + " to " + high;
}

std::string step_heading(const LadderResult& r) { return r.step_name == "charge" ? "Charge" : "Depth"; }

// By velocity, the gain from the step before; by vertical, the rise of the point of impact.
std::string change_heading(const LadderResult& r) { return r.measure == LadderMeasure::Vertical ? "Rise" : "Gain"; }

std::vector<std::string> step_table(const LadderResult& r) {
  const std::string& v = r.measure_unit;
  if (r.measure == LadderMeasure::Group) {
    std::vector<std::vector<std::string>> lines = {
        {step_heading(r), "Shots", "Sigma", "Mean radius", "ES", "Change", "Change/" + r.step_unit, "p (F)", ""},
        {r.step_unit, "", v, v, v, v, v, "", ""},
    };
    for (const LadderRow& row : r.rows)
      lines.push_back({row.charge, row.entries, row.sigma, row.mean_radius, row.es, row.delta, row.per_unit, row.p_previous,
                       row.flat ? "flat" : ""});
    return aligned_columns(lines);
  }
  const std::string mean = r.measure == LadderMeasure::Vertical ? "Height" : "Mean";
  std::vector<std::vector<std::string>> lines = {
      {step_heading(r), "Shots", mean, "SD", "ES", change_heading(r), change_heading(r) + "/" + r.step_unit, "p", ""},
      {r.step_unit, "", v, v, v, v, v, "", ""},
  };
  for (const LadderRow& row : r.rows)
    lines.push_back({row.charge, row.entries, row.mean, row.sample_sd, row.es, row.delta, row.per_unit, row.p_previous,
                     row.flat ? "flat" : ""});
  return aligned_columns(lines);
}

// Each step's 95% intervals, each named by its kind: the mean's from Student's t, the standard
// deviation's and sigma's from the chi-square distribution (none below 2 shots).
std::vector<std::string> interval_table(const LadderResult& r) {
  if (r.measure == LadderMeasure::Group) {
    std::vector<std::vector<std::string>> lines = {{step_heading(r), "Sigma, 95% (chi-square)"}, {r.step_unit, r.measure_unit}};
    for (const LadderRow& row : r.rows) lines.push_back({row.charge, interval_text(row.sigma_ci95_low, row.sigma_ci95_high)});
    return aligned_columns(lines);
  }
  const std::string mean = r.measure == LadderMeasure::Vertical ? "Height, 95% (Student's t)" : "Mean, 95% (Student's t)";
  std::vector<std::vector<std::string>> lines = {
      {step_heading(r), mean, "SD, 95% (chi-square)"},
      {r.step_unit, r.measure_unit, r.measure_unit},
  };
  for (const LadderRow& row : r.rows)
    lines.push_back({row.charge, interval_text(row.t_ci95_low, row.t_ci95_high), interval_text(row.sd_ci95_low, row.sd_ci95_high)});
  return aligned_columns(lines);
}

std::vector<std::string> summary_lines(const LadderResult& r) {
  std::vector<std::string> lines;
  const std::string over = r.measure == LadderMeasure::Vertical ? "Line over every shot's height" : "Line over every shot";
  if (r.analysis.fit) {
    lines.push_back(over + " (least squares):");
    lines.push_back("  slope " + r.slope + " " + r.measure_unit + " per " + r.step_unit + ", intercept " + r.intercept + " " +
                    r.measure_unit);
    lines.push_back("  slope, 95% (regression): " + r.slope_ci95_low + " to " + r.slope_ci95_high);
  } else if (r.measure != LadderMeasure::Group) {
    lines.push_back(over + ": none (it needs 3 shots at 2 " + r.step_name + "s or more)");
  }
  const std::string test = r.measure == LadderMeasure::Group ? "F test p > 0.05" : "p > 0.05";
  if (const auto& run = r.analysis.longest_flat) {
    lines.push_back("Longest flat run (" + test + " from step to step): " + r.rows[static_cast<std::size_t>(run->first)].charge +
                    " to " + r.rows[static_cast<std::size_t>(run->last)].charge + " " + r.step_unit + ", " +
                    plural(static_cast<std::size_t>(run->last - run->first + 1), "step", "steps"));
  } else {
    lines.push_back("Longest flat run: none");
  }
  return lines;
}

std::vector<std::string> text_of(const LadderResult& r, const std::string& title) {
  std::size_t shots = 0;
  for (const auto& f : r.analysis.steps) shots += static_cast<std::size_t>(f.entries);
  std::vector<std::string> text;
  if (!title.empty()) text.push_back(title);
  const std::string measured = r.measure == LadderMeasure::Vertical ? ", point of impact up"
                               : r.measure == LadderMeasure::Group  ? ", group size (Rayleigh sigma)"
                                                                    : "";
  text.push_back("Ladder by " + r.step_name + measured + ": " + plural(r.rows.size(), "step", "steps") + ", " +
                 plural(shots, "shot", "shots"));
  for (std::string& line : step_table(r)) text.push_back(std::move(line));
  text.emplace_back();
  for (std::string& line : interval_table(r)) text.push_back(std::move(line));
  text.emplace_back();
  for (std::string& line : summary_lines(r)) text.push_back(std::move(line));
  return text;
}

// ---- CSV and JSON -----------------------------------------------------------------------------

Table steps_table(const LadderResult& r) {
  Table table;
  table.name = "steps";
  for (const calculations::LadderColumn& column : calculations::ladder_columns(r.measure)) {
    table.keys.emplace_back(column.key);
    table.units.push_back(calculations::ladder_symbol(r, column.unit));
    if (column.flag) table.booleans.emplace_back(column.key);
  }
  for (const LadderRow& row : r.rows) table.rows.push_back(calculations::ladder_row_figures(row, r.measure));
  return table;
}

std::vector<Section> data_sections(const LadderResult& r) {
  return {{"fit", nullable_figures(calculations::ladder_fit_figures(r))},
          {"longest_flat_run", nullable_figures(calculations::ladder_flat_run_figures(r))}};
}

// ---- What was read, on standard error ---------------------------------------------------------

std::string read_note(const std::vector<chronograph::Series>& series, const LadderEntries& entries,
                      const std::vector<std::string>& files) {
  std::size_t shots = 0, left_out = 0;
  std::string suspects;
  bool one_format = true;
  const bool by_impacts = entries.measure != LadderMeasure::Velocity;
  for (std::size_t k = 0; k < series.size(); ++k) {
    // By impacts, the shots of each step's group and the rows of the target left out of it.
    shots += by_impacts ? entries.impacts[k].size() : series[k].shots.size();
    left_out += by_impacts ? series[k].impacts.size() - entries.impacts[k].size() : series[k].left_out.size();
    one_format = one_format && series[k].format == series.front().format;
    for (const chronograph::Shot& shot : series[k].shots)
      if (shot.suspect)
        suspects += (suspects.empty() ? "" : ", ") + std::string("step ") + std::to_string(k + 1) + " shot " +
                    std::to_string(shot.number);
  }
  std::string note = plural(series.size(), "step", "steps") + ", " + plural(shots, "shot", "shots") +
                     " from " + (files.size() == 1 ? files.front() : plural(files.size(), "file", "files"));
  note += " (" + (one_format ? std::string(chronograph::format_name(series.front().format)) : std::string("several formats")) + ")";
  if (left_out > 0) note += ", " + std::to_string(left_out) + " left out";
  if (!by_impacts) note += suspects.empty() ? "; no suspect shot" : "; suspect (kept): " + suspects;
  return note;
}

std::string chart_title(const Options& o, const LadderResult& r) {
  const std::string measured = r.measure == LadderMeasure::Vertical ? "point of impact"
                               : r.measure == LadderMeasure::Group  ? "group size"
                                                                    : std::string(calculations::ladder_measure_name(r.measure));
  return o.get_or("title", "Ladder: " + measured + (r.step_name == "charge" ? " by charge" : " by seating depth"));
}

Report ladder_report(const Options& o, CommandIo& io) {
  const Format format = format_of(o);
  if (o.has("plot") && format != Format::Text) throw CommandError("--plot draws the chart in the text format only");
  const Settings settings = command_settings(o, io);
  const UnitSystem units = settings.unit_system();
  const LadderMeasure measure = measure_of(o);
  std::vector<std::string> notes;
  const std::vector<chronograph::Series> series = chosen_series(read_series(o.operands(), units, measure, notes), o);
  const LadderEntries entries = ladder_entries(o, units, measure, series);
  const auto outcome = calculations::ladder(entries);
  if (outcome.refused()) throw CommandError(outcome.refusal());
  const LadderResult& result = *outcome;

  Report report;
  report.command = "ladder";
  report.unit_system = unit_system_name(settings);
  report.words.emplace_back(calculations::ladder_measure_entries().front().option, calculations::ladder_measure_name(measure));
  report.text = text_of(result, o.get_or("title", ""));
  report.sections = data_sections(result);
  report.tables.push_back(steps_table(result));
  if (const auto svg = o.get("svg"))
    write_chart_file("--svg", *svg, charts::to_svg(ladder_chart(entries, result, chart_title(o, result), std::nullopt)));
  if (o.has("plot")) {
    const charts::Glyphs glyphs = locale_glyphs();
    report.text.emplace_back();
    for (std::string& line : charts::to_terminal(ladder_chart(entries, result, chart_title(o, result), glyphs), glyphs))
      report.text.push_back(std::move(line));
  }
  if (format == Format::Text) say(io.err, "ladder", read_note(series, entries, o.operands()));
  for (const std::string& note : notes) say(io.err, "ladder", note);
  return report;
}

}  // namespace

CommandDef ladder_command() {
  std::vector<OptionDef> options = {
      {"charges", "LIST|START:STEP", "the charge (or depth) of each step: 40.0,40.3,... or 40.0:0.3", ""},
      {"series", "LIST", "the series that are the steps, by number: 6-15 or 3,5,8", "every series in order"},
      {"by", "charge|depth", "what the steps change: gr. or gm., in. or mm. for a depth", "charge"},
  };
  for (OptionDef& entry : string_entry_options(calculations::ladder_measure_entries())) options.push_back(std::move(entry));
  options.push_back({"title", "TEXT", "a title over the table and the chart", ""});
  options.push_back({"plot", "", "the chart in the terminal under the table (text format)", ""});
  options.push_back({"svg", "FILE", "the chart as an SVG file", ""});
  return {
      .name = "ladder",
      .synopsis = "FILE... --charges LIST|START:STEP [--series LIST] [--by charge|depth] "
                  "[--measure velocity|vertical|group] [--title TEXT] [--plot] [--svg FILE] [options]",
      .summary = "a load ladder's strings: each step's gain and t test, the line, the flat runs",
      .options = std::move(options),
      .takes_operands = true,
      .build = ladder_report,
  };
}

}  // namespace travo::cli
