// Twist: the slowest recommended twist in each unit system, and the lengths that get none.
#include "calculations/misc/twist.h"

#include <gtest/gtest.h>

namespace travo::calculations {
namespace {

std::string result_line(const std::string& twist, const std::string& unit) {
  return " Slowest Recommended Twist is " + twist + unit;
}

struct TwistCase {
  const char* name;
  TwistEntries entries;
  std::string line;
  const char* figure;
};

TEST(Twist, SlowestRecommendedTwistInEachUnitSystem) {
  const TwistCase cases[] = {
      {"U.S. .308 x 1.2", {UnitSystem::Us, .308f, 1.2f}, result_line("11.9", " i/t "), "11.9"},
      {"U.S. .224 x .75", {UnitSystem::Us, .224f, .75f}, result_line("10.0", " i/t "), "10.0"},
      {"U.S. .264 x 1.35", {UnitSystem::Us, .264f, 1.35f}, result_line(" 7.7", " i/t "), " 7.7"},
      {"Metric in centimetres per turn", {UnitSystem::Metric, .782f, 3.048f}, result_line("30.1", " c/t "), "30.1"},
      {"miXed as U.S.", {UnitSystem::Mixed, .308f, 1.2f}, result_line("11.9", " i/t "), "11.9"},
      {"diameter 0 gives 0.0", {UnitSystem::Us, 0, 1.2f}, result_line(" 0.0", " i/t "), " 0.0"},
      {"wider than the picture, over the label", {UnitSystem::Us, 99, .1f},
       " Slowest Recommended Twi14701500.0 i/t ", "14701500.0"},
  };
  for (const TwistCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto twist = slowest_recommended_twist(c.entries);
    ASSERT_TRUE(twist);
    EXPECT_EQ(twist->text.text, c.line);
    EXPECT_EQ(twist->text.col, 20);
    EXPECT_EQ(twist->figure, c.figure);
    EXPECT_FALSE(check_twist_length(c.entries));
  }
}

TEST(Twist, BulletsTooShortForARecommendation) {
  struct LengthCase {
    const char* name;
    TwistEntries entries;
    bool computed;  // a length above 0 is computed even when it is then refused
    bool refused;
  };
  const LengthCase cases[] = {
      {"no length", {UnitSystem::Us, .308f, 0}, false, true},
      {"U.S. under 0.1 in.", {UnitSystem::Us, .308f, .05f}, true, true},
      {"U.S. 0.1 in.", {UnitSystem::Us, .308f, .1f}, true, false},
      {"Metric 0.254 cm falls just short of 0.1 in.", {UnitSystem::Metric, .782f, .254f}, true, true},
      {"Metric 0.26 cm", {UnitSystem::Metric, .782f, .26f}, true, false},
      {"miXed in inches", {UnitSystem::Mixed, .308f, .254f}, true, false},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(slowest_recommended_twist(c.entries).has_value(), c.computed);
    const auto refusal = check_twist_length(c.entries);
    ASSERT_EQ(refusal.has_value(), c.refused);
    if (refusal) {
      EXPECT_EQ(refusal->entry, kTwistLength);
      EXPECT_TRUE(refusal->silent);  // the screen takes its line away without a word
    }
  }
}

}  // namespace
}  // namespace travo::calculations
