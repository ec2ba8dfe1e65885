#include "engines/misc/energy.h"

namespace travo::misc {
namespace {

constexpr float kPowderSpeedRatio = 1.7f;

}  // namespace

double bullet_energy(float weight, float velocity) {
  const double v = velocity;
  return v * v * 1e-8 * weight * 222.0;
}

double recoil_energy(float weight, float velocity, float powder_weight, float gun_weight) {
  const double momentum = double(weight) * velocity + double(kPowderSpeedRatio) * velocity * powder_weight;
  return momentum * momentum * 1e-10 * double(3.17f) / gun_weight;
}

double rotational_energy(float weight, float velocity, float diameter, float twist) {
  const double spin = double(velocity) * diameter / twist;
  return spin * spin * 1e-5 * weight * double(1.096f);
}

}  // namespace travo::misc
