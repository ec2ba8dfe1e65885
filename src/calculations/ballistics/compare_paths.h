#pragma once
// Compare Paths: a worksheet line of single-range results (muzzle energy, time, remaining velocity
// and energy, mid-range height, drop, and the drift in a fixed crosswind) from a bullet weight, a
// muzzle velocity, a range and a coefficient. No atmospheric correction is applied.
#include <optional>

#include "calculations/ballistics/program_limits.h"
#include "calculations/entries.h"
#include "calculations/refusal.h"
#include "calculations/shown.h"
#include "numbers/units.h"

namespace travo::calculations {

// The entries of a line in the screen's order, which is their table's.
enum ComparePathsEntry { kLineWeight, kLineVelocity, kLineRange, kLineCoefficient };
EntryTable compare_paths_entries();

// The entries of a line as typed, in the units of their unit system. The velocity and the range
// are the ones their fields were last left forwards with.
struct ComparePathsLine {
  UnitSystem units = UnitSystem::Us;
  float weight = 0.0f;    // gr. or gm.
  float velocity = 0.0f;  // f/s or m/s
  float range = 0.0f;     // yds or mtr
  float bc = 0.0f;
};

// The check of an entry as its field is left forwards: the muzzle velocity must be at least
// 400 ft/s and at most 5000 ft/s (1524 m/s), the range at most 4500 ft, whatever their units, and
// the coefficient at most the limit of the muzzle velocity's band (velocity: the line's, in its
// unit); the weight has none.
std::optional<LimitRefusal> check_line_entry(int entry, float value, UnitSystem units, float velocity);

// The line's results at their columns (35 to 74), energies in foot-pounds or joules, lengths in
// inches or centimetres; or the entry checks' refusal, or the velocity floor.
Outcome<ShownRow, LimitRefusal> compare_paths_line(const ComparePathsLine& line);

}  // namespace travo::calculations
