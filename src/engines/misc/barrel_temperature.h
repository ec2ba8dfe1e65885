#pragma once
// Muzzle velocity of a known load after a change of powder temperature and barrel length.
// Single precision: inputs and results are floats, the formula evaluated in double.
#include "engines/misc/unit_set.h"

namespace travo::misc {

// Per unit set: the temperature coefficient (1.65 per °F, 3 per °C, each at 2700 ft/s) and the
// factor from the shown velocity into ft/s, by which the new velocity is divided at the end.
// Metric: °C, m/s. Mixed: °C, ft/s. U.S.: °F, ft/s. (The entries are converted by the screen.)
struct BarrelTemperatureUnits {
  float temperature_coefficient = 1.65f;
  float velocity_factor = 1.0f;
};
BarrelTemperatureUnits barrel_temperature_units(UnitSet units);

// ((Tn - Ti) Vi kT / 2700 - (Bi - Bn) 25 + Vi) / velocity factor, in that order: temperatures
// in the shown unit, barrel lengths in inches, the initial velocity in ft/s; the new velocity
// comes back in the shown velocity unit.
float new_velocity(float initial_temperature, float new_temperature, float initial_barrel,
                   float new_barrel, float initial_velocity, const BarrelTemperatureUnits& units);

}  // namespace travo::misc
