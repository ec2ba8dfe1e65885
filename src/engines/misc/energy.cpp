#include "engines/misc/energy.h"

namespace travo::misc {
namespace {


constexpr float kPowderSpeedRatio = 1.7f;

double converted(double foot_pounds, EnergyUnit unit) {
  return unit == EnergyUnit::Joules ? foot_pounds / double(kFootPoundsPerJoule) : foot_pounds;
}

}  // namespace

EnergyUnit energy_unit(UnitSet units) {
  return units == UnitSet::Metric ? EnergyUnit::Joules : EnergyUnit::FootPounds;
}

float bullet_energy(float weight, float velocity, EnergyUnit unit) {
  const double v = velocity;
  return static_cast<float>(converted(v * v * 1e-8 * weight * 222.0, unit));
}

float recoil_energy(float weight, float velocity, float powder_weight, float gun_weight,
                    EnergyUnit unit) {
  const double momentum = double(weight) * velocity + double(kPowderSpeedRatio) * velocity * powder_weight;
  return static_cast<float>(converted(momentum * momentum * 1e-10 * double(3.17f), unit) / gun_weight);
}

float rotational_energy(float weight, float velocity, float diameter, float twist,
                        EnergyUnit unit) {
  const double spin = double(velocity) * diameter / twist;
  return static_cast<float>(converted(spin * spin * 1e-5 * weight * double(1.096f), unit));
}

}  // namespace travo::misc
