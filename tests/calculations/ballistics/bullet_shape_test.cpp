// Bullet Shape from its entries: the coefficient from weight and shape as the screen shows it,
// the metric entries converted first, and the zero divisors refused.
#include "calculations/ballistics/bullet_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace travo::calculations {
namespace {

TEST(BulletShapeCalculation, CoefficientsFromTheShape) {
  struct Case {
    const char* why;
    BulletShapeEntries entries;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"a short head (form factor 0.76607)", {UnitSystem::Us, false, 150, 0.308f, 0.6f, 0.06f}, " 0.295 "},
      {"with a boat tail", {UnitSystem::Us, true, 150, 0.308f, 0.6f, 0.06f}, " 0.314 "},
      {"a long head, a small tip (form factor 0.51216)", {UnitSystem::Us, false, 150, 0.308f, 0.9f, 0.03f}, " 0.441 "},
      {"the first case in grams and mm", {UnitSystem::Metric, false, 9.72f, 7.82f, 15.24f, 1.52f}, " 0.295 "},
      {"miXed keeps grains and inches", {UnitSystem::Mixed, false, 150, 0.308f, 0.6f, 0.06f}, " 0.295 "},
      {"a pointed bullet, no tip", {UnitSystem::Us, false, 150, 0.308f, 0.6f, 0}, " 0.310 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto outcome = bullet_shape(c.entries);
    ASSERT_FALSE(outcome.refused());
    EXPECT_EQ(outcome->text.text, c.shown);
    EXPECT_EQ(outcome->text.col, 47);
  }
  const auto plain = static_cast<float>(bullet_shape({UnitSystem::Us, false, 150, 0.308f, 0.6f, 0.06f})->value);
  EXPECT_FLOAT_EQ(static_cast<float>(bullet_shape({UnitSystem::Us, true, 150, 0.308f, 0.6f, 0.06f})->value), plain * 1.065f);
}

TEST(BulletShapeCalculation, AWideFigureStartsLeftOfItsColumn) {
  const auto outcome = bullet_shape({UnitSystem::Us, true, 999999, 0.001f, 0.001f, 0.001f});
  ASSERT_FALSE(outcome.refused());
  EXPECT_EQ(outcome->text.text, "68858860.000 ");
  EXPECT_EQ(outcome->text.col, 41);
}

TEST(BulletShapeCalculation, ZeroDivisorsAreRefused) {
  struct Case {
    const char* why;
    BulletShapeEntries entries;
    int entry;
  };
  const std::vector<Case> cases = {
      {"zero diameter", {UnitSystem::Us, false, 150, 0, 0.6f, 0.06f}, kShapeDiameter},
      {"no head and no tip", {UnitSystem::Us, false, 150, 0.308f, 0, 0}, kShapeHeadLength},
      {"the diameter first", {UnitSystem::Us, false, 150, 0, 0, 0}, kShapeDiameter},
      {"in millimetres too", {UnitSystem::Metric, false, 9.72f, 7.82f, 0, 0}, kShapeHeadLength},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto outcome = bullet_shape(c.entries);
    ASSERT_TRUE(outcome.refused());
    EXPECT_EQ(outcome.refusal().message, kNoZeros);
    EXPECT_EQ(outcome.refusal().entry, c.entry);
  }
  // A head without a tip, or a tip without a head, still has a shape.
  EXPECT_FALSE(bullet_shape({UnitSystem::Us, false, 150, 0.308f, 0, 0.06f}).refused());
}

}  // namespace
}  // namespace travo::calculations
