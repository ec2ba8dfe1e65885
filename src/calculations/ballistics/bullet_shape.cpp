#include "calculations/ballistics/bullet_shape.h"

#include "engines/ballistics/coefficients.h"

namespace travo::calculations {
namespace {

constexpr EntryDef kEntries[] = {
    {.option = "weight", .key = "weight", .label = "Bullet Weight", .help = "bullet weight",
     .quantity = Quantity::BulletWeight},
    {.option = "diameter", .key = "diameter", .label = "Bullet Diameter", .help = "bullet diameter",
     .quantity = Quantity::ShapeLength},
    {.option = "head-length", .key = "head_length", .label = "Head Length", .help = "head length",
     .quantity = Quantity::ShapeLength},
    {.option = "tip-diameter", .key = "tip_diameter", .label = "Tip Diameter", .help = "tip diameter",
     .quantity = Quantity::ShapeLength},
};

constexpr EntryDef kQuestion{.option = "boat-tail", .key = "boat_tail", .label = "Boat Tail?",
                             .help = "the bullet has a boat tail"};

}  // namespace

EntryTable bullet_shape_entries() { return kEntries; }
const EntryDef& bullet_shape_question() { return kQuestion; }

BulletShapeEntries bullet_shape_values(UnitSystem units, bool boat_tail, const EntryTexts& t) {
  return {units, boat_tail, entry_value(t[kShapeWeight]), entry_value(t[kShapeDiameter]), entry_value(t[kShapeHeadLength]),
          entry_value(t[kShapeTipDiameter])};
}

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
