#include "calculations/ballistics/compare_bullets.h"

#include "engines/ballistics/coefficients.h"

namespace travo::calculations {

Outcome<ShownFigure> compare_bullets(const CompareBulletsEntries& e) {
  if (e.reference_weight == 0) return Refusal{kNoZeros, kReferenceWeight};
  if (e.new_diameter == 0) return Refusal{kNoZeros, kNewDiameter};
  const float factor = ballistics::comparison_factor(e.reference_boat_tail, e.new_boat_tail);
  const float bc = ballistics::bc_from_comparison(e.reference_weight, e.reference_diameter, e.reference_bc,
                                                  e.new_weight, e.new_diameter, factor);
  return shown_figure(bc, " #.### ", 66);
}

}  // namespace travo::calculations
