#include "calculations/ballistics/compare_bullets.h"

#include "engines/ballistics/coefficients.h"

namespace travo::calculations {
namespace {

// Weights and diameters in any unit: only their ratios count.
constexpr EntryDef kEntries[] = {
    {.option = "reference-weight", .key = "reference_weight", .label = "Knownst B.C.: Weight",
     .help = "weight of the known bullet", .quantity = Quantity::ComparedWeight, .width = 5},
    {.option = "reference-diameter", .key = "reference_diameter", .label = "Knownst B.C.: Diameter",
     .help = "its diameter", .quantity = Quantity::ComparedDiameter, .width = 5},
    {.option = "reference-bc", .key = "reference_bc", .label = "Knownst B.C.: Ball. Coeff.",
     .help = "its ballistic coefficient", .width = 5},
    {.option = "new-weight", .key = "new_weight", .label = "Unbeknownst B.C.: Weight", .help = "weight of the new bullet",
     .quantity = Quantity::ComparedWeight, .width = 5},
    {.option = "new-diameter", .key = "new_diameter", .label = "Unbeknownst B.C.: Diameter", .help = "its diameter",
     .quantity = Quantity::ComparedDiameter, .width = 5},
};

constexpr EntryDef kQuestions[] = {
    {.option = "reference-boat-tail", .key = "reference_boat_tail", .label = "Knownst B.C.: Boat Tail?",
     .help = "the known bullet has a boat tail"},
    {.option = "new-boat-tail", .key = "new_boat_tail", .label = "Unbeknownst B.C.: Boat Tail?",
     .help = "the new bullet has a boat tail"},
};

}  // namespace

EntryTable compare_bullets_entries() { return kEntries; }
EntryTable compare_bullets_questions() { return kQuestions; }

CompareBulletsEntries compare_bullets_values(bool reference_boat_tail, bool new_boat_tail, const EntryTexts& t) {
  return {reference_boat_tail, entry_value(t[kReferenceWeight]), entry_value(t[kReferenceDiameter]),
          entry_value(t[kReferenceCoefficient]), new_boat_tail, entry_value(t[kNewWeight]), entry_value(t[kNewDiameter])};
}

Outcome<ShownFigure> compare_bullets(const CompareBulletsEntries& e) {
  if (e.reference_weight == 0) return Refusal{kNoZeros, kReferenceWeight};
  if (e.new_diameter == 0) return Refusal{kNoZeros, kNewDiameter};
  const float factor = ballistics::comparison_factor(e.reference_boat_tail, e.new_boat_tail);
  const float bc = ballistics::bc_from_comparison(e.reference_weight, e.reference_diameter, e.reference_bc,
                                                  e.new_weight, e.new_diameter, factor);
  return shown_figure(bc, " #.### ", 66);
}

}  // namespace travo::calculations
