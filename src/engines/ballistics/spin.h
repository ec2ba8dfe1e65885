#pragma once
// A spinning bullet: Miller's gyroscopic stability factor, and the drift its spin gives it.
// Working units: grains, inches, ft/s, degrees Fahrenheit, inches of mercury, seconds.

namespace travo::ballistics {

struct SpinningBullet {
  double weight_gr = 0.0;
  double diameter_in = 0.0;
  double length_in = 0.0;
};

// Where and how fast the bullet spins from: its muzzle velocity and the air it is fired into.
struct SpinConditions {
  double velocity_fps = 2800.0;
  double temperature_f = 59.0;
  double pressure_inhg = 29.92;
};

// Miller's stability factor for a twist of so many inches per turn (its sign, the hand, is not
// looked at): SG = 30 m / (t^2 d^3 l (1 + l^2)) with t and l the twist and the length in calibres,
// times (V / 2800)^(1/3) for the velocity and (T + 460) / 519 x 29.92 / P for the air.
double miller_stability(const SpinningBullet& bullet, double twist_in,
                        const SpinConditions& conditions);

// The slowest twist (inches per turn, positive) that still gives the stability factor sg.
double miller_twist_for_stability(const SpinningBullet& bullet, double sg,
                                  const SpinConditions& conditions);

// The drift of spin after a time of flight: 1.25 (SG + 1.2) t^1.83 inches, to the right for a
// right-hand twist (positive twist), to the left for a left-hand one (negative).
double spin_drift_in(double sg, double time_s, double twist_in);

}  // namespace travo::ballistics
