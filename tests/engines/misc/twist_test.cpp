#include "engines/misc/twist.h"

#include <gtest/gtest.h>

#include <array>

#include "engines/misc/shown_value.h"

namespace travo::misc {
namespace {

using test::describe;
using test::unit_name;

TEST(MiscEngineTwist, SlowestTwistInShownUnits) {
  struct Case {
    UnitSystem units;
    float diameter;  // shown units (inches, or centimetres with Metric)
    float length;
    double shown;  // through "##.#", i/t or c/t
  };
  const std::array<Case, 6> cases{{
      {UnitSystem::Us, 0.308f, 1.2f, 11.9},
      {UnitSystem::Us, 0.224f, 0.75f, 10.0},
      {UnitSystem::Us, 0.264f, 1.35f, 7.7},
      {UnitSystem::Mixed, 0.308f, 1.2f, 11.9},
      {UnitSystem::Metric, 0.782f, 3.048f, 30.1},
      {UnitSystem::Us, 0.0f, 1.2f, 0.0},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(unit_name(c.units), c.diameter, c.length));
    const float inches_per_turn = slowest_twist(test::working(c.diameter, Quantity::TwistLength, c.units),
                                                test::working(c.length, Quantity::TwistLength, c.units));
    test::expect_shown_as(test::shown_in(inches_per_turn, Quantity::TwistRate, c.units), c.shown, 1);
  }
}

}  // namespace
}  // namespace travo::misc
