// travo bc: the three ballistic-coefficient calculations of the Coeff. menu.
#include "calculations/ballistics/bullet_shape.h"
#include "calculations/ballistics/compare_bullets.h"
#include "calculations/ballistics/velocity_drop.h"
#include "cli/commands.h"
#include "cli/entry_options.h"

namespace travo::cli {
namespace {

using calculations::EntryTable;
using calculations::EntryTexts;

// A boat-tail question as an option without a value.
OptionDef question_option(const EntryDef& question, std::string_view prefix) {
  return {std::string(question.option), "", std::string(prefix) + std::string(question.help), ""};
}

// The answer as given: the option present or not.
bool answer(const Options& o, const EntryDef& question, Section& section) {
  const bool yes = o.has(std::string(question.option));
  section.figures.push_back({std::string(question.key), yes ? "yes" : "no", "", true, std::string(question.label)});
  return yes;
}

// The entries from first on, count of them, as figures of the section.
void add_entries(EntryTable table, const EntryTexts& texts, std::size_t first, std::size_t count, UnitSystem units,
                 Section& section) {
  for (std::size_t i = first; i < first + count; ++i) section.figures.push_back(entry_figure(table[i], texts[i], units));
}

// The calculation's refusal, in the shape of every refusal; zeros are refused as each entry is
// read, as the windows refuse them.
calculations::ShownFigure accepted(const calculations::Outcome<calculations::ShownFigure>& outcome, EntryTable table,
                                   const EntryTexts& texts) {
  if (outcome.refused()) refuse(outcome.refusal(), table, texts);
  return *outcome;
}

calculations::ShownFigure from_drop(const Options& o, const Settings& settings, Section& section) {
  const EntryTable table = calculations::velocity_drop_entries();
  const UnitSystem units = settings.unit_system();
  const EntryTexts texts = entry_texts(o, table, settings);
  add_entries(table, texts, 0, table.size(), units, section);
  return accepted(calculations::velocity_drop(calculations::velocity_drop_values(units, texts)), table, texts);
}

calculations::ShownFigure from_bullets(const Options& o, const Settings& settings, Section& section) {
  using namespace calculations;
  const EntryTable table = compare_bullets_entries();
  const EntryTable questions = compare_bullets_questions();
  const UnitSystem units = settings.unit_system();
  const bool reference_tail = answer(o, questions[kReferenceBoatTail], section);
  const EntryTexts texts = entry_texts(o, table, settings);
  add_entries(table, texts, kReferenceWeight, kNewWeight - kReferenceWeight, units, section);
  const bool new_tail = answer(o, questions[kNewBoatTail], section);
  add_entries(table, texts, kNewWeight, table.size() - kNewWeight, units, section);
  return accepted(compare_bullets(compare_bullets_values(reference_tail, new_tail, texts)), table, texts);
}

calculations::ShownFigure from_shape(const Options& o, const Settings& settings, Section& section) {
  const EntryTable table = calculations::bullet_shape_entries();
  const UnitSystem units = settings.unit_system();
  const bool tail = answer(o, calculations::bullet_shape_question(), section);
  const EntryTexts texts = entry_texts(o, table, settings);
  add_entries(table, texts, 0, table.size(), units, section);
  return accepted(calculations::bullet_shape(calculations::bullet_shape_values(units, tail, texts)), table, texts);
}

Report bc_report(const Options& o, CommandIo& io) {
  const Settings settings = command_settings(o, io);
  const auto given = o.get("from");
  if (!given) throw CommandError("--from is missing: give --from drop, bullets or shape");
  const std::string& from = *given;
  Section entries{"entries", {}};
  calculations::ShownFigure bc;
  if (from == "drop") {
    bc = from_drop(o, settings, entries);
  } else if (from == "bullets") {
    bc = from_bullets(o, settings, entries);
  } else if (from == "shape") {
    bc = from_shape(o, settings, entries);
  } else {
    throw CommandError("--from: '" + from + "' is none of drop, bullets, shape");
  }
  const calculations::ResultDef& result = calculations::kCoefficientResult;
  Report report;
  report.unit_system = unit_system_name(settings);
  report.sections = {entries,
                     {"results", {{std::string(result.key), data_value(bc.figure), "", false, std::string(result.label)}}}};
  report.text = figure_lines(report.sections);
  return report;
}

// The options of the three calculations, each in its screen's order, its questions first.
std::vector<OptionDef> bc_options() {
  using namespace calculations;
  std::vector<OptionDef> options = {{"from", "drop|bullets|shape", "which of the three calculations", ""}};
  const auto add = [&](std::vector<OptionDef> more) { options.insert(options.end(), more.begin(), more.end()); };
  add(entry_options(velocity_drop_entries(), "drop: "));
  const EntryTable bullets = compare_bullets_entries();
  const EntryTable questions = compare_bullets_questions();
  options.push_back(question_option(questions[kReferenceBoatTail], "bullets: "));
  add(entry_options(bullets.first(kNewWeight), "bullets: "));
  options.push_back(question_option(questions[kNewBoatTail], "bullets: "));
  add(entry_options(bullets.subspan(kNewWeight), "bullets: "));
  options.push_back(question_option(bullet_shape_question(), "shape: "));
  add(entry_options(bullet_shape_entries(), "shape: "));
  return options;
}

}  // namespace

CommandDef bc_command() {
  return {
      .name = "bc",
      .synopsis = "--from drop|bullets|shape [entries] [options]",
      .summary = "a ballistic coefficient from a velocity drop, a known bullet, or the bullet's shape",
      .options = bc_options(),
      .takes_operands = false,
      .build = bc_report,
  };
}

}  // namespace travo::cli
