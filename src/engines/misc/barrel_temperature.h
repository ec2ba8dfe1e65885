#pragma once
// Muzzle velocity of a known load after a change of powder temperature and barrel length.
// Single precision inputs, the formula evaluated in double; the result is left in double for the
// caller to round to single once it stands in the unit it is shown in.

namespace travo::misc {

// The velocity changes by this much per degree of powder temperature, at 2700 ft/s.
constexpr float kVelocityChangePerFahrenheit = 1.65f;
constexpr float kVelocityChangePerCelsius = 3.0f;

// (Tn - Ti) Vi kT / 2700 - (Bi - Bn) 25 + Vi, in that order: temperatures in the degrees kT is
// given per, barrel lengths in inches, velocities in ft/s.
double new_velocity(float initial_temperature, float new_temperature, float initial_barrel, float new_barrel,
                    float initial_velocity, float temperature_coefficient);

}  // namespace travo::misc
