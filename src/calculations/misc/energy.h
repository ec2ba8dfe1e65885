#pragma once
// Energy: the bullet's kinetic energy, the gun's free recoil energy and the bullet's rotational
// energy, in foot-pounds, or in joules with Metric units (miXed computes and shows as U.S.).
#include <optional>
#include <string_view>

#include "calculations/entries.h"
#include "calculations/refusal.h"
#include "calculations/shown.h"
#include "numbers/units.h"

namespace travo::calculations {

// The entries in the screen's order, which is their table's: the bullet energy needs the first
// two, the recoil the powder and gun weights besides, the rotation the diameter and twist.
enum EnergyEntry { kEnergyWeight, kEnergyVelocity, kEnergyPowder, kEnergyGun, kEnergyDiameter, kEnergyTwist };
EntryTable energy_entries();

inline constexpr ResultDef kBulletEnergyResult{
    .key = "bullet_energy", .label = "Bullet Energy", .quantity = Quantity::EnergyResult};
inline constexpr ResultDef kRecoilEnergyResult{
    .key = "recoil_energy", .label = "Recoil Energy", .quantity = Quantity::EnergyResult};
inline constexpr ResultDef kRotationalEnergyResult{
    .key = "rotational_energy", .label = "Rotational Energy", .quantity = Quantity::EnergyResult};

// The entries as typed, in the units of their unit system (gr., f/s, gr., lb., in., i/t; or gm.,
// m/s, gm., kg., mm., c/t).
struct EnergyEntries {
  UnitSystem units = UnitSystem::Us;
  float weight = 0.0f;
  float velocity = 0.0f;
  float powder_weight = 0.0f;
  float gun_weight = 0.0f;
  float diameter = 0.0f;
  float twist = 0.0f;
};
// The values the texts stand for; an entry left out counts as 0.
EnergyEntries energy_values(UnitSystem units, const EntryTexts& texts);

// A window that is not blank but reads as 0 ("0", ".") is refused; the screen says nothing and
// shows the entry's previous text again.
std::optional<Refusal> check_energy_entry(int entry, std::string_view text);

// Each energy through its picture, written from column 65 of its result row.
ShownFigure bullet_energy(const EnergyEntries& entries);
// None for a gun weight of 0 or less.
std::optional<ShownFigure> recoil_energy(const EnergyEntries& entries);
// Refused for a twist of 3 inches per turn or less (7.62 cm with Metric units); the screen then
// leaves the line empty.
Outcome<ShownFigure> rotational_energy(const EnergyEntries& entries);

}  // namespace travo::calculations
