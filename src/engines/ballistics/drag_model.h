#pragma once
// The drag model shared by the trajectory engine and the coefficient from a velocity drop: four
// retardation zones whose distance and time integrals have closed forms. The decimal constants are
// single-precision values; k2, k3 and k4 are the quotients shown, kept in double precision.
#include <cmath>

namespace travo::ballistics::drag {

inline constexpr float kZone1Slope = 0.453f;     // a: zone 1 retardation (a v + b) / C
inline constexpr float kZone1Offset = -382.0f;   // b
inline constexpr double kZone2Coefficient = 23385.0 / 1e22;
inline constexpr double kZone3Coefficient = 59939.0 / 1e12;
inline constexpr double kZone4Coefficient = 74422.0 / 1e8;
inline constexpr float kZone2Exponent = 4.45f;
inline constexpr float kZone2TimeExponent = 5.45f;
inline constexpr float kZone4Exponent = 0.4f;
inline constexpr float kZone4TimeExponent = 0.6f;

// The zones' lower bounds (ft/s), and the velocity below which no zone reaches.
inline constexpr float kZone1Bottom = 1200.0f;
inline constexpr float kZone2Bottom = 1040.0f;
inline constexpr float kZone3Bottom = 840.0f;
inline constexpr float kVelocityFloor = 200.0f;

enum class Zone { One, Two, Three, Four };

// The zone a velocity lies in: each zone holds the velocities down to and including its bound.
constexpr Zone zone_of(double velocity) {
  if (velocity > kZone1Bottom) return Zone::One;
  if (velocity > kZone2Bottom) return Zone::Two;
  if (velocity > kZone3Bottom) return Zone::Three;
  return Zone::Four;
}

constexpr double lower_bound(Zone zone) {
  switch (zone) {
    case Zone::One: return kZone1Bottom;
    case Zone::Two: return kZone2Bottom;
    case Zone::Three: return kZone3Bottom;
    case Zone::Four: return kVelocityFloor;
  }
  return kVelocityFloor;
}

constexpr Zone next_zone(Zone zone) {
  switch (zone) {
    case Zone::One: return Zone::Two;
    case Zone::Two: return Zone::Three;
    default: return Zone::Four;
  }
}

// Zone 1's distance from v_hi down to v for the retardation (a v + b): in feet per unit of the
// coefficient when a and b are the model's own, in feet when they are divided by it.
inline double zone1_distance(double a, double b, double v_hi, double v) {
  return ((v_hi - v) - (b / a) * std::log((a * v_hi + b) / (a * v + b))) / a;
}

}  // namespace travo::ballistics::drag
