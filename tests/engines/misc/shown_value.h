#pragma once
// Helpers of the miscellaneous engine tests: a value as a picture with `decimals` places shows
// it, and a row's inputs printed when it fails.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engines/misc/unit_set.h"

namespace travo::misc::test {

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

inline const char* unit_name(UnitSet units) {
  switch (units) {
    case UnitSet::Us:
      return "U.S.";
    case UnitSet::Metric:
      return "Metric";
    case UnitSet::Mixed:
      return "miXed";
  }
  return "?";
}

}  // namespace travo::misc::test
