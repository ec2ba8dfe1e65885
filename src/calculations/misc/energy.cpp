#include "calculations/misc/energy.h"

#include "codepage/text.h"
#include "engines/misc/energy.h"
#include "numbers/number_text.h"

namespace travo::calculations {
namespace {

constexpr int kResultCol = 65;

constexpr EntryDef kEntries[] = {
    {.option = "weight", .key = "weight", .label = "Bullet Weight", .help = "bullet weight",
     .quantity = Quantity::BulletWeight, .width = 5, .zero_allowed = true},
    {.option = "velocity", .key = "velocity", .label = "Bullet Velocity", .help = "bullet velocity",
     .quantity = Quantity::EnergyVelocity, .width = 5, .zero_allowed = true},
    {.option = "powder-weight", .key = "powder_weight", .label = "Powder Weight", .help = "powder weight, for the recoil",
     .quantity = Quantity::PowderWeight, .width = 5, .zero_allowed = true},
    {.option = "gun-weight", .key = "gun_weight", .label = "Gun Weight", .help = "gun weight, for the recoil",
     .quantity = Quantity::GunWeight, .width = 5, .zero_allowed = true},
    {.option = "diameter", .key = "diameter", .label = "Bullet Diameter", .help = "bullet diameter, for the rotation",
     .quantity = Quantity::BulletDiameter, .width = 5, .zero_allowed = true},
    {.option = "twist", .key = "twist", .label = "Rate of Twist", .help = "rate of twist, for the rotation",
     .quantity = Quantity::TwistRate, .width = 5, .zero_allowed = true,
     .limit = {LimitKind::Above, misc::kTightestTwistForRotation}},
};

// The entries in U.S. units and the unit the energies are shown in.
struct WorkingEnergy {
  float w, v, pw, gw, d, tw;
  Unit unit;
};

float us_value(Quantity quantity, UnitSystem system, float entry) { return unit_of(quantity, system).to_us(entry); }

WorkingEnergy working(const EnergyEntries& e) {
  const UnitSystem u = e.units;
  return {us_value(Quantity::BulletWeight, u, e.weight),    us_value(Quantity::EnergyVelocity, u, e.velocity),
          us_value(Quantity::PowderWeight, u, e.powder_weight), us_value(Quantity::GunWeight, u, e.gun_weight),
          us_value(Quantity::BulletDiameter, u, e.diameter), us_value(Quantity::TwistRate, u, e.twist),
          unit_of(Quantity::EnergyResult, u)};
}

// Foot-pounds in the unit they are shown in, rounded to single.
float shown_energy(double foot_pounds, const Unit& unit) { return static_cast<float>(unit.from_us(foot_pounds)); }

}  // namespace

EntryTable energy_entries() { return kEntries; }

EnergyEntries energy_values(UnitSystem units, const EntryTexts& t) {
  const auto v = [&](EnergyEntry entry) { return entry < static_cast<int>(t.size()) ? entry_value(t[entry]) : 0.0f; };
  return {units, v(kEnergyWeight), v(kEnergyVelocity), v(kEnergyPowder), v(kEnergyGun), v(kEnergyDiameter), v(kEnergyTwist)};
}

std::optional<Refusal> check_energy_entry(int entry, std::string_view text) {
  const std::string trimmed = trim_text(text);
  if (!trimmed.empty() && text_to_number(trimmed) == 0) return Refusal{" An entry of 0 is refused ", entry, true};
  return std::nullopt;
}

ShownFigure bullet_energy(const EnergyEntries& entries) {
  const WorkingEnergy e = working(entries);
  return shown_figure(shown_energy(misc::bullet_energy(e.w, e.v), e.unit), "#####", kResultCol);
}

std::optional<ShownFigure> recoil_energy(const EnergyEntries& entries) {
  const WorkingEnergy e = working(entries);
  if (!(e.gw > 0)) return std::nullopt;
  return shown_figure(shown_energy(misc::recoil_energy(e.w, e.v, e.pw, e.gw), e.unit), "###.#", kResultCol);
}

Outcome<ShownFigure> rotational_energy(const EnergyEntries& entries) {
  const WorkingEnergy e = working(entries);
  const double tightest = kEntries[kEnergyTwist].limit.value;
  if (!(e.tw > tightest)) {
    return Refusal{" No rotational energy for a twist of " + figure_text(tightest) +
                       " " + unit_name(unit_of(Quantity::TwistRate, UnitSystem::Us)) + " or less ",
                   kEnergyTwist, true};
  }
  return shown_figure(shown_energy(misc::rotational_energy(e.w, e.v, e.d, e.tw), e.unit), "###.#", kResultCol);
}

}  // namespace travo::calculations
