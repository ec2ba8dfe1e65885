#include "engines/misc/twist.h"

namespace travo::misc {
namespace {

constexpr float kInchesPerCentimetre = 0.3937f;
constexpr float kStabilityConstant = 150.0f;

}  // namespace

float twist_length_factor(UnitSet units) {
  return units == UnitSet::Metric ? kInchesPerCentimetre : 1.0f;
}

float slowest_twist(float diameter, float length) {
  return static_cast<float>(double(diameter) * diameter * double(kStabilityConstant) / length);
}

float shown_twist(float inches_per_turn, UnitSet units) {
  return static_cast<float>(double(inches_per_turn) / double(twist_length_factor(units)));
}

}  // namespace travo::misc
