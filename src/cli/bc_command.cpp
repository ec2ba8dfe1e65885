// travo bc: the three ballistic-coefficient calculations of the Coeff. menu.
#include <optional>

#include "calculations/ballistics/bullet_shape.h"
#include "calculations/ballistics/compare_bullets.h"
#include "calculations/ballistics/velocity_drop.h"
#include "cli/commands.h"

namespace travo::cli {
namespace {

// An entry window of a coefficient screen: what the option takes, its label and its unit.
struct Entry {
  EntryRule rule;
  std::string label;
  std::optional<Quantity> unit;
};
using Entries = std::vector<Entry>;

// Reads the entries in the screen's order; their figures go to the entries section.
std::vector<float> read(const Options& o, UnitSystem units, const Entries& entries, Section& section) {
  std::vector<float> values;
  for (const Entry& e : entries) {
    const std::string text = entry_text(o, e.rule);
    values.push_back(entry_value(text));
    const std::string unit = e.unit ? unit_name(unit_of(*e.unit, units)) : "";
    section.figures.push_back({e.rule.option, data_value(text), unit, false, e.label});
  }
  return values;
}

// A yes/no answer of a boat-tail question, given by an option without a value.
bool read_answer(const Options& o, const std::string& option, const std::string& label, Section& section) {
  const bool yes = o.has(option);
  section.figures.push_back({option, yes ? "yes" : "no", "", true, label});
  return yes;
}

// The calculation's refusal, with the option of the entry it belongs to (entries in the screen's
// order). Zeros are refused as each entry is read, as the windows refuse them.
calculations::ShownFigure accepted(const calculations::Outcome<calculations::ShownFigure>& outcome,
                                        const Entries& entries) {
  if (outcome.refused()) {
    const calculations::Refusal& why = outcome.refusal();
    refuse(why.message, "--" + entries[static_cast<std::size_t>(why.entry)].rule.option);
  }
  return *outcome;
}

std::string key_of(std::string option) {
  for (char& c : option)
    if (c == '-') c = '_';
  return option;
}

calculations::ShownFigure from_drop(const Options& o, const Settings& settings, Section& section) {
  const Entries entries = {
      {{"factor", calculations::factor_entry_text(settings.atmos_factor)}, "Atmospheric Correction", {}},
      {{"initial-velocity", ""}, "Initial Velocity", Quantity::Velocity},
      {{"final-velocity", ""}, "Final Velocity", Quantity::Velocity},
      {{"distance", ""}, "Distance", Quantity::DropDistance}};
  const UnitSystem units = settings.unit_system();
  const auto v = read(o, units, entries, section);
  return accepted(calculations::velocity_drop({units, v[0], v[1], v[2], v[3]}), entries);
}

calculations::ShownFigure from_bullets(const Options& o, const Settings& settings, Section& section) {
  const Entries reference = {
      {{"reference-weight", "", 5}, "Knownst B.C.: Weight", Quantity::ComparedWeight},
      {{"reference-diameter", "", 5}, "Knownst B.C.: Diameter", Quantity::ComparedDiameter},
      {{"reference-bc", "", 5}, "Knownst B.C.: Ball. Coeff.", {}}};
  const Entries fresh = {
      {{"new-weight", "", 5}, "Unbeknownst B.C.: Weight", Quantity::ComparedWeight},
      {{"new-diameter", "", 5}, "Unbeknownst B.C.: Diameter", Quantity::ComparedDiameter}};
  const UnitSystem units = settings.unit_system();
  const bool reference_tail = read_answer(o, "reference-boat-tail", "Knownst B.C.: Boat Tail?", section);
  const auto r = read(o, units, reference, section);
  const bool new_tail = read_answer(o, "new-boat-tail", "Unbeknownst B.C.: Boat Tail?", section);
  const auto n = read(o, units, fresh, section);
  Entries both = reference;
  both.insert(both.end(), fresh.begin(), fresh.end());
  return accepted(calculations::compare_bullets({reference_tail, r[0], r[1], r[2], new_tail, n[0], n[1]}), both);
}

calculations::ShownFigure from_shape(const Options& o, const Settings& settings, Section& section) {
  const Entries entries = {
      {{"weight", ""}, "Bullet Weight", Quantity::BulletWeight},
      {{"diameter", ""}, "Bullet Diameter", Quantity::ShapeLength},
      {{"head-length", ""}, "Head Length", Quantity::ShapeLength},
      {{"tip-diameter", ""}, "Tip Diameter", Quantity::ShapeLength}};
  const UnitSystem units = settings.unit_system();
  const bool tail = read_answer(o, "boat-tail", "Boat Tail?", section);
  const auto v = read(o, units, entries, section);
  return accepted(calculations::bullet_shape({units, tail, v[0], v[1], v[2], v[3]}), entries);
}

Report bc_report(const Options& o, CommandIo& io) {
  const Settings settings = command_settings(o, io.program_dir);
  const std::string from = o.get_or("from", "");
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
  for (Figure& figure : entries.figures) figure.key = key_of(figure.key);
  Report report;
  report.command = "bc";
  report.unit_system = unit_system_name(settings);
  report.sections = {entries, {"results", {{"ballistic_coefficient", data_value(bc.figure), "", false,
                                            "Ballistic Coefficient"}}}};
  report.text = figure_lines(report.sections);
  return report;
}

}  // namespace

CommandDef bc_command() {
  return {
      .name = "bc",
      .synopsis = "--from drop|bullets|shape [entries] [options]",
      .summary = "a ballistic coefficient from a velocity drop, a known bullet, or the bullet's shape",
      .options =
          {
              {"from", "drop|bullets|shape", "which of the three calculations", ""},
              {"factor", "N", "drop: atmospheric correction during the measurement", "the factor of TRAVO.INI"},
              {"initial-velocity", "N", "drop: the first velocity, f/s or m/s", ""},
              {"final-velocity", "N", "drop: the second velocity, below the first", ""},
              {"distance", "N", "drop: yds or mtr between the two", ""},
              {"reference-boat-tail", "", "bullets: the known bullet has a boat tail", ""},
              {"reference-weight", "N", "bullets: weight of the known bullet, gr. or gm.", ""},
              {"reference-diameter", "N", "bullets: its diameter, in. or mm.", ""},
              {"reference-bc", "N", "bullets: its ballistic coefficient", ""},
              {"new-boat-tail", "", "bullets: the new bullet has a boat tail", ""},
              {"new-weight", "N", "bullets: weight of the new bullet", ""},
              {"new-diameter", "N", "bullets: its diameter", ""},
              {"boat-tail", "", "shape: the bullet has a boat tail", ""},
              {"weight", "N", "shape: bullet weight, gr. or gm.", ""},
              {"diameter", "N", "shape: bullet diameter, in. or mm.", ""},
              {"head-length", "N", "shape: head length, in. or mm.", ""},
              {"tip-diameter", "N", "shape: tip diameter, in. or mm.", ""},
          },
      .takes_operands = false,
      .build = bc_report,
  };
}

}  // namespace travo::cli
