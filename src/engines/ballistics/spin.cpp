#include "engines/ballistics/spin.h"

#include <cmath>

namespace travo::ballistics {
namespace {

// The corrections of the stability factor for a velocity other than 2800 ft/s and for air other
// than 59 F and 29.92 inHg.
double condition_factor(const SpinConditions& c) {
  return std::cbrt(c.velocity_fps / 2800.0) * (c.temperature_f + 460.0) / (59.0 + 460.0) * 29.92 /
         c.pressure_inhg;
}

// 30 m / (d^3 l (1 + l^2)): the stability factor times the square of the twist in calibres.
double stability_times_twist_squared(const SpinningBullet& b) {
  const double l = b.length_in / b.diameter_in;
  return 30.0 * b.weight_gr / (b.diameter_in * b.diameter_in * b.diameter_in * l * (1.0 + l * l));
}

}  // namespace

double miller_stability(const SpinningBullet& bullet, double twist_in,
                        const SpinConditions& conditions) {
  const double t = std::fabs(twist_in) / bullet.diameter_in;
  return stability_times_twist_squared(bullet) / (t * t) * condition_factor(conditions);
}

double miller_twist_for_stability(const SpinningBullet& bullet, double sg,
                                  const SpinConditions& conditions) {
  const double calibres =
      std::sqrt(stability_times_twist_squared(bullet) * condition_factor(conditions) / sg);
  return calibres * bullet.diameter_in;
}

double spin_drift_in(double sg, double time_s, double twist_in) {
  const double drift = 1.25 * (sg + 1.2) * std::pow(time_s, 1.83);
  return twist_in < 0.0 ? -drift : drift;
}

}  // namespace travo::ballistics
