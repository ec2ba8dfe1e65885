/*
 * Checks a bullet's measurements, the air and the request, then has the engine's Miller functions
 * work out the stability factor for a twist, the twist for a wanted factor, or both. The checks
 * run in a fixed order and the first that fails gives the refusal, so the engine is called with
 * checked values.
 */
#include "calculations/ballistics/stability.h"

#include <cmath>

#include "engines/ballistics/spin.h"

namespace travo::calculations {
namespace {

// The finite test is needed for infinity, which would pass the comparison with 0.
bool above_zero(double value) { return std::isfinite(value) && value > 0.0; }

CardRefusal invalid(const char* message) { return {CardProblem::InvalidEntry, message}; }

}  // namespace

StabilityVerdict stability_verdict(double sg) {
  if (sg < 1.0) return StabilityVerdict::Unstable;
  if (sg < 1.4) return StabilityVerdict::Marginal;
  return StabilityVerdict::Stable;
}

std::string_view stability_verdict_text(StabilityVerdict verdict) {
  switch (verdict) {
    case StabilityVerdict::Unstable:
      return "unstable";
    case StabilityVerdict::Marginal:
      return "marginal";
    case StabilityVerdict::Stable:
      return "stable";
  }
  // Reached just for a value that is none of the enumerators; the switch has no default.
  return "unstable";
}

Outcome<StabilityResult, CardRefusal> solve_stability(const StabilityInput& in) {
  if (!above_zero(in.weight_gr) || !above_zero(in.diameter_in) || !above_zero(in.length_in)) {
    return invalid("the weight, diameter and length must be above 0");
  }
  if (!above_zero(in.velocity)) return invalid("the velocity must be above 0");
  if (!above_zero(in.air.pressure_inhg) || !std::isfinite(in.air.temperature_f) ||
      !(in.air.temperature_f > -200.0)) {
    return invalid("the pressure must be above 0 and the temperature above -200 F");
  }
  // A negative twist is accepted, since the sign can give the hand of the rifling; 0 is no twist
  // at all.
  if (in.twist_in && (!std::isfinite(*in.twist_in) || *in.twist_in == 0.0)) {
    return invalid("the twist must not be 0");
  }
  if (in.wanted_sg && !above_zero(*in.wanted_sg)) {
    return invalid("the stability factor wanted must be above 0");
  }
  if (!in.twist_in && !in.wanted_sg) {
    return invalid("give the twist, or the stability factor wanted for the slowest twist");
  }
  const ballistics::SpinningBullet bullet{in.weight_gr, in.diameter_in, in.length_in};
  const ballistics::SpinConditions conditions{in.velocity, in.air.temperature_f,
                                              in.air.pressure_inhg};
  StabilityResult result;
  // The two requests are independent: each fills its own fields, and those of a request not made
  // stay empty.
  if (in.twist_in) {
    result.sg = ballistics::miller_stability(bullet, *in.twist_in, conditions);
    result.verdict = stability_verdict(*result.sg);
  }
  if (in.wanted_sg) {
    result.twist_for_sg = ballistics::miller_twist_for_stability(bullet, *in.wanted_sg, conditions);
  }
  return result;
}

}  // namespace travo::calculations
