// travo card: a range card for one zero in the day's conditions, in the clicks of the sight; and
// travo stability: Miller's stability factor and the twist that gives one wanted.
#include <filesystem>

#include "calculations/ballistics/card.h"
#include "calculations/ballistics/drag_file.h"
#include "calculations/ballistics/profile_file.h"
#include "charts/card_sheet.h"
#include "cli/option_files.h"
#include "cli/chart_output.h"
#include "cli/commands.h"
#include "cli/entry_options.h"

namespace travo::cli {
namespace {

using calculations::CardEntryDef;
using calculations::CardEntryTable;
using calculations::Refusal;
namespace keys = calculations::card_keys;

// The options of the card beside its entries.
constexpr const char* kProfileOption = "profile";
constexpr const char* kSaveProfileOption = "save-profile";
constexpr const char* kSvgOption = "svg";
constexpr const char* kSvgSizeOption = "svg-size";
// The line of a profile that names the unit system of its values.
constexpr const char* kUnitsItem = "units";

std::string dashed(std::string_view option) { return "--" + std::string(option); }

// Turns a table of entries into command-line options in the table's order. Both card and stability
// use it, and gather and stability_report look the values up again by the same entry.option.
std::vector<OptionDef> table_options(CardEntryTable table) {
  std::vector<OptionDef> options;
  for (const CardEntryDef& entry : table)
    options.push_back({std::string(entry.option), std::string(entry.placeholder), calculations::card_entry_help(entry),
                       calculations::card_default_words(entry)});
  return options;
}

// A refusal of an entry: "<message> (--option text)", "(--option is missing)" for one not given.
[[noreturn]] void refuse_entry(const Refusal& why, CardEntryTable table, const std::vector<std::optional<std::string>>& given) {
  // kNoEntry marks a refusal that concerns no single entry. It is not a position in the table, so
  // it has to be dealt with before the cast and the lookups below.
  if (why.entry == calculations::kNoEntry) throw CommandError(why.message);
  const auto index = static_cast<std::size_t>(why.entry);
  const std::string option = dashed(table[index].option);
  // An index past the end of given counts as an entry not given. The conditional yields a
  // temporary optional, which the reference keeps alive until the function ends.
  const std::optional<std::string>& text = index < given.size() ? given[index] : std::nullopt;
  // An entry left out is shown with its default text, since that is the value that was refused. If
  // the default depends on the unit system, the next step empties the text instead.
  std::string shown = text ? *text : std::string(table[index].default_text);
  if (!text && !table[index].default_metric.empty()) shown.clear();  // a default of the unit system: said as missing
  refuse_at_option(why.message, option, shown);
}

// --- the entries: the profile's, then the command line's over them ------------------------------

struct Gathered {
  UnitSystem units = UnitSystem::Us;
  // One place for each entry of the card's table, at the same index; empty means neither the
  // profile nor the command line gave it.
  std::vector<std::optional<std::string>> given;
  // Runs parallel to given. It is true while the value in that place came from the profile, and it
  // decides which of two alternatives yields and where a relative drag file is looked for.
  std::vector<bool> from_profile;
  // Empty when no profile was read, or when the profile was named without a directory.
  std::filesystem::path profile_dir;
};

// Builds the entries in layers: the profile's values first, then the command line's over them,
// then the alternatives settled between the two. The order matters, because the last step compares
// where each value came from and needs both layers in place.
Gathered gather(const Options& options, CardEntryTable table, CommandIo& io) {
  Gathered g;
  g.given.resize(table.size());
  g.from_profile.resize(table.size(), false);
  // Kept apart from g.units until the settings are known, so that a unit system named in the
  // profile can be compared with one given by --units.
  std::optional<UnitSystem> profile_units;
  if (const auto path = options.get(kProfileOption)) {
    const std::string option = dashed(kProfileOption);
    const std::string text = read_option_file(option, *path, calculations::kMaxProfileBytes, "64 KiB: it is not a profile");
    const auto items = calculations::read_profile(text);
    if (items.refused()) throw CommandError(option + " " + *path + ": " + items.refusal().message());
    for (const calculations::ProfileItem& item : *items) {
      const auto where = [&] { return option + " " + *path + ": line " + std::to_string(item.line) + ": "; };
      // The unit system is not an entry of the table, so it is taken out before the lookup, which
      // would refuse it as unknown. The line may stand anywhere in the profile, as it is only
      // applied after the loop.
      if (item.option == kUnitsItem) {
        profile_units = unit_system_named(item.value);
        if (!profile_units) throw CommandError(where() + "'" + item.value + "' is none of us, metric, mixed");
        continue;
      }
      const int entry = calculations::card_entry_index(table, item.option);
      if (entry == calculations::kNoEntry) throw CommandError(where() + "'" + item.option + "' is not an entry of the card");
      // Only the text is stored here. Whether it is a fit value for the entry is left to
      // card_request, which gets profile and command-line values alike.
      g.given[static_cast<std::size_t>(entry)] = item.value;
      g.from_profile[static_cast<std::size_t>(entry)] = true;
    }
    // For a profile "cards/a.txt" this is "cards"; for plain "a.txt" it is empty, and joining a
    // relative path to an empty one leaves that path as it was.
    g.profile_dir = std::filesystem::path(*path).parent_path();
  }
  const Settings settings = command_settings(options, io);
  g.units = settings.unit_system();
  if (profile_units) {
    // The profile's values are in its own unit system: the card is too, unless --units says
    // otherwise, which the values would not follow.
    if (options.has("units") && *profile_units != g.units)
      throw CommandError("the profile's entries are in " + unit_system_name(*profile_units) + " units: give --units " +
                         unit_system_name(*profile_units) + ", or no --units (" + dashed(kProfileOption) + " " +
                         *options.get(kProfileOption) + ")");
    // From here on the profile's unit system replaces that of the settings, also for entries typed
    // on the command line: with a metric profile, a range given as an option is read as metric
    // too.
    g.units = *profile_units;
    // The note tells the user that the units came from the profile. With --units given there is
    // nothing to tell, since the check above let it through only if it names the same system.
    if (!options.has("units"))
      io.units_note =
          units_note_of(unit_system_name(*profile_units), "from " + dashed(kProfileOption) + " " + *options.get(kProfileOption));
  }
  // An option on the command line replaces the profile's value for the same entry, and its mark is
  // cleared with it. Were the mark left set, a relative drag file typed by the user would be
  // looked for beside the profile.
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (const auto text = options.get(std::string(table[i].option))) {
      g.given[i] = *text;
      g.from_profile[i] = false;
    }
  }
  // One of two alternatives on the command line takes the place of the other in the profile.
  for (const auto& [one, other] : calculations::kCardAlternatives) {
    const auto a = static_cast<std::size_t>(one), b = static_cast<std::size_t>(other);
    // If a came from the profile and b from the command line, from_profile[a] is true and a is
    // emptied; the other way round, b is. When both have the same source neither is dropped, and
    // both go on to card_request.
    if (g.given[a] && g.given[b] && g.from_profile[a] != g.from_profile[b]) g.given[g.from_profile[a] ? a : b].reset();
  }
  return g;
}

// The drag function's file, if --drag names one: a name from the profile is found beside it.
std::optional<std::filesystem::path> drag_file_path(const Gathered& g) {
  const auto& name = g.given[calculations::kCardDrag];
  // None both for no drag function given and for the name of a standard one, so callers take an
  // empty result to mean that there is no file to read.
  if (!name || calculations::standard_drag_name(*name)) return std::nullopt;
  std::filesystem::path path(*name);
  // A relative name from the profile is joined to the profile's directory: "b.txt" in
  // "cards/a.txt" becomes "cards/b.txt". One from the command line stays relative to the working
  // directory, and an absolute one is left alone in both cases.
  if (g.from_profile[calculations::kCardDrag] && path.is_relative()) path = g.profile_dir / path;
  return path;
}

// Empty text stands for no file. The file is read here, ahead of card_request, which receives its
// contents as text in CardTexts.
std::string drag_file_text(const Gathered& g, CardEntryTable table) {
  const auto found = drag_file_path(g);
  if (!found) return {};
  const std::filesystem::path& path = *found;
  // The dereference holds because drag_file_path returned a path, which it does only when this
  // entry was given. The message shows the name as the user wrote it, not the path joined from it.
  const std::string& name = *g.given[calculations::kCardDrag];
  std::error_code unknown;
  // The error code keeps exists from throwing and separates two cases: a file known to be absent
  // gets the message that also names g1 and g7, while a path whose state cannot be found out goes
  // on to read_option_file.
  if (!std::filesystem::exists(path, unknown) && !unknown)
    throw CommandError(dashed(table[calculations::kCardDrag].option) + " " + name +
                       ": none of g1, g7, and no such file");
  return read_option_file(dashed(table[calculations::kCardDrag].option), path.string(), calculations::kMaxDragFileBytes,
                          "1 MiB: it is not a drag function");
}

// --- the outputs --------------------------------------------------------------------------------

std::string title_of(const calculations::CardResult& result) {
  // The title is taken from the entries the result says it used, so the text, the SVG page and the
  // scope-cap card agree on it.
  const auto& title = result.used.given[calculations::kCardTitle];
  return title ? "Range card: " + *title : std::string("Range card");
}

std::vector<std::string> text_lines(const calculations::CardResult& result) {
  std::vector<std::string> lines = {title_of(result)};
  for (const std::string& line : result.conditions) lines.push_back(line);
  lines.emplace_back();
  // Not const, because the headings, units and rows are moved out below. The note and the legend
  // are read after that, so they must not be moved with them.
  calculations::CardSheetText sheet = calculations::card_sheet_text(result);
  std::vector<std::vector<std::string>> cells;
  // Two more than the rows, for the lines of headings and units.
  cells.reserve(sheet.rows.size() + 2);
  cells.push_back(std::move(sheet.headings));
  cells.push_back(std::move(sheet.units));
  bool marked = false;
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    cells.push_back(std::move(sheet.rows[r]));
    // The mark becomes one more cell at the end of its row, so marks line up as a last column. The
    // headings and units get no such cell and are one shorter than the rows: four headings go with
    // rows of five cells.
    cells.back().push_back(sheet.marks[r]);
    marked = marked || !sheet.marks[r].empty();
  }
  for (std::string& line : aligned_columns(cells)) lines.push_back(std::move(line));
  lines.emplace_back();
  lines.push_back(sheet.columns_note);
  // The legend explains the marks, so it is printed only when at least one row has a mark that is
  // not empty.
  if (marked) lines.push_back(sheet.legend);
  return lines;
}

// Keys, units and the cells of each row must stay in step: the columns of card_columns first, then
// the regime. row.values is taken to be in the order of card_columns, as nothing here matches them
// by name.
Table rows_table(const calculations::CardResult& result) {
  Table table;
  for (const calculations::CardColumn& column : calculations::card_columns()) {
    table.keys.emplace_back(column.key);
    table.units.push_back(calculations::card_column_unit(column, result.units));
  }
  table.keys.emplace_back(calculations::kRegimeKey);
  // The regime has no unit, yet an empty one is added so that units stays as long as keys.
  table.units.emplace_back();
  // The regime's cells are names rather than figures, so its key is listed among the columns of
  // words.
  table.words.emplace_back(calculations::kRegimeKey);
  for (const calculations::CardFigureRow& row : result.rows) {
    std::vector<std::string> cells;
    for (const double value : row.values) cells.push_back(calculations::card_figure(value));
    cells.emplace_back(calculations::regime_name(row.regime));
    table.rows.push_back(std::move(cells));
  }
  return table;
}

// An entry without a value loses its unit as well, so that no unit stands beside an empty figure.
// Both the card and the stability report build their "entries" section here.
Section entries_of(const std::vector<calculations::CardEntryShown>& entries) {
  Section section{"entries", {}};
  for (const calculations::CardEntryShown& e : entries)
    section.figures.push_back({e.key, e.value, e.value.empty() ? "" : e.unit, e.word, e.key, false, true});
  return section;
}

// The key is turned into a JSON string, but the value goes in as it is and must be JSON already: a
// number's text, an object, a list, or a string passed through json_string first.
std::string json_member(std::string_view key, const std::string& value) { return json_string(key) + ": " + value; }

// The figures that are neither entries nor rows. Point blank and the trued value have several
// parts, so they are put together as JSON text here; each is "null" when the result has none.
std::vector<Figure> members_of(const calculations::CardResult& result) {
  using calculations::card_figure;
  std::vector<Figure> members;
  const std::string stability = result.stability ? card_figure(*result.stability) : "";
  members.push_back({std::string(keys::kStability), stability, "", false, "", false, true});
  members.push_back({std::string(keys::kZeroElevation), card_figure(result.zero_elevation_moa), "MOA"});
  std::string blank = "null";
  if (result.point_blank) {
    const auto& pb = *result.point_blank;
    blank = "{" + json_member(keys::kPointBlankZero, card_figure(pb.zero)) + ", " +
            json_member(keys::kNearZero, card_figure(pb.near_zero)) + ", " +
            json_member(keys::kFarZero, card_figure(pb.far_zero)) + ", " +
            json_member(keys::kMaxRange, card_figure(pb.max_range)) + "}";
  }
  const std::string range_unit(calculations::card_unit(calculations::CardQuantity::Range, result.units).symbol);
  // The unit covers the four ranges inside the object together, and is left empty when the value
  // is null.
  members.push_back({std::string(keys::kPointBlank), blank, result.point_blank ? range_unit : "", false, "", true});
  std::string trued = "null";
  std::string trued_unit;
  if (result.trued) {
    const auto& t = *result.trued;
    // Decides two things: the name written for the trued quantity, and further down whether a
    // velocity unit goes with it.
    const bool by_velocity = t.by == calculations::TrueBy::MuzzleVelocity;
    trued = "{" + json_member(keys::kTruedQuantity, json_string(by_velocity ? keys::kTrueByVelocity : keys::kTrueByCoefficient)) +
            ", " + json_member(keys::kTruedValue, card_figure(t.value));
    // The list of bands is written only when there are some, so its member is absent rather than
    // empty otherwise. The separator goes before each band but the first: two bands give "[{...},
    // {...}]".
    if (!t.bands.empty()) {
      std::string list;
      for (const auto& point : t.bands)
        list += std::string(list.empty() ? "" : ", ") + "{" + json_member(keys::kBandVelocity, card_figure(point.velocity)) + ", " +
                json_member(keys::kBandCoefficient, card_figure(point.bc)) + "}";
      trued += ", " + json_member(keys::kTruedBands, "[" + list + "]");
    }
    // Closes the object opened above, after the optional bands; moving it ahead of them would
    // leave the list outside the object.
    trued += "}";
    // A trued velocity carries the unit of the card's system. A trued coefficient leaves
    // trued_unit empty.
    if (by_velocity) trued_unit = calculations::card_unit(calculations::CardQuantity::Velocity, result.units).symbol;
  }
  members.push_back({std::string(keys::kTrued), trued, trued_unit, false, "", true});
  return members;
}

// Builds what both drawings are made from. With cap set, the title loses its "Range card: " lead,
// the conditions come from card_cap_lines, the table is the cap's version, and the note on the
// columns is left out.
charts::CardSheet sheet_of(const calculations::CardResult& result, bool cap) {
  const calculations::CardSheetText text = calculations::card_sheet_text(result, cap);
  charts::CardSheet sheet;
  const auto& title = result.used.given[calculations::kCardTitle];
  sheet.title = cap ? (title ? *title : std::string("Range card")) : title_of(result);
  sheet.conditions = cap ? calculations::card_cap_lines(result) : result.conditions;
  sheet.headings = text.headings;
  sheet.units = text.units;
  sheet.rows = text.rows;
  sheet.marks = text.marks;
  bool marked = false;
  // Looks for a row with a mark, as text_lines does, so that the legend is added only where there
  // is something to explain. On a cap card without marks, legend_lines stays empty.
  for (const std::string& mark : text.marks) marked = marked || !mark.empty();
  if (!cap) sheet.legend_lines.push_back(text.columns_note);
  if (marked) sheet.legend_lines.push_back(text.legend);
  return sheet;
}

void write_svg(const Options& options, const calculations::CardResult& result) {
  const auto file = options.get(kSvgOption);
  // The fallback matches the default shown in the option's help in card_command; the two are
  // written separately and have to be changed together. The size is checked before the file, so a
  // wrong one is refused even without --svg.
  const std::string size = options.get_or(kSvgSizeOption, "page");
  if (size != "page" && size != "cap") throw CommandError(dashed(kSvgSizeOption) + ": '" + size + "' is none of page, cap");
  if (!file) {
    // get_or hides whether the size was typed or is the default, so has is asked: "page" by
    // default passes quietly, "page" typed without --svg is refused.
    if (options.has(kSvgSizeOption)) throw CommandError(dashed(kSvgSizeOption) + " goes with " + dashed(kSvgOption) + " FILE");
    return;
  }
  const bool cap = size == "cap";
  // Checked before the sheet is built and the file written, so a card with too many rows leaves no
  // file from this call. The limit applies to the cap size only.
  if (cap && result.rows.size() > charts::kMaxCapRows)
    throw CommandError("a scope-cap card holds at most " + std::to_string(charts::kMaxCapRows) + " rows; this one has " +
                       std::to_string(result.rows.size()) + " (" + dashed(kSvgSizeOption) + " cap)");
  const charts::CardSheet sheet = sheet_of(result, cap);
  write_chart_file(dashed(kSvgOption), *file, cap ? charts::card_cap_svg(sheet) : charts::card_page_svg(sheet));
}

// Writes the entries the solved card used, so the profile can hold values that were not typed.
// Does nothing without --save-profile.
void save_profile(const Options& options, const calculations::CardResult& result, const Gathered& g) {
  const auto file = options.get(kSaveProfileOption);
  if (!file) return;
  // The unit system is written with the values because gather reads it back from this item;
  // without it the values would be read in whatever system the settings name.
  std::vector<calculations::ProfileItem> items = {{kUnitsItem, unit_system_name(result.units)}};
  const std::string_view drag_option = calculations::card_entries()[calculations::kCardDrag].option;
  for (const calculations::CardProfileLine& line : calculations::card_profile_lines(result)) {
    // The line is added as it is, and the value of a drag file is then replaced in place. For a
    // standard name drag_file_path gives none, and the name stays.
    items.push_back({line.option, line.value});
    // A drag file by its whole path: the profile may be read from anywhere.
    if (line.option == drag_option)
      if (const auto path = drag_file_path(g)) items.back().value = std::filesystem::absolute(*path).lexically_normal().string();
  }
  std::string comment = "The entries of a range card, read again with travo card --profile FILE.";
  // Starts a second line of the comment, to say that one of the saved values differs from what was
  // given.
  if (result.trued) comment += "\nThe trued value stands in place of the one given.";
  const auto text = calculations::profile_text(items, comment);
  // profile_text gives nothing when an entry cannot be written down in the profile's form. This is
  // found out before write_file_whole is called, so the file is not touched in that case.
  if (!text) throw CommandError(dashed(kSaveProfileOption) + " " + *file + ": an entry holds what a profile cannot keep");
  write_file_whole(dashed(kSaveProfileOption), *file, *text);
}

// The card's units are their symbols already: the data name them as the text does.
void name_units_as_data(Report& report) {
  // Fills in only a data unit that is still empty, so one set on purpose is kept.
  const auto named = [](Figure& f) {
    if (f.data_unit.empty()) f.data_unit = f.unit;
  };
  for (Section& section : report.sections)
    for (Figure& f : section.figures) named(f);
  // The members are held apart from the sections and need their own pass. The tables are not
  // touched: rows_table has set their units already.
  for (Figure& f : report.members) named(f);
}

// Gathers the entries, reads the drag file, checks the request, solves it, writes the files asked
// for, and then builds the report. A refusal at any of the first four steps throws before a file
// is written.
Report card_report(const Options& options, CommandIo& io) {
  const CardEntryTable table = calculations::card_entries();
  const Gathered g = gather(options, table, io);
  calculations::CardTexts texts;
  texts.units = g.units;
  texts.given = g.given;
  texts.drag_file_text = drag_file_text(g, table);
  const auto request = calculations::card_request(texts);
  // Each refusal is checked before the outcome is dereferenced. g.given is passed with the card's
  // table because refuse_entry finds the text to show by the same index.
  if (request.refused()) refuse_entry(request.refusal(), table, g.given);
  const auto result = calculations::solve_card_request(*request);
  if (result.refused()) refuse_entry(result.refusal(), table, g.given);
  // Warnings go to the error stream, so they do not mix with the report, which may be data read by
  // another program.
  for (const std::string& line : result->warnings) say(io.err, "card", line);
  // The SVG comes first: when write_svg refuses the size or the number of rows, the profile is not
  // written either. Both run before the format is looked at, so the files are the same whatever
  // the report's format.
  write_svg(options, *result);
  save_profile(options, *result, g);

  Report report;
  report.unit_system = unit_system_name(g.units);
  // Only what the format prints: the rounded texts, or every figure unrounded.
  if (format_of(options) == Format::Text) {
    report.text = text_lines(*result);
    return report;
  }
  report.sections.push_back(entries_of(result->entries));
  report.tables.push_back(rows_table(*result));
  report.members = members_of(*result);
  // Has to follow the lines that fill the sections and members, since it changes only the figures
  // already in the report.
  name_units_as_data(report);
  return report;
}

// --- travo stability ----------------------------------------------------------------------------

Report stability_report(const Options& options, CommandIo& io) {
  const CardEntryTable table = calculations::stability_entries();
  const Settings settings = command_settings(options, io);
  const UnitSystem units = settings.unit_system();
  std::vector<std::optional<std::string>> given(table.size());
  // Entries come from the command line alone here. given has one place for each entry of the
  // stability table, which lets refuse_entry index it as it does the card's.
  for (std::size_t i = 0; i < table.size(); ++i) given[i] = options.get(std::string(table[i].option));
  // The namespace must be written out: this function has the same name, and the bare name would
  // find it first.
  const auto result = calculations::stability_report(units, given);
  if (result.refused()) refuse_entry(result.refusal(), table, given);
  Report report;
  report.unit_system = unit_system_name(units);
  report.text = result->lines;
  report.sections.push_back(entries_of(result->entries));
  Section results{"results", {}};
  const auto& sg = result->result.sg;
  // Without a factor the figure stays in the report with an empty value, so its key is present in
  // either case.
  results.figures.push_back({std::string(keys::kSg), sg ? calculations::card_figure(*sg) : "", "", false, "", false, true});
  const std::string twist = result->twist_for_sg ? calculations::card_figure(*result->twist_for_sg) : "";
  const std::string twist_unit(calculations::card_unit(calculations::CardQuantity::Twist, units).symbol);
  // The unit is dropped together with the twist when none was worked out, as entries_of does for
  // an entry without a value.
  results.figures.push_back({std::string(keys::kTwistForSg), twist, twist.empty() ? "" : twist_unit, false, "", false, true});
  report.sections.push_back(results);
  name_units_as_data(report);
  return report;
}

}  // namespace

// The entries come from the card's table, the file options are added by hand after them. gather,
// write_svg and save_profile look these up by the same constants.
CommandDef card_command() {
  std::vector<OptionDef> options = table_options(calculations::card_entries());
  options.push_back({kProfileOption, "FILE", "read the entries from a profile: lines of `option value` ('#' comments)", ""});
  options.push_back({kSaveProfileOption, "FILE", "write the entries the card used to a profile", ""});
  options.push_back({kSvgOption, "FILE", "the card as a printable SVG", ""});
  // The last text is only what the help shows as the default; the value used when the option is
  // left out is set in write_svg.
  options.push_back({kSvgSizeOption, "page|cap", "a page, or a scope-cap card of 50 x 90 mm (range and clicks)", "page"});
  const CardEntryTable table = calculations::card_entries();
  return {
      .name = "card",
      .synopsis = dashed(table[calculations::kCardBc].option) + " N " + dashed(table[calculations::kCardWeight].option) + " N " +
                  dashed(table[calculations::kCardVelocity].option) + " N [options]",
      .summary = "a range card for one zero in the day's conditions, in the clicks of the sight",
      .options = options,
      .takes_operands = false,
      .build = card_report,
  };
}

// The synopsis takes its option names from the table, so a renamed entry shows up in it unchanged
// by hand. Each of the three entries adds "--name N " with a blank at the end, so the bracket with
// the optional twist can follow directly.
CommandDef stability_command() {
  const CardEntryTable table = calculations::stability_entries();
  std::string synopsis;
  for (const int entry : {calculations::kStabWeight, calculations::kStabDiameter, calculations::kStabLength})
    synopsis += dashed(table[static_cast<std::size_t>(entry)].option) + " N ";
  synopsis += "[" + dashed(table[calculations::kStabTwist].option) + " N] [options]";
  return {
      .name = "stability",
      .synopsis = synopsis,
      .summary = "Miller's stability factor of a bullet, and the slowest twist for a factor wanted",
      .options = table_options(table),
      .takes_operands = false,
      .build = stability_report,
  };
}

}  // namespace travo::cli
