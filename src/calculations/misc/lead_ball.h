#pragma once
// Lead Ball Info.: the weights, diameters and gauge of a ball of pure lead from any one of them,
// with an estimate of its ballistic coefficient. Every unit shows at once, whatever the settings.
#include <array>
#include <string_view>

#include "calculations/entries.h"
#include "calculations/refusal.h"
#include "calculations/shown.h"

namespace travo::calculations {

// The quantities in the screen's order, one row each; all but the coefficient can be given.
enum LeadBallQuantity { kBallGrams, kBallGrains, kBallOunces, kBallInches, kBallMillimetres, kBallGauge, kBallCoefficient };
inline constexpr int kBallQuantities = 7;
inline constexpr int kBallKnowns = 6;  // the quantities that can be given

// The quantities that can be given, one entry each, in the rows' order.
EntryTable lead_ball_entries();

// Each quantity as a result: its key and its label, as the screen writes it on its row from
// column 20.
inline constexpr std::array<ResultDef, kBallQuantities> kBallResults{{
    {.key = "grams", .label = " Grams", .symbol = "g"},
    {.key = "grains", .label = " Grains", .symbol = "gr"},
    {.key = "ounces", .label = " Ounces", .symbol = "oz"},
    {.key = "inches", .label = " Inches", .symbol = "in"},
    {.key = "millimetres", .label = " Millimetres", .symbol = "mm"},
    {.key = "gauge", .label = " Gauge (Bore)"},
    {.key = "ballistic_coefficient", .label = " Ballistic Coeff."},
}};

// The one quantity given and its value.
struct LeadBallEntries {
  int known = kBallGrams;  // a LeadBallQuantity up to kBallGauge
  float value = 0.0f;
};

// Every quantity through its row's picture, from column 50; the given one is computed again like
// the others (10 grams shows as 10.0).
using LeadBallFigures = std::array<ShownFigure, kBallQuantities>;

// A value of 0 gives no ball; the screen starts the entry again without a word.
Outcome<LeadBallFigures> lead_ball(const LeadBallEntries& entries);

}  // namespace travo::calculations
