#include "engines/misc/barrel_temperature.h"

namespace travo::misc {
namespace {

constexpr float kFahrenheitCoefficient = 1.65f;
constexpr float kCelsiusCoefficient = 3.0f;
constexpr float kFeetPerMetre = 3.2808f;

// The temperature coefficients hold at this velocity (ft/s); the change scales with Vi.
constexpr float kReferenceVelocity = 2700.0f;
constexpr float kFeetPerSecondPerInch = 25.0f;

}  // namespace

BarrelTemperatureUnits barrel_temperature_units(UnitSet units) {
  switch (units) {
    case UnitSet::Metric:
      return {kCelsiusCoefficient, kFeetPerMetre};
    case UnitSet::Mixed:
      return {kCelsiusCoefficient, 1.0f};
    case UnitSet::Us:
      break;
  }
  return {kFahrenheitCoefficient, 1.0f};
}

float new_velocity(float initial_temperature, float new_temperature, float initial_barrel,
                   float new_barrel, float initial_velocity, const BarrelTemperatureUnits& units) {
  const double temperature_term = (double(new_temperature) - initial_temperature) *
                                  initial_velocity * units.temperature_coefficient /
                                  double(kReferenceVelocity);
  const double barrel_term = (double(initial_barrel) - new_barrel) * double(kFeetPerSecondPerInch);
  return static_cast<float>((temperature_term - barrel_term + initial_velocity) /
                            units.velocity_factor);
}

}  // namespace travo::misc
