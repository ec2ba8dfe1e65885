#pragma once
// The values of the card's options that are more than a number, read from what a user typed or a
// profile holds: each either read whole or refused with the reason, never read in part.
//   a number   an optional sign, digits with at most one '.', nothing else ("-2.5", ".305"):
//              at most 15 digits before the point and 30 after it
//   ranges     START:STEP:END                   "100:100:1000"
//   bands      V:BC,V:BC,...  velocities rising "3000:0.31,2500:0.3" is refused, "2500:.3,3000:.31" read
//   a click    a value and moa or mil           "0.25moa", "0.1 mil", "1/4moa", "1/8 MOA"
//   a drop     RANGE:VALUEunit, unit in, cm, moa or mil   "1000:34.6moa", "600:-52.3in"
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/ballistics/card_solution.h"
#include "calculations/refusal.h"

namespace travo::calculations {

inline constexpr std::size_t kMaxNumberText = 48;
inline constexpr std::size_t kMaxWholeDigits = 15;
inline constexpr std::size_t kMaxDecimals = 30;
inline constexpr double kSmallestClick = 0.01;
inline constexpr std::size_t kMaxBands = 50;

std::optional<double> option_number(std::string_view text);

struct RangeSpan {
  double start = 0.0;
  double step = 0.0;
  double end = 0.0;
};

// The reason a value is refused, for "<reason> (--option value)".
template <typename Value>
using ValueOutcome = Outcome<Value, std::string>;

ValueOutcome<RangeSpan> read_ranges(std::string_view text);
// The points in the units given (velocity, coefficient), velocities rising.
ValueOutcome<std::vector<ballistics::CoefficientPoint>> read_bands(std::string_view text);
ValueOutcome<Click> read_click(std::string_view text);

struct DropSeen {
  double range = 0.0;  // in the card's range unit
  double value = 0.0;  // in its unit, up positive
  enum class Unit { Inches, Centimetres, Moa, Mil } unit = Unit::Moa;
};
ValueOutcome<DropSeen> read_drop(std::string_view text);

// A value as these readers and a profile take it back: the shortest fixed text that reads as the
// same double ("0.305", "2710", "0.0000001"), for any value a reader gave.
std::string value_text(double value);
std::string click_text(const Click& click);      // "0.25moa"
std::string drop_text(const DropSeen& drop);      // "1000:34.6moa"
std::string_view drop_unit_name(DropSeen::Unit unit);  // "in", "cm", "moa", "mil"

}  // namespace travo::calculations
