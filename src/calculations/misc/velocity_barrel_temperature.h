#pragma once
// Vel/Brl/Temp.: the muzzle velocity of a known load after a change of powder temperature and
// barrel length. U.S.: °F, inches, f/s; miXed: °C, inches, f/s; Metric: °C, centimetres, m/s.
#include "calculations/entries.h"
#include "calculations/shown.h"
#include "numbers/units.h"

namespace travo::calculations {

// The entries in the screen's order, which is their table's.
enum VelocityBarrelTemperatureEntry {
  kBarrelInitialTemperature,
  kBarrelNewTemperature,
  kBarrelInitialLength,
  kBarrelNewLength,
  kBarrelInitialVelocity,
};
EntryTable velocity_barrel_temperature_entries();

inline constexpr ResultDef kNewVelocityResult{
    .key = "new_velocity", .label = "New Velocity", .quantity = Quantity::BarrelVelocity};

// The entries as typed, in the units of their unit system.
struct VelocityBarrelTemperatureEntries {
  UnitSystem units = UnitSystem::Us;
  float initial_temperature = 0.0f;
  float new_temperature = 0.0f;
  float initial_barrel = 0.0f;
  float new_barrel = 0.0f;
  float initial_velocity = 0.0f;
};

VelocityBarrelTemperatureEntries velocity_barrel_temperature_values(UnitSystem units, const EntryTexts& texts);

// The new velocity through " #####  ", from row 19, column 47. No entry is refused: an empty one
// counts as 0.
ShownFigure new_velocity(const VelocityBarrelTemperatureEntries& entries);

}  // namespace travo::calculations
