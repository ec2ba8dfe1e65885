// The calculations of the Misc. and Balls menus as commands: each takes the entries of its
// screen and prints what the screen shows once they are all entered.
#include "calculations/ballistics/bullet_path.h"
#include "calculations/misc/atmospheric_correction.h"
#include "calculations/misc/convert_count.h"
#include "calculations/misc/energy.h"
#include "calculations/misc/lead_ball.h"
#include "calculations/misc/twist.h"
#include "calculations/misc/velocity_barrel_temperature.h"
#include "cli/commands.h"
#include "cli/entry_options.h"

namespace travo::cli {
namespace {

using calculations::EntryTable;
using calculations::EntryTexts;
using calculations::ResultDef;

// The report of a calculation: its entries as given, its results as the screen shows them.
struct MiscReport {
  Report report;
  Section entries{"entries", {}};
  Section results{"results", {}};
  UnitSystem units;

  explicit MiscReport(const Settings& settings) : units(settings.unit_system()) {
    report.unit_system = unit_system_name(settings);
  }
  void entry(const EntryDef& def, std::string_view text) { entries.figures.push_back(entry_figure(def, text, units)); }
  // Every entry of the table read and recorded, in its order.
  EntryTexts read_all(const Options& o, EntryTable table, const Settings& settings) {
    EntryTexts texts = entry_texts(o, table, settings);
    entries = entries_section(table, texts, units);
    return texts;
  }
  void result(const ResultDef& def, const calculations::ShownFigure& shown) {
    Figure figure{std::string(def.key), data_value(shown.figure), calculations::result_unit_name(def, units), false,
                  trim(def.label)};
    figure.data_unit = calculations::result_symbol(def, units);
    results.figures.push_back(std::move(figure));
  }
  Report done() {
    report.sections = {entries, results};
    report.text = figure_lines(report.sections);
    return report;
  }
};

bool given(const Options& o, const EntryDef& entry) { return o.has(std::string(entry.option)); }

// --- twist ------------------------------------------------------------------------------------

Report twist_report(const Options& o, CommandIo& io) {
  const Settings s = command_settings(o, io);
  const EntryTable table = calculations::twist_entries();
  MiscReport r(s);
  const EntryTexts texts = r.read_all(o, table, s);
  const calculations::TwistEntries e = calculations::twist_values(s.unit_system(), texts);
  if (const auto why = calculations::check_twist_length(e)) refuse(*why, table, texts);
  r.result(calculations::kTwistResult, *calculations::slowest_recommended_twist(e));
  return r.done();
}

// --- energy -----------------------------------------------------------------------------------

Report energy_report(const Options& o, CommandIo& io) {
  using namespace calculations;
  const Settings s = command_settings(o, io);
  const EntryTable table = energy_entries();
  MiscReport r(s);
  EntryTexts texts(table.size());
  const auto read = [&](EnergyEntry entry) {
    texts[entry] = entry_text(o, table, entry, s);
    r.entry(table[entry], texts[entry]);
    if (const auto why = check_energy_entry(entry, texts[entry])) refuse(*why, table, texts);
  };
  read(kEnergyWeight);
  read(kEnergyVelocity);
  // Recoil needs both the powder and the gun; rotation both the diameter and the twist.
  const bool recoil = given(o, table[kEnergyPowder]) || given(o, table[kEnergyGun]);
  const bool rotation = given(o, table[kEnergyDiameter]) || given(o, table[kEnergyTwist]);
  if (recoil) {
    read(kEnergyPowder);
    read(kEnergyGun);
  }
  if (rotation) {
    read(kEnergyDiameter);
    read(kEnergyTwist);
  }
  const EnergyEntries e = energy_values(s.unit_system(), texts);
  r.result(kBulletEnergyResult, bullet_energy(e));
  if (recoil)
    if (const auto figure = recoil_energy(e)) r.result(kRecoilEnergyResult, *figure);
  if (rotation) {
    const auto figure = rotational_energy(e);
    if (figure.refused()) refuse(figure.refusal(), table, texts);
    r.result(kRotationalEnergyResult, *figure);
  }
  return r.done();
}

// --- atmospheric correction -------------------------------------------------------------------

Report atmos_report(const Options& o, CommandIo& io) {
  using namespace calculations;
  const Settings s = command_settings(o, io);
  const UnitSystem units = s.unit_system();
  const EntryTable table = atmos_entries();
  MiscReport r(s);
  EntryTexts texts(table.size());
  texts[kAtmosAltitude] = entry_text(o, table, kAtmosAltitude, s);
  const float altitude = entry_value(texts[kAtmosAltitude]);
  if (const auto why = check_altitude(units, altitude)) refuse(*why, table, texts);
  // The standard temperature as its window offers it: what Enter stores.
  texts[kAtmosTemperature] = given(o, table[kAtmosTemperature])
                                 ? entry_text(o, table, kAtmosTemperature, s)
                                 : atmos_window_text(offered_temperature(units, altitude));
  // The pressure at sea level, or the one read at the altitude: one of the two.
  const bool at_station = given(o, table[kAtmosStationPressure]);
  if (at_station && given(o, table[kAtmosPressure]))
    throw CommandError(option_name(table[kAtmosPressure]) + " and " + option_name(table[kAtmosStationPressure]) +
                       " are two ways to give the pressure: give one");
  const AtmosEntry pressure = at_station ? kAtmosStationPressure : kAtmosPressure;
  texts[pressure] = entry_text(o, table, pressure, s);
  for (const AtmosEntry entry : {kAtmosAltitude, kAtmosTemperature, pressure}) r.entry(table[entry], texts[entry]);
  const auto factor = atmospheric_correction(
      {units, altitude, entry_value(texts[kAtmosTemperature]), entry_value(texts[pressure]), at_station});
  if (factor.refused()) refuse(factor.refusal(), table, texts);
  r.result(kAtmosResult, factor->line);
  return r.done();
}

// --- velocity with barrel length and powder temperature ---------------------------------------

Report barrel_report(const Options& o, CommandIo& io) {
  const Settings s = command_settings(o, io);
  const EntryTable table = calculations::velocity_barrel_temperature_entries();
  MiscReport r(s);
  const EntryTexts texts = r.read_all(o, table, s);
  r.result(calculations::kNewVelocityResult,
           calculations::new_velocity(calculations::velocity_barrel_temperature_values(s.unit_system(), texts)));
  return r.done();
}

// --- octal count ------------------------------------------------------------------------------

Report count_report(const Options& o, CommandIo& io) {
  using namespace calculations;
  const Settings s = command_settings(o, io);
  const EntryTable table = count_entries();
  EntryTexts texts = entry_texts(o, table, s);
  // A clock of 0 is taken as the 400 kHz the screen puts in its window.
  if (clock_takes_default(entry_value(texts[kCountClock]))) texts[kCountClock] = kDefaultClockText;
  MiscReport r(s);
  r.entries = entries_section(table, texts, r.units);
  const auto converted = convert_count({s.unit_system(), entry_value(texts[kCountClock]),
                                        entry_value(texts[kCountSpacing]), texts[kCountOctal]});
  if (converted.refused()) refuse(converted.refusal(), table, texts);
  r.result(kCountDecimalResult, converted->decimal);
  r.result(kCountVelocityResult, converted->velocity);
  return r.done();
}

// --- lead balls -------------------------------------------------------------------------------

// "give one of --grams, --grains, ..."
std::string one_of(EntryTable table) {
  std::string text = "give one of ";
  for (std::size_t i = 0; i < table.size(); ++i) text += (i ? ", " : "") + option_name(table[i]);
  return text;
}

Report ball_report(const Options& o, CommandIo& io) {
  const Settings s = command_settings(o, io);
  io.units_note.clear();  // nothing of a ball depends on the unit system
  const EntryTable table = calculations::lead_ball_entries();
  MiscReport r(s);
  int known = calculations::kNoEntry;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!given(o, table[i])) continue;
    if (known != calculations::kNoEntry) throw CommandError(one_of(table));
    known = static_cast<int>(i);
  }
  if (known == calculations::kNoEntry) throw CommandError(one_of(table));
  const std::string text = entry_text(o, table, known, s);
  r.entry(table[static_cast<std::size_t>(known)], text);
  const auto ball = calculations::lead_ball({known, entry_value(text)});
  if (ball.refused()) refuse(ball.refusal(), table, text);
  for (std::size_t i = 0; i < ball->size(); ++i) r.result(calculations::kBallResults[i], (*ball)[i]);
  return r.done();
}

CommandDef misc_command(std::string name, std::string synopsis, std::string summary, EntryTable table,
                        std::function<Report(const Options&, CommandIo&)> build) {
  return {std::move(name), std::move(synopsis), std::move(summary), entry_options(table), false, std::move(build)};
}

CommandDef atmos_command() {
  using namespace calculations;
  const EntryTable atmos = atmos_entries();
  return misc_command("atmos",
                      "[" + options_synopsis(atmos.first(kAtmosPressure)) + "] [" + options_synopsis(atmos.subspan(kAtmosPressure, 1)) +
                          " | " + options_synopsis(atmos.subspan(kAtmosStationPressure)) + "] [options]",
                      "the atmospheric correction factor (Atmos. Corr.); give it to path as " +
                          option_name(bullet_path_entries()[kPathFactor]),
                      atmos, atmos_report);
}

CommandDef energy_command() {
  using namespace calculations;
  const EntryTable energy = energy_entries();
  return misc_command("energy",
                      options_synopsis(energy.subspan(kEnergyWeight, 2)) + " [" + options_synopsis(energy.subspan(kEnergyPowder, 2)) +
                          "] [" + options_synopsis(energy.subspan(kEnergyDiameter, 2)) + "] [options]",
                      "bullet energy, free recoil energy and rotational energy (Energy)", energy, energy_report);
}

CommandDef twist_command() {
  const EntryTable twist = calculations::twist_entries();
  return misc_command("twist", required_options(twist) + " [options]", "the slowest twist that stabilises a bullet (Twist)", twist,
                      twist_report);
}

CommandDef barrel_command() {
  const EntryTable barrel = calculations::velocity_barrel_temperature_entries();
  return misc_command("barrel", required_options(barrel) + " [options]",
                      "the velocity after a change of powder temperature and barrel length (Vel/Brl/Temp)", barrel, barrel_report);
}

CommandDef count_command() {
  const EntryTable count = calculations::count_entries();
  return misc_command("count", required_options(count) + " [" + options_synopsis(count.first(1)) + "] [options]",
                      "the velocity from a chronograph's octal count (Convert Count)", count, count_report);
}

CommandDef ball_command() {
  const EntryTable ball = calculations::lead_ball_entries();
  std::string balls;
  for (const EntryDef& entry : ball) balls += (balls.empty() ? "" : " | ") + option_name(entry) + " N";
  return misc_command("ball", balls + " [options]", "weights, diameters and gauge of a lead ball from any one of them (Balls)", ball, ball_report);
}

}  // namespace

std::vector<CommandMaker> misc_command_makers() {
  return {{"atmos", atmos_command}, {"energy", energy_command}, {"twist", twist_command},
          {"barrel", barrel_command}, {"count", count_command},   {"ball", ball_command}};
}

}  // namespace travo::cli
