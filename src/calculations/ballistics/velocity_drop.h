#pragma once
// Velocity Drop: the ballistic coefficient for standard air from two velocities of one bullet
// measured a known distance apart, under the atmospheric factor in force during the measurement.
#include <string_view>

#include "calculations/ballistics/coefficient.h"
#include "calculations/entries.h"
#include "calculations/shown.h"
#include "calculations/refusal.h"
#include "numbers/units.h"

namespace travo::calculations {

// The entries in the screen's order, which is their table's.
enum VelocityDropEntry { kDropFactor, kDropInitialVelocity, kDropFinalVelocity, kDropDistance };
EntryTable velocity_drop_entries();

inline constexpr std::string_view kFinalExceedsInitial = " Final velocity cannot exceed initial velocity ";

// The entries as typed, in the units of their unit system.
struct VelocityDropEntries {
  UnitSystem units = UnitSystem::Us;
  float factor = 1.0f;            // the atmospheric factor during the measurement
  float initial_velocity = 0.0f;  // f/s or m/s
  float final_velocity = 0.0f;    // f/s or m/s
  float distance = 0.0f;          // yds or mtr
};

VelocityDropEntries velocity_drop_values(UnitSystem units, const EntryTexts& texts);

// The factor divides the result, so a zero factor is refused (" No Zeros please ", the factor);
// then the final velocity must be below the initial one, compared in ft/s (the message, the final
// velocity). The coefficient is shown through "  #.### " from column 49.
Outcome<ShownFigure> velocity_drop(const VelocityDropEntries& entries);

}  // namespace travo::calculations
