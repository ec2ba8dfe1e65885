#pragma once
// A bullet's gyroscopic stability by Miller's rule: the factor for a twist, what it means, and the
// slowest twist that still gives a factor wanted. Working units: grains, inches, ft/s, F, inHg.
#include <optional>
#include <string_view>

#include "calculations/ballistics/card_solution.h"
#include "calculations/refusal.h"
#include "engines/ballistics/air.h"

namespace travo::calculations {

struct StabilityInput {
  double weight_gr = 0.0;
  double diameter_in = 0.0;
  double length_in = 0.0;
  std::optional<double> twist_in;  // inches per turn, either hand
  double velocity = 2800.0;        // ft/s
  ballistics::FiringPointAir air;
  std::optional<double> wanted_sg;  // for the slowest twist that gives it
};

// Below 1.0 the bullet tumbles; from 1.0 to below 1.4 it is marginal; from 1.4 on, stable.
enum class StabilityVerdict { Unstable, Marginal, Stable };
StabilityVerdict stability_verdict(double sg);
std::string_view stability_verdict_text(StabilityVerdict verdict);  // "unstable", ...

struct StabilityResult {
  std::optional<double> sg;  // with a twist
  std::optional<StabilityVerdict> verdict;
  std::optional<double> twist_for_sg;  // inches per turn, positive, with a factor wanted
};

// Refused: a weight, diameter, length or velocity not above 0, a twist of 0, a factor wanted not
// above 0, air that cannot be (the pressure not above 0, the temperature not above -200 F), or
// neither a twist nor a factor wanted.
Outcome<StabilityResult, CardRefusal> solve_stability(const StabilityInput& input);

}  // namespace travo::calculations
