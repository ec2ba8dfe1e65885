#include "calculations/ballistics/bullet_shape.h"

#include "engines/ballistics/coefficients.h"

namespace travo::calculations {

Outcome<ShownFigure> bullet_shape(const BulletShapeEntries& e) {
  const Unit length = unit_of(Quantity::ShapeLength, e.units);
  const float weight = unit_of(Quantity::BulletWeight, e.units).to_us(e.weight);
  const float diameter = length.to_us(e.diameter);
  const float head = length.to_us(e.head_length);
  const float tip = length.to_us(e.tip_diameter);
  if (diameter == 0) return Refusal{kNoZeros, kShapeDiameter};
  if (head == 0 && tip == 0) return Refusal{kNoZeros, kShapeHeadLength};
  const float multiplier = e.boat_tail ? ballistics::boat_tail_factor : 1.0f;
  return shown_figure(ballistics::bc_from_shape(weight, diameter, head, tip, multiplier), " #.### ", 47);
}

}  // namespace travo::calculations
