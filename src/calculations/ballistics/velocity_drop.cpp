#include "calculations/ballistics/velocity_drop.h"

#include "engines/ballistics/coefficients.h"

namespace travo::calculations {

Outcome<ShownFigure> velocity_drop(const VelocityDropEntries& e) {
  if (e.factor == 0) return Refusal{kNoZeros, kDropFactor};
  const Unit velocity = unit_of(Quantity::Velocity, e.units);
  const float vi = velocity.to_us(e.initial_velocity);
  const float vf = velocity.to_us(e.final_velocity);
  if (!(vf < vi)) return Refusal{kFinalExceedsInitial, kDropFinalVelocity};
  const float yards = unit_of(Quantity::DropDistance, e.units).to_us(e.distance);
  // The coefficient for standard air: the measured one under the factor in force, divided by it.
  const auto bc = static_cast<float>(double(ballistics::bc_from_velocity_drop(vi, vf, yards)) / e.factor);
  return shown_figure(bc, "  #.### ", 49);
}

}  // namespace travo::calculations
