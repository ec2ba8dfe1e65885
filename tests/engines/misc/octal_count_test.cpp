#include "engines/misc/octal_count.h"

#include <gtest/gtest.h>

#include <array>

#include "engines/misc/shown_value.h"
#include "numbers/units.h"

namespace travo::misc {
namespace {

using travo::Quantity;
using travo::unit_of;

using test::describe;
using test::unit_name;

TEST(MiscEngineOctalCount, CountTextToDecimal) {
  struct Case {
    const char* text;
    int value;
    bool gives_velocity;
  };
  const std::array<Case, 13> cases{{
      {"2465", 1333, true},
      {"1234", 668, true},
      {" 2465 ", 1333, true},  // trimmed
      {"11", 9, true},
      {"10", 8, false},
      {"7", 7, false},
      {"1289", 0, false},  // an 8 or a 9 stops the conversion
      {"12.5", 0, false},  // so does a decimal point
      {"", 0, false},
      {"     ", 0, false},
      {"77777", 32767, true},  // the largest count of the five-cell window
      {"0017", 15, true},
      {"177777", 0, false},  // beyond 16 bits
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe('"', c.text, '"'));
    const std::int16_t n = octal_count_value(c.text);
    EXPECT_EQ(n, c.value);
    EXPECT_EQ(count_gives_velocity(n), c.gives_velocity);
  }
}

TEST(MiscEngineOctalCount, VelocityFromCount) {
  struct Case {
    UnitSystem units;
    float clock_khz;
    float spacing;  // inches, or centimetres with Metric
    const char* count;
    double shown;  // through "#####", f/s or m/s
  };
  const std::array<Case, 5> cases{{
      {UnitSystem::Us, 400, 120, "2465", 3001},
      {UnitSystem::Us, 400, 60, "1234", 2994},
      {UnitSystem::Mixed, 400, 120, "2465", 3001},
      {UnitSystem::Metric, 400, 304.8f, "2465", 915},
      {UnitSystem::Us, 400, 0, "2465", 0},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(unit_name(c.units), c.clock_khz, c.spacing, c.count));
    const float spacing = test::working(c.spacing, Quantity::ScreenSpacing, c.units);
    const double v = count_velocity(spacing, octal_count_value(c.count), c.clock_khz);
    test::expect_shown_as(test::shown_in(v, Quantity::CountVelocity, c.units), c.shown, 0);
  }
}

}  // namespace
}  // namespace travo::misc
