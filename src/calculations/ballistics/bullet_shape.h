#pragma once
// Bullet Shape: a ballistic coefficient estimated from the bullet's weight, diameter, head length
// and tip diameter, with an allowance for a boat tail.
#include "calculations/ballistics/coefficient.h"
#include "calculations/entries.h"
#include "calculations/shown.h"
#include "calculations/refusal.h"
#include "numbers/units.h"

namespace travo::calculations {

// The entries in the screen's order, which is their table's, and the boat-tail question asked
// before them.
enum BulletShapeEntry { kShapeWeight, kShapeDiameter, kShapeHeadLength, kShapeTipDiameter };
EntryTable bullet_shape_entries();
const EntryDef& bullet_shape_question();

// The entries as typed, in the units of their unit system.
struct BulletShapeEntries {
  UnitSystem units = UnitSystem::Us;
  bool boat_tail = false;
  float weight = 0.0f;        // gr. or gm.
  float diameter = 0.0f;      // in. or mm.
  float head_length = 0.0f;   // in. or mm.
  float tip_diameter = 0.0f;  // in. or mm.
};

BulletShapeEntries bullet_shape_values(UnitSystem units, bool boat_tail, const EntryTexts& texts);

// In grains and inches, the diameter divides and so does the shape factor, which is zero with no
// head and no tip: either is refused (" No Zeros please ", the diameter or the head length). The
// coefficient is shown through " #.### " from column 47.
Outcome<ShownFigure> bullet_shape(const BulletShapeEntries& entries);

}  // namespace travo::calculations
