// Compare Paths from its entries: the checks as each field is left, and a worksheet line's
// results at their columns, in each unit system.
#include "calculations/ballistics/compare_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calculations/ballistics/shown_text.h"

namespace travo::calculations {
namespace {

using test::placed_texts;

TEST(ComparePathsCalculation, EntriesAreCheckedInWorkingUnits) {
  struct Case {
    const char* why;
    int entry;
    float value;
    UnitSystem units;
    LimitCode limit;  // None: accepted
  };
  const std::vector<Case> cases = {
      {"399 f/s", kLineVelocity, 399, UnitSystem::Us, LimitCode::MuzzleVelocity},
      {"400 f/s", kLineVelocity, 400, UnitSystem::Us, LimitCode::None},
      {"a zero velocity is below the limit", kLineVelocity, 0, UnitSystem::Us, LimitCode::MuzzleVelocity},
      {"121 m/s is 397 f/s", kLineVelocity, 121, UnitSystem::Metric, LimitCode::MuzzleVelocity},
      {"122 m/s is 400.3 f/s", kLineVelocity, 122, UnitSystem::Metric, LimitCode::None},
      {"miXed velocities are f/s", kLineVelocity, 399, UnitSystem::Mixed, LimitCode::MuzzleVelocity},
      {"1500 yd", kLineRange, 1500, UnitSystem::Us, LimitCode::None},
      {"1501 yd", kLineRange, 1501, UnitSystem::Us, LimitCode::Range},
      {"1371 m is 4498.0 ft", kLineRange, 1371, UnitSystem::Metric, LimitCode::None},
      {"1372 m is 4501.3 ft", kLineRange, 1372, UnitSystem::Metric, LimitCode::Range},
      {"a zero range is the zero notice's", kLineRange, 0, UnitSystem::Us, LimitCode::None},
      {"the weight has no limit", kLineWeight, 99999, UnitSystem::Us, LimitCode::None},
      {"a zero coefficient is the zero notice's", kLineCoefficient, 0, UnitSystem::Us, LimitCode::None},
      {"5000 f/s", kLineVelocity, 5000, UnitSystem::Us, LimitCode::None},
      {"5001 f/s", kLineVelocity, 5001, UnitSystem::Us, LimitCode::MaxMuzzleVelocity},
      {"1525 m/s", kLineVelocity, 1525, UnitSystem::Metric, LimitCode::MaxMuzzleVelocity},
      // The coefficient in the band of the line's muzzle velocity (2800 f/s, or m/s in metric).
      {"0.85 at 2800 f/s", kLineCoefficient, 0.85f, UnitSystem::Us, LimitCode::None},
      {"0.86 at 2800 f/s", kLineCoefficient, 0.86f, UnitSystem::Us, LimitCode::Coefficient},
      {"0.6 at 2800 m/s is in the last band", kLineCoefficient, 0.6f, UnitSystem::Metric, LimitCode::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto why = check_line_entry(c.entry, c.value, c.units, 2800);
    if (c.limit == LimitCode::None) {
      EXPECT_FALSE(why.has_value());
      continue;
    }
    ASSERT_TRUE(why.has_value());
    EXPECT_EQ(why->limit, c.limit);
    EXPECT_EQ(why->entry, c.entry);
  }
}

TEST(ComparePathsCalculation, LineResultsAtTheirColumns) {
  struct Case {
    const char* why;
    ComparePathsLine line;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      // The muzzle energy from the entered velocity; mid-range 48 T^2 without a sight height.
      {"150 gr, 2800 f/s, 300 yd, 0.400",
       {UnitSystem::Us, 150, 2800, 300, 0.4f},
       {"35:2611", "41:0.368", "48:2132", "54:1514", "60:  6.5", "67: 23.9", "74:  8.1"}},
      {"miXed keeps U.S. units and a 10 mph wind",
       {UnitSystem::Mixed, 150, 2800, 300, 0.4f},
       {"35:2611", "41:0.368", "48:2132", "54:1514", "60:  6.5", "67: 23.9", "74:  8.1"}},
      // Joules (foot-pounds / 0.738), m/s, centimetres, and a 10 km/h crosswind.
      {"the same bullet in metric entries",
       {UnitSystem::Metric, 9.72f, 853.4f, 274.3f, 0.4f},
       {"35:3537", "41:0.368", "48: 650", "54:2051", "60: 16.5", "67: 60.6", "74: 12.9"}},
      {"a heavier bullet", {UnitSystem::Us, 180, 2800, 300, 0.4f}, {"35:3133"}},
      {"a faster bullet", {UnitSystem::Us, 150, 3000, 300, 0.4f}, {"35:2997"}},
      // Wider figures run on to the left of their columns.
      {"figures wider than their pictures",
       {UnitSystem::Us, 99999, 5000, 100, 0.6f},
       {"32:5549944", "41:0.060", "48:4812", "51:5140148", "60:  0.2", "67:  0.7", "74:  0.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto outcome = compare_paths_line(c.line);
    ASSERT_FALSE(outcome.refused());
    const std::vector<std::string> shown = placed_texts(*outcome);
    ASSERT_EQ(shown.size(), 7u);
    if (c.shown.size() == 7u) {
      EXPECT_EQ(shown, c.shown);
    } else {
      for (const std::string& expected : c.shown)
        EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end()) << expected;
    }
  }
}

TEST(ComparePathsCalculation, LinesThatCannotBeCompletedAreRefused) {
  const auto floor = compare_paths_line({UnitSystem::Us, 150, 400, 1500, 0.05f});
  ASSERT_TRUE(floor.refused());
  EXPECT_EQ(floor.refusal().limit, LimitCode::VelocityFloor);
  EXPECT_EQ(floor.refusal().entry, kNoEntry);
  // A line the field checks would refuse is refused in their order.
  const auto slow = compare_paths_line({UnitSystem::Us, 150, 399, 1501, 0.4f});
  ASSERT_TRUE(slow.refused());
  EXPECT_EQ(slow.refusal().limit, LimitCode::MuzzleVelocity);
  EXPECT_EQ(slow.refusal().entry, kLineVelocity);
  const auto far = compare_paths_line({UnitSystem::Us, 150, 2800, 1501, 0.4f});
  ASSERT_TRUE(far.refused());
  EXPECT_EQ(far.refusal().limit, LimitCode::Range);
  EXPECT_EQ(far.refusal().entry, kLineRange);
}

}  // namespace
}  // namespace travo::calculations
