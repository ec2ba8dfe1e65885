#include "engines/misc/barrel_temperature.h"

namespace travo::misc {
namespace {

// The temperature coefficients hold at this velocity (ft/s); the change scales with Vi.
constexpr float kReferenceVelocity = 2700.0f;
constexpr float kFeetPerSecondPerInch = 25.0f;

}  // namespace

double new_velocity(float initial_temperature, float new_temperature, float initial_barrel, float new_barrel,
                    float initial_velocity, float temperature_coefficient) {
  const double temperature_term = (double(new_temperature) - initial_temperature) * initial_velocity *
                                  temperature_coefficient / double(kReferenceVelocity);
  const double barrel_term = (double(initial_barrel) - new_barrel) * double(kFeetPerSecondPerInch);
  return temperature_term - barrel_term + initial_velocity;
}

}  // namespace travo::misc
