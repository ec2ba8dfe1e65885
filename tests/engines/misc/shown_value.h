#pragma once
// Helpers of the miscellaneous engine tests: a value as a picture with `decimals` places shows
// it, and a row's inputs printed when it fails.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "numbers/units.h"

// The engines work in one set of units; the tests give their cases in the units of a screen's
// unit system and convert them as the calculations do.
namespace travo::misc::test {

// An entry in the unit its quantity has in the unit system, in the engine's working unit.
inline float working(float entry, Quantity quantity, UnitSystem units) { return unit_of(quantity, units).to_us(entry); }
// A working figure in the unit its quantity is shown in, rounded to single.
inline float shown_in(double figure, Quantity quantity, UnitSystem units) {
  return static_cast<float>(unit_of(quantity, units).from_us(figure));
}

// A picture rounds to its last place: the value lies within half a unit of what it shows.
inline void expect_shown_as(double value, double shown, int decimals) {
  EXPECT_NEAR(value, shown, 0.5 * std::pow(10.0, -decimals) * (1.0 + 1e-6));
}

template <typename... Values>
std::string describe(const Values&... values) {
  std::ostringstream text;
  ((text << values << ' '), ...);
  return text.str();
}

inline const char* unit_name(UnitSystem units) {
  switch (units) {
    case UnitSystem::Us:
      return "U.S.";
    case UnitSystem::Metric:
      return "Metric";
    case UnitSystem::Mixed:
      return "miXed";
  }
  return "?";
}

}  // namespace travo::misc::test
