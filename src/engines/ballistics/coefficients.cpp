#include "engines/ballistics/coefficients.h"

#include "engines/ballistics/drag_model.h"

#include <cmath>

#include "numbers/unit_factors.h"

namespace travo::ballistics {
namespace {

using namespace drag;

// Every partial sum of the standard distance is a single-precision value, and so are the zone
// coefficients here.
constexpr auto kSingleZone2Coefficient = static_cast<float>(kZone2Coefficient);
constexpr auto kSingleZone3Coefficient = static_cast<float>(kZone3Coefficient);
constexpr auto kSingleZone4Coefficient = static_cast<float>(kZone4Coefficient);

using unit_factors::kFeetPerYard;
constexpr float kShapeConstant = 6.04743f;
using unit_factors::kGrainsPerPound;

double pow_d(float base, float exponent) {
  return std::pow(double(base), double(exponent));
}

float zone1_distance(float top, float bottom) {
  return static_cast<float>(drag::zone1_distance(kZone1Slope, kZone1Offset, top, bottom));
}

}  // namespace

// Each zone from the starting one down is covered from its top (vi, or the zone's upper bound)
// to vf or the zone's bottom, whichever comes first.
float standard_distance(float vi, float vf) {
  float sum = 0.0f;
  float top = vi;
  if (vi > kZone1Bottom) {
    const float bottom = vf > kZone1Bottom ? vf : kZone1Bottom;
    sum = zone1_distance(vi, bottom);
    if (vf > kZone1Bottom) return sum;
    top = kZone1Bottom;
  }
  if (top > kZone2Bottom) {
    const float bottom = vf > kZone2Bottom ? vf : kZone2Bottom;
    sum = static_cast<float>(double(sum) +
                             (pow_d(bottom, -kZone2Exponent) - pow_d(top, -kZone2Exponent)) /
                                 (double(kZone2Exponent) * kSingleZone2Coefficient));
    if (vf > kZone2Bottom) return sum;
    top = kZone2Bottom;
  }
  if (top > kZone3Bottom) {
    const float bottom = vf > kZone3Bottom ? vf : kZone3Bottom;
    sum = static_cast<float>(double(sum) + (1.0 / bottom - 1.0 / top) / (1.0 * kSingleZone3Coefficient));
    if (vf > kZone3Bottom) return sum;
    top = kZone3Bottom;
  }
  return static_cast<float>(double(sum) +
                            (pow_d(vf, kZone4Exponent) - pow_d(top, kZone4Exponent)) /
                                (-double(kZone4Exponent) * kSingleZone4Coefficient));
}

float bc_from_velocity_drop(float vi, float vf, float distance_yd) {
  const float distance = standard_distance(vi, vf);
  return static_cast<float>(double(kFeetPerYard) * distance_yd / distance);
}

float comparison_factor(bool reference_boat_tail, bool new_boat_tail) {
  if (reference_boat_tail == new_boat_tail) return 1.0f;
  return new_boat_tail ? boat_tail_factor : static_cast<float>(1.0 / boat_tail_factor);
}

float bc_from_comparison(float w1, float d1, float bc1, float w2, float d2, float f) {
  return static_cast<float>(double(d1) * d1 / (double(d2) * d2 * w1) * f * w2 * bc1);
}

float form_factor(float d, float L, float t) {
  const double tip_ratio = double(t) / d;
  return static_cast<float>(double(kShapeConstant) / (4.0 * L * L + double(d) * d) * L * d +
                            tip_ratio * tip_ratio);
}

float bc_from_shape(float w, float d, float L, float t, float m) {
  const float shape = form_factor(d, L, t);
  return static_cast<float>(double(w) / (double(d) * d * shape * kGrainsPerPound) * m);
}

}  // namespace travo::ballistics
