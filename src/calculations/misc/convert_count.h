#pragma once
// Convert Count: the decimal value of an old chronograph's octal count of clock pulses and the
// velocity it stands for. The spacing is in inches, or centimetres with Metric units; the velocity
// in f/s, or m/s with Metric units (miXed works as U.S.).
#include <string>
#include <string_view>

#include "calculations/entries.h"
#include "calculations/refusal.h"
#include "calculations/shown.h"
#include "numbers/units.h"

namespace travo::calculations {

// The entries in the screen's order, which is their table's.
enum CountEntry { kCountClock, kCountSpacing, kCountOctal };
EntryTable count_entries();

inline constexpr ResultDef kCountDecimalResult{.key = "count_decimal", .label = "Count", .data_unit = "decimal"};
inline constexpr ResultDef kCountVelocityResult{
    .key = "velocity", .label = "Velocity", .quantity = Quantity::CountVelocity};

inline constexpr std::string_view kCountMessage =
    " Count must exceed 10 and neither 8's, 9's nor decimals are allowed ";

// A clock that reads as 0 (an empty window too) is taken as 400 kHz, written so.
inline constexpr std::string_view kDefaultClockText = "400  ";
bool clock_takes_default(float clock_khz);

// The count's text as it is kept: trimmed of blanks.
std::string count_entry_text(std::string_view text);

// The entries: the clock in kHz and the spacing as typed, the count as its text.
struct CountEntries {
  UnitSystem units = UnitSystem::Us;
  float clock_khz = 0.0f;
  float spacing = 0.0f;
  std::string count;
};

struct CountResult {
  ShownFigure velocity;  // "  Velocity is #####" with its unit, from row 15, column 28
  ShownFigure decimal;   // the count's decimal value through "####d", from row 12, column 53
};

// A count of octal 10 or less, or one with an 8, a 9 or a point in it, is refused with the
// screen's message.
Outcome<CountResult> convert_count(const CountEntries& entries);

}  // namespace travo::calculations
