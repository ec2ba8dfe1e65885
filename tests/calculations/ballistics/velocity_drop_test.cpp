// Velocity Drop from its entries: the coefficient as the screen shows it, and the refusals.
#include "calculations/ballistics/velocity_drop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace travo::calculations {
namespace {

TEST(VelocityDropCalculation, CoefficientsFromMeasuredDrops) {
  struct Case {
    const char* why;
    VelocityDropEntries entries;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"zone 1 only (0.3998)", {UnitSystem::Us, 1, 2800, 2567, 100}, "  0.400 "},
      {"zones 1 and 2", {UnitSystem::Us, 1, 2800, 1193, 900}, "  0.400 "},
      {"from inside zone 2 into zone 3", {UnitSystem::Us, 1, 1100, 1000, 100}, "  0.209 "},
      {"a factor of 0.9 divides", {UnitSystem::Us, 0.9f, 2800, 2567, 100}, "  0.444 "},
      {"a factor of 0.9, a longer drop", {UnitSystem::Us, 0.9f, 3100, 2650, 200}, "  0.474 "},
      {"the first case in m/s and metres", {UnitSystem::Metric, 1, 853.44f, 782.42f, 91.44f}, "  0.400 "},
      {"m/s and metres", {UnitSystem::Metric, 1, 853, 782, 91}, "  0.398 "},
      {"miXed keeps f/s and yards", {UnitSystem::Mixed, 1, 2800, 2567, 100}, "  0.400 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto outcome = velocity_drop(c.entries);
    ASSERT_FALSE(outcome.refused());
    EXPECT_EQ(outcome->text.text, c.shown);
    EXPECT_EQ(outcome->text.col, 49);
  }
  const auto standard = velocity_drop({UnitSystem::Us, 1, 2800, 2567, 100});
  EXPECT_NEAR(standard->value, 0.3998, 0.00005);
  const auto thinner = velocity_drop({UnitSystem::Us, 0.9f, 2800, 2567, 100});
  EXPECT_FLOAT_EQ(static_cast<float>(thinner->value), static_cast<float>(standard->value / 0.9f));
}

// A figure wider than its picture runs on to the left of the result's column.
TEST(VelocityDropCalculation, AWideFigureStartsLeftOfItsColumn) {
  const auto outcome = velocity_drop({UnitSystem::Us, 0.001f, 3000, 2999, 999999});
  ASSERT_FALSE(outcome.refused());
  EXPECT_EQ(outcome->text.text, "976935400.000 ");
  EXPECT_EQ(outcome->text.col, 43);
}

TEST(VelocityDropCalculation, RefusalsNameTheirEntry) {
  struct Case {
    const char* why;
    VelocityDropEntries entries;
    std::string_view message;
    int entry;
  };
  const std::vector<Case> cases = {
      {"a zero factor would divide", {UnitSystem::Us, 0, 2800, 2567, 100}, kNoZeros, kDropFactor},
      {"the zero factor first", {UnitSystem::Us, 0, 2800, 2900, 100}, kNoZeros, kDropFactor},
      {"equal velocities", {UnitSystem::Us, 1, 2800, 2800, 100}, kFinalExceedsInitial, kDropFinalVelocity},
      {"the final velocity above", {UnitSystem::Us, 1, 2800, 2900, 100}, kFinalExceedsInitial, kDropFinalVelocity},
      {"equal in m/s", {UnitSystem::Metric, 1, 853, 853, 91}, kFinalExceedsInitial, kDropFinalVelocity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto outcome = velocity_drop(c.entries);
    ASSERT_TRUE(outcome.refused());
    EXPECT_EQ(outcome.refusal().message, c.message);
    EXPECT_EQ(outcome.refusal().entry, c.entry);
  }
  EXPECT_EQ(kFinalExceedsInitial, " Final velocity cannot exceed initial velocity ");
}

}  // namespace
}  // namespace travo::calculations
