#include "engines/misc/twist.h"

namespace travo::misc {
namespace {

constexpr float kStabilityConstant = 150.0f;

}  // namespace

float slowest_twist(float diameter, float length) {
  return static_cast<float>(double(diameter) * diameter * double(kStabilityConstant) / length);
}

}  // namespace travo::misc
