#pragma once
// Twist: the slowest rifling twist that still stabilises a bullet of a given diameter and length,
// in inches per turn, or centimetres per turn with Metric units (miXed works as U.S.).
#include <optional>

#include "calculations/entries.h"
#include "calculations/refusal.h"
#include "calculations/shown.h"
#include "numbers/units.h"

namespace travo::calculations {

// The entries in the screen's order, which is their table's.
enum TwistEntry { kTwistDiameter, kTwistLength };
EntryTable twist_entries();

inline constexpr ResultDef kTwistResult{
    .key = "slowest_twist", .label = "Slowest Recommended Twist", .quantity = Quantity::TwistRate};

// The entries as typed, in inches or centimetres.
struct TwistEntries {
  UnitSystem units = UnitSystem::Us;
  float diameter = 0.0f;
  float length = 0.0f;
};
TwistEntries twist_values(UnitSystem units, const EntryTexts& texts);

// A bullet shorter than 0.1 in. (0.254 cm) gets no recommendation; the screen takes its result
// line away without a word.
std::optional<Refusal> check_twist_length(const TwistEntries& entries);

// The result line " Slowest Recommended Twist is ##.#" with its unit, from row 15, column 20; for
// any length above 0 (the screen shows it even when the check above then takes it away).
std::optional<ShownFigure> slowest_recommended_twist(const TwistEntries& entries);

}  // namespace travo::calculations
