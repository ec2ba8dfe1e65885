// travo group: the groups of strings of shots on a target, from the impacts an electronic target's
// archive or a plain file of impacts gives: each string's extreme spread, mean radius, spread in
// each direction, Rayleigh sigma with its interval, CEP and centre with its intervals, in the
// unit system's length and at the distance in MOA and mil; the target's own group size checked;
// and the target drawn, as SVG or in the terminal.
#include <optional>

#include "calculations/stats/chronograph_strings.h"
#include "calculations/stats/group.h"
#include "calculations/stats/ladder.h"
#include "charts/svg.h"
#include "charts/target_plot.h"
#include "cli/chart_output.h"
#include "cli/commands.h"
#include "cli/stats_input.h"
#include "cli/string_entry_options.h"
#include "cli/target_chart.h"

namespace travo::cli {
namespace {

namespace chrono = chronograph;
using calculations::GroupResult;
using calculations::StringGroup;

// A string of the files: the series, and the operand it came from.
struct ReadString {
  chrono::Series series;
  // The name read_stats_source gave the input. series_of compares the series' file with it, and
  // file_of falls back on it when the series names no file.
  std::string operand;
};

struct ReadFiles {
  // Kept in reading order: a group's index is its place here counted from 1, so strings must not
  // be sorted or dropped after reading.
  std::vector<ReadString> strings;
  std::vector<std::string> notes;  // each file of a directory passed over
};

// Every string of the files in the order given (a directory's files in name order, "-" standard
// input), read as travo stats reads them; a file that does not read is refused as there.
ReadFiles read_files(const std::vector<std::string>& files, const chrono::ReadOptions& options, CommandIo& io) {
  if (files.empty())
    throw CommandError("no file given (travo group FILE...: a target's archive, a CSV file of x and y, or - for standard input)");
  ReadFiles read;
  for (const std::string& file : files) {
    StatsSource source = read_stats_source(file, options, io, "group");
    // The notes are taken first, while the reading is still whole; the next loop moves its series
    // away.
    for (std::string& note : passed_over_lines(source.reading)) read.notes.push_back(std::move(note));
    for (chrono::Series& series : source.reading.series) read.strings.push_back({std::move(series), source.name});
  }
  return read;
}

// The series as the calculation takes them: a series names its file only where it came from a
// directory, so that its refusals name the file that was not given.
std::vector<chrono::Series> series_of(const ReadFiles& read) {
  std::vector<chrono::Series> series;
  for (const ReadString& s : read.strings) {
    // A copy, not a move: file_of still needs the file name in read after it is cleared here.
    // Where file and operand are both target.csv the copy's name is cleared; shots/a.csv read
    // under the operand shots keeps it.
    series.push_back(s.series);
    if (series.back().file == s.operand) series.back().file.clear();
  }
  return series;
}

// The labels are for lines people read; the symbols below go into the data's unit fields and are
// compared with a file's unit name in read_line.
std::string length_label(UnitSystem units) { return unit_name(calculations::group_length_unit(units)); }
std::string distance_label(UnitSystem units) { return unit_name(calculations::group_distance_unit(units)); }
std::string length_symbol(UnitSystem units) { return std::string(calculations::group_length_unit(units).symbol); }
std::string distance_symbol(UnitSystem units) { return std::string(calculations::group_distance_unit(units).symbol); }

std::string distance_words(const StringGroup& g, UnitSystem units) {
  if (!g.distance) return "";
  return calculations::group_distance_text(g) + " " + distance_label(units);
}

// The name of the string's file as messages give it: the file of a directory's series, else the operand.
std::string file_of(const StringGroup& g, const ReadFiles& read) {
  // index counts from 1 over the strings read, not over those chosen, so string 3 is strings[2]
  // even when it is the only one reported.
  const ReadString& s = read.strings[g.index - 1];
  return s.series.file.empty() ? s.operand : s.series.file;
}

std::string string_place(const StringGroup& g, const ReadFiles& read) {
  return file_of(g, read) + (read.strings.size() > 1 ? " string " + std::to_string(g.index) : "");
}

// ---- What was read, and the warnings -----------------------------------------------------------

std::string left_out_words(const StringGroup& g) {
  // Runs of one reason read as "S1, S2 (sighter), 14 (hidden)".
  std::string text;
  for (std::size_t k = 0; k < g.left_out.size(); ++k) {
    text += (k ? ", " : "") + g.left_out[k].name;
    // The reason is written at the end of its run, where the next shot has another reason or there
    // is none. S1 and S2 share "sighter", so S1 goes without it and S2 closes the run. The size
    // test comes first and keeps k + 1 in range.
    if (k + 1 == g.left_out.size() || g.left_out[k + 1].why != g.left_out[k].why) text += " (" + g.left_out[k].why + ")";
  }
  return text;
}

std::string device_words(const calculations::DeviceGroupCheck& check) {
  const std::string unit(chrono::impact_unit_name(check.device.unit));
  // As the target wrote it: "1.40 in".
  return calculations::ladder_figure(check.device.size, calculations::written_decimals(check.device.step)) + " " + unit +
         " (read " + calculations::group_figure(check.read) + ")";
}

// Builds one line from left to right, with optional parts added only where the string has them.
// The total counts the strings read, so a choice of one among five still reads "string 2 of 5".
std::string read_line(const StringGroup& g, const ReadFiles& read, UnitSystem units) {
  std::string line = file_of(g, read) + ": " + std::string(chrono::format_name(g.format)) + ", string " +
                     std::to_string(g.index) + " of " + std::to_string(read.strings.size());
  if (!g.label.empty()) line += " \"" + g.label + "\"";
  line += ", " + plural(g.impacts.size(), "shot", "shots") + " in " + length_label(units);
  if (g.file_unit) {
    const std::string file_unit(chrono::impact_unit_name(*g.file_unit));
    // A file already in the report's unit needs no remark. The comparison is of text, so the
    // impact unit's name and the length symbol must be spelled alike for the remark to be left
    // out.
    if (file_unit != length_symbol(units)) line += " (read in " + file_unit + ")";
  }
  line += g.distance ? " at " + distance_words(g, units) + " (" + std::string(g.distance->source) + ")"
                     : "; no distance (give --distance): no MOA or mil";
  if (!g.left_out.empty()) line += "; left out: " + left_out_words(g);
  if (g.device_group)
    line += std::string("; the target's own group size ") + device_words(*g.device_group) +
            (g.device_group->agrees ? " agrees" : " disagrees");
  return line;
}

// Needs a string with a distance, as g.distance is read without a test. One shot is quoted as
// evidence: the target's own angle, then the angle that its length gives.
std::string angle_words(const calculations::DeviceAngleCheck& check, const StringGroup& g, UnitSystem units) {
  const std::string unit(check.unit == chrono::ImpactUnit::Moa ? calculations::kMoaSymbol : calculations::kMilSymbol);
  return "the target's own " + unit + " columns disagree with its lengths at " + distance_words(g, units) + " (" +
         std::string(g.distance->source) + "): is that its distance? (shot " + check.shot + ": " +
         calculations::group_figure(check.device) + " " + unit + ", " + calculations::group_figure(check.read) + " from its length)";
}

std::vector<std::string> warnings(const GroupResult& r, const ReadFiles& read, UnitSystem units) {
  std::vector<std::string> lines = read.notes;
  for (const StringGroup& g : r.strings) {
    if (g.device_group && !g.device_group->agrees)
      lines.push_back(string_place(g, read) + ": warning: the target's own group size disagrees with the shots read: " +
                      device_words(*g.device_group));
    if (g.device_angles && !g.device_angles->agrees)
      lines.push_back(string_place(g, read) + ": warning: " + angle_words(*g.device_angles, g, units));
  }
  return lines;
}

// ---- Text ----------------------------------------------------------------------------------------

std::vector<std::string> one_string_text(const StringGroup& g, UnitSystem units) {
  std::vector<std::string> text;
  text.push_back("Group of " + plural(g.impacts.size(), "shot", "shots") +
                 (g.distance ? " at " + distance_words(g, units) : std::string()));
  // moa stands for both angle columns: without it the rows keep two cells, with it each has four.
  // Heading and lines test the same flag so that all rows have equal width.
  const bool angles = g.moa.has_value();
  std::vector<std::vector<std::string>> rows = {{"", length_label(units)}};
  if (angles) rows.front().insert(rows.front().end(), {"MOA", "mil"});
  for (const calculations::GroupLine& line : calculations::group_lines(g)) {
    rows.push_back({line.label, line.length});
    if (angles) rows.back().insert(rows.back().end(), {line.moa, line.mil});
  }
  for (std::string& line : aligned_columns(rows, {true})) text.push_back(std::move(line));
  return text;
}

std::vector<std::string> list_text(const GroupResult& r) {
  const std::string length = length_label(r.units);
  // Two heading rows, names over units, filled in step so that each unit sits under its heading.
  std::vector<std::vector<std::string>> rows(2);
  for (const calculations::GroupColumn& column : calculations::kGroupColumns) {
    if (column.heading.empty()) continue;
    rows[0].emplace_back(column.heading);
    rows[1].push_back(column.unit == calculations::GroupColumn::Unit::Length     ? length
                      : column.unit == calculations::GroupColumn::Unit::Distance ? distance_label(r.units)
                                                                                 : "");
  }
  for (const StringGroup& g : r.strings) {
    std::vector<std::string> row = calculations::group_row(g);
    // Drops the last cell, which list_table keeps. The rest line up with the headings only while
    // the column without a heading is the last of kGroupColumns and the only one.
    row.pop_back();
    rows.push_back(std::move(row));
  }
  return aligned_columns(rows, {false, true});
}

// ---- Data ----------------------------------------------------------------------------------------

// A figure that may be missing (JSON null): a number, or a word.
Figure nullable_figure(std::string key, std::string value, std::string unit = "", bool word = false) {
  Figure figure{std::move(key), std::move(value), std::move(unit), word, "", false};
  figure.nullable = true;
  figure.data_unit = figure.unit;  // the group's units are their symbols
  return figure;
}
Figure nullable_word(std::string key, std::string value) { return nullable_figure(std::move(key), std::move(value), "", true); }

std::string json_impacts(const StringGroup& g) {
  std::string json = "[";
  for (std::size_t k = 0; k < g.impacts.size(); ++k) {
    const calculations::CountedImpact& i = g.impacts[k];
    // The comma goes before each element but the first, and no impacts give "[]". The std::string
    // around the opening text makes the sum a string, since two plain character arrays cannot be
    // added. Coordinates go in unquoted as numbers, an empty id as null.
    json += (k ? ", " : "") + std::string("{\"shot\": ") + std::to_string(i.number) + ", \"id\": " +
            (i.id.empty() ? "null" : json_string(i.id)) + ", \"x\": " + calculations::group_figure(i.x) +
            ", \"y\": " + calculations::group_figure(i.y) + "}";
  }
  return json + "]";
}

// Same shape as json_impacts, but the id here is the shot's name, put through json_string with no
// null for an empty one, and the reason takes the place of the coordinates.
std::string json_left_out(const StringGroup& g) {
  std::string json = "[";
  for (std::size_t k = 0; k < g.left_out.size(); ++k)
    json += (k ? ", " : "") + std::string("{\"shot\": ") + std::to_string(g.left_out[k].number) + ", \"id\": " +
            json_string(g.left_out[k].name) + ", \"why\": " + json_string(g.left_out[k].why) + "}";
  return json + "]";
}

std::string json_skipped(const std::vector<std::string>& notes) {
  std::string json = "[";
  for (std::size_t k = 0; k < notes.size(); ++k) json += (k ? ", " : "") + json_string(notes[k]);
  return json + "]";
}

// Keeps one set of keys whatever the string has: a missing distance, file unit or device check is
// passed as an empty value or a literal null instead of being left out. The two agreement fields
// have three states: true, false, and null for no check made.
Section source_section(const StringGroup& g, const ReadFiles& read, UnitSystem units) {
  const auto& check = g.device_group;
  return {"source",
          {text_figure("file", file_of(g, read)), text_figure("format", std::string(chrono::format_name(g.format))),
           nullable_figure("series", std::to_string(g.index)), text_figure("label", g.label),
           text_figure("unit", length_symbol(units)),
           nullable_word("file_unit", g.file_unit ? std::string(chrono::impact_unit_name(*g.file_unit)) : ""),
           nullable_figure(std::string(calculations::kDistanceKey), calculations::group_distance_text(g), distance_symbol(units)),
           nullable_word("distance_source", g.distance ? std::string(g.distance->source) : ""),
           json_figure("impacts", json_impacts(g)), json_figure("left_out", json_left_out(g)),
           nullable_figure("device_group_size", check ? calculations::summary_figure_text(check->device.size, 6) : ""),
           nullable_word("device_group_unit", check ? std::string(chrono::impact_unit_name(check->device.unit)) : ""),
           nullable_figure("device_group_read", check ? calculations::group_figure(check->read) : ""),
           json_figure("device_group_agrees", check ? (check->agrees ? "true" : "false") : "null"),
           json_figure("device_angles_agree", g.device_angles ? (g.device_angles->agrees ? "true" : "false") : "null"),
           json_figure("skipped", json_skipped(read.notes))},
          true};
}

// keys, units and the cells of group_row run in parallel, one per column of kGroupColumns, so
// unlike in list_text no column may be skipped. A column of words is also listed by key in words,
// which sets it apart from the numbers.
Table list_table(const GroupResult& r) {
  Table table{.name = "series"};
  for (const calculations::GroupColumn& column : calculations::kGroupColumns) {
    table.keys.emplace_back(column.key);
    table.units.push_back(column.unit == calculations::GroupColumn::Unit::Length     ? length_symbol(r.units)
                          : column.unit == calculations::GroupColumn::Unit::Distance ? distance_symbol(r.units)
                                                                                     : "");
    if (column.word) table.words.emplace_back(column.key);
  }
  for (const StringGroup& g : r.strings) table.rows.push_back(calculations::group_row(g));
  return table;
}

Section list_source_section(const std::vector<std::string>& files, const std::string& formats, const ReadFiles& read,
                            UnitSystem units) {
  std::string names;
  for (const std::string& file : files) names += (names.empty() ? "" : ", ") + file;
  return {"source",
          {text_figure("file", names), text_figure("format", formats), text_figure("unit", length_symbol(units)),
           json_figure("skipped", json_skipped(read.notes))},
          true};
}

// ---- The command ---------------------------------------------------------------------------------

Report group_report(const Options& o, CommandIo& io) {
  const Format format = format_of(o);
  // Checked before a file is read, as it depends on the options alone.
  if (o.has("plot") && format != Format::Text) throw CommandError("--plot draws the target in the text format only");
  const Settings settings = command_settings(o, io);
  const UnitSystem units = settings.unit_system();
  const calculations::StringEntryTable table = calculations::group_entries();
  const calculations::StringEntryTexts texts = string_entry_texts(o, table);
  // The entries are checked before the files are opened, since group_read_options builds on these
  // texts. The calculation can still refuse afterwards, when it has the strings; both refusals
  // take the same shape.
  if (const auto why = calculations::check_string_entries(table, texts)) refuse(*why, table, texts);
  const ReadFiles read = read_files(o.operands(), calculations::group_read_options(texts, units), io);
  const std::vector<chrono::Series> series = series_of(read);
  const auto outcome = calculations::group(series, texts, units);
  if (outcome.refused()) refuse(outcome.refusal(), table, texts);
  const GroupResult& result = *outcome;

  Report report;
  report.command = "group";
  report.unit_system = unit_system_name(settings);
  if (result.list) {
    // Tested only now because the result tells whether one string or a list came out. It comes
    // before any chart is written, so a refused list leaves no SVG file behind.
    if (o.has("svg") || o.has("plot")) throw CommandError("--svg and --plot draw one string: choose it with --series N");
    report.text = list_text(result);
    report.sections.push_back(list_source_section(o.operands(), formats_of(series), read, units));
    report.tables.push_back(list_table(result));
  } else {
    const StringGroup& g = result.strings.front();
    report.text = one_string_text(g, units);
    report.sections.push_back({"results", nullable_figures(g.results)});
    report.sections.push_back(source_section(g, read, units));
    // No glyph set goes to the SVG's chart; the terminal's below gets the locale's, the same set
    // for building and drawing.
    if (const auto svg = o.get("svg")) write_chart_file("--svg", *svg, charts::target_svg(target_chart(g, units, std::nullopt)));
    if (o.has("plot")) {
      const charts::Glyphs glyphs = locale_glyphs();
      report.text.emplace_back();
      for (std::string& line : charts::target_terminal(target_chart(g, units, glyphs), glyphs)) report.text.push_back(std::move(line));
    }
  }
  // These lines go to io.err so that the report itself holds only the result. Other formats skip
  // them, as their source section carries such facts under keys.
  if (format == Format::Text && !result.list) say(io.err, "group", read_line(result.strings.front(), read, units));
  if (format == Format::Text && result.list) {
    // A choice shows as a share: two strings out of five read "2 of 5 strings", all five "5
    // strings". One operand is named, several are only counted, as in "5 strings from 2 files".
    const std::size_t shown = result.strings.size(), all = read.strings.size();
    say(io.err, "group", (shown == all ? plural(all, "string", "strings") : std::to_string(shown) + " of " + plural(all, "string", "strings")) +
                             " from " + (o.operands().size() == 1 ? o.operands().front() : plural(o.operands().size(), "file", "files")) +
                             " (" + formats_of(series) + ")");
  }
  // Warnings go out in every format, unlike the lines above, and do not stop the report from being
  // returned.
  for (const std::string& line : warnings(result, read, units)) say(io.err, "group", line);
  return report;
}

}  // namespace

CommandDef group_command() {
  // The calculation's own entries come first, then the two drawing options, which group_report
  // reads by name. plot is a switch and so has an empty placeholder, while svg takes a file name.
  std::vector<OptionDef> options = string_entry_options(calculations::group_entries());
  options.push_back({"plot", "", "the target in the terminal under the figures (text format)", ""});
  options.push_back({"svg", "FILE", "the target as an SVG file", ""});
  return {
      .name = "group",
      .synopsis = "FILE... [--series LIST] [--exclude LIST] [--distance N] [--sighters] [--plot] [--svg FILE] [options]",
      .summary = "the groups of strings on a target: extreme spread, mean radius, sigma, CEP, centre",
      .options = std::move(options),
      .takes_operands = true,
      .build = group_report,
  };
}

}  // namespace travo::cli
