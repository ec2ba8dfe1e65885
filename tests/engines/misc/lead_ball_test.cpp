#include "engines/misc/lead_ball.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engines/misc/shown_value.h"

namespace travo::misc {
namespace {

using test::describe;

const char* entry_name(BallEntry entry) {
  switch (entry) {
    case BallEntry::Grams:
      return "grams";
    case BallEntry::Grains:
      return "grains";
    case BallEntry::Ounces:
      return "ounces";
    case BallEntry::Inches:
      return "inches";
    case BallEntry::Millimetres:
      return "millimetres";
    case BallEntry::Gauge:
      return "gauge";
  }
  return "?";
}

TEST(MiscEngineLeadBall, DiameterFromEachEntry) {
  struct Case {
    BallEntry entry;
    float value;
    double inches;  // through "######.###"
  };
  const std::array<Case, 8> cases{{
      {BallEntry::Grams, 10.0f, 0.468},
      {BallEntry::Grains, 230.0f, 0.535},
      {BallEntry::Ounces, 1.0f, 0.663},
      {BallEntry::Inches, 0.49f, 0.490},
      {BallEntry::Millimetres, 12.7f, 0.500},
      {BallEntry::Gauge, 12.0f, 0.730},
      {BallEntry::Gauge, 12.345f, 0.723},  // the entered gauge, not the whole number shown
      {BallEntry::Gauge, 1.0f, 1.671},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(entry_name(c.entry), c.value));
    test::expect_shown_as(ball_diameter(c.entry, c.value), c.inches, 3);
  }
}

// Every shown quantity of a ball, through the pictures of its rows; NaN where a row is not
// checked.
TEST(MiscEngineLeadBall, FiguresFromTheDiameter) {
  constexpr double kAny = NAN;
  struct Case {
    BallEntry entry;
    float value;
    double grams, grains, ounces, inches, millimetres, gauge, coefficient;
  };
  const std::array<Case, 7> cases{{
      {BallEntry::Inches, 0.49f, 11.4, 176.6, 0.404, 0.490, 12.446, 40, 0.056},
      {BallEntry::Gauge, 12.0f, 37.8, 583.4, 1.333, 0.730, 18.536, 12, 0.084},
      {BallEntry::Grains, 230.0f, 14.9, 230.0, 0.526, 0.535, 13.592, 30, kAny},
      {BallEntry::Millimetres, 12.7f, kAny, 187.6, kAny, 0.500, 12.700, 37, kAny},
      {BallEntry::Ounces, 1.0f, kAny, 437.5, 1.000, 0.663, kAny, 16, kAny},
      {BallEntry::Gauge, 12.345f, kAny, kAny, kAny, 0.723, kAny, 12, kAny},
      {BallEntry::Grams, 10.0f, 10.0, kAny, kAny, kAny, kAny, kAny, kAny},
  }};
  struct Shown {
    float value;
    double expected;
    int decimals;
    const char* name;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(entry_name(c.entry), c.value));
    const BallFigures f = ball_figures(ball_diameter(c.entry, c.value));
    for (const Shown& s : {Shown{f.grams, c.grams, 1, "grams"}, Shown{f.grains, c.grains, 1, "grains"},
                           Shown{f.ounces, c.ounces, 3, "ounces"}, Shown{f.inches, c.inches, 3, "inches"},
                           Shown{f.millimetres, c.millimetres, 3, "millimetres"},
                           Shown{f.gauge, c.gauge, 0, "gauge"},
                           Shown{f.ballistic_coefficient, c.coefficient, 3, "coefficient"}}) {
      if (std::isnan(s.expected)) continue;
      SCOPED_TRACE(s.name);
      test::expect_shown_as(s.value, s.expected, s.decimals);
    }
  }
}

}  // namespace
}  // namespace travo::misc
