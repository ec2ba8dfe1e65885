#pragma once
// Velocity from the octal count of clock pulses an old chronograph shows between its screens.
#include <cstdint>
#include <string_view>

namespace travo::misc {

// The count text, trimmed of blanks, read as an octal number (16-bit). A character outside 0-7
// (an 8, a 9, a decimal point) gives 0, as does an empty text or a value beyond 16 bits.
std::int16_t octal_count_value(std::string_view count_text);

// Counts of this value or less give no velocity (octal 10 or less, or no valid count).
constexpr std::int16_t kLargestRefusedCount = 8;
inline bool count_gives_velocity(std::int16_t count) { return count > kLargestRefusedCount; }

// spacing / (count x 12) x clock x 1000, in that order: the spacing in inches, the clock in
// kilohertz, the velocity in ft/s, left in double for the caller to round to single once it
// stands in the unit it is shown in. Requires count > 0.
double count_velocity(float spacing, std::int16_t count, float clock_khz);

}  // namespace travo::misc
