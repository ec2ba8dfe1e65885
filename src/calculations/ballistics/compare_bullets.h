#pragma once
// Compare Bullets: a new bullet's ballistic coefficient from that of a bullet of similar shape,
// by the ratio of their sectional densities, with an allowance when only one has a boat tail.
#include "calculations/ballistics/coefficient.h"
#include "calculations/entries.h"
#include "calculations/shown.h"
#include "calculations/refusal.h"

namespace travo::calculations {

// The entries in the screen's order, which is their table's: the reference bullet's, then the new
// bullet's. Each bullet's boat-tail question comes before its entries.
enum CompareBulletsEntry { kReferenceWeight, kReferenceDiameter, kReferenceCoefficient, kNewWeight, kNewDiameter };
EntryTable compare_bullets_entries();
enum CompareBulletsQuestion { kReferenceBoatTail, kNewBoatTail };
EntryTable compare_bullets_questions();

// The entries as typed. Weights and diameters may be in the units of either system: the
// comparison takes only their ratios, so only the labels differ.
struct CompareBulletsEntries {
  bool reference_boat_tail = false;
  float reference_weight = 0.0f;
  float reference_diameter = 0.0f;
  float reference_bc = 0.0f;
  bool new_boat_tail = false;
  float new_weight = 0.0f;
  float new_diameter = 0.0f;
};

CompareBulletsEntries compare_bullets_values(bool reference_boat_tail, bool new_boat_tail, const EntryTexts& texts);

// The reference weight and the new diameter divide, so a zero in either is refused
// (" No Zeros please ", that entry). The coefficient is shown through " #.### " from column 66.
Outcome<ShownFigure> compare_bullets(const CompareBulletsEntries& entries);

}  // namespace travo::calculations
