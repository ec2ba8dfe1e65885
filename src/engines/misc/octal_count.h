#pragma once
// Velocity from the octal count of clock pulses an old chronograph shows between its screens.
// Single precision: the velocity is a float, evaluated in double.
#include <cstdint>
#include <string_view>

#include "engines/misc/unit_set.h"

namespace travo::misc {

// The count text, trimmed of blanks, read as an octal number (16-bit). A character outside 0-7
// (an 8, a 9, a decimal point) gives 0, as does an empty text or a value beyond 16 bits.
std::int16_t octal_count_value(std::string_view count_text);

// Counts of this value or less give no velocity (octal 10 or less, or no valid count).
constexpr std::int16_t kLargestRefusedCount = 8;
inline bool count_gives_velocity(std::int16_t count) { return count > kLargestRefusedCount; }

// The factor from ft/s into the shown velocity: m/s (0.3048) with Metric, 1 for U.S. and Mixed.
// (The spacing is converted into inches by the screen.)
struct CountUnits {
  float velocity_factor = 1.0f;
};
CountUnits count_units(UnitSet units);

// spacing / (count x 12) x clock x 1000 x velocity factor, in that order: the spacing in inches,
// the clock in kilohertz, the result in ft/s times the factor. Requires count > 0.
float count_velocity(float spacing, std::int16_t count, float clock_khz, float velocity_factor);

}  // namespace travo::misc
