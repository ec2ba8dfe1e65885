// Compare Bullets from its entries: the coefficient by sectional density with the boat-tail
// allowance, as the screen shows it, and the zero divisors refused.
#include "calculations/ballistics/compare_bullets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace travo::calculations {
namespace {

// 150 gr, 0.308 in, 0.400 against a new bullet of 180 gr, 0.308 in; no boat tails.
CompareBulletsEntries bullets(bool reference_tail = false, bool new_tail = false) {
  return {reference_tail, 150, 0.308f, 0.4f, new_tail, 180, 0.308f};
}

TEST(CompareBulletsCalculation, CoefficientsBySectionalDensity) {
  struct Case {
    const char* why;
    CompareBulletsEntries entries;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"heavier bullet, no boat tails", bullets(), " 0.480 "},
      {"boat tail on the new bullet only", bullets(false, true), " 0.511 "},
      {"boat tail on the reference bullet only", bullets(true, false), " 0.451 "},
      {"boat tails on both", bullets(true, true), " 0.480 "},
      {"smaller diameter", {false, 150, 0.308f, 0.4f, false, 150, 0.264f}, " 0.544 "},
      {"the same bullet", {false, 150, 0.308f, 0.4f, false, 150, 0.308f}, " 0.400 "},
      {"a lighter new bullet with a boat tail", {false, 150, 0.308f, 0.4f, true, 165, 0.308f}, " 0.469 "},
      {"reference boat tail, smaller new bullet", {true, 168, 0.308f, 0.462f, false, 150, 0.264f}, " 0.527 "},
      {"grams and millimetres: ratios only", {false, 9.72f, 7.82f, 0.4f, false, 11.66f, 7.82f}, " 0.480 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto outcome = compare_bullets(c.entries);
    ASSERT_FALSE(outcome.refused());
    EXPECT_EQ(outcome->text.text, c.shown);
    EXPECT_EQ(outcome->text.col, 66);
  }
  // The allowance is 1.065 one way and its inverse the other.
  const auto plain = static_cast<float>(compare_bullets(bullets())->value);
  EXPECT_FLOAT_EQ(static_cast<float>(compare_bullets(bullets(false, true))->value), plain * 1.065f);
  EXPECT_FLOAT_EQ(static_cast<float>(compare_bullets(bullets(true, false))->value), plain / 1.065f);
}

TEST(CompareBulletsCalculation, AWideFigureStartsLeftOfItsColumn) {
  const auto outcome = compare_bullets({false, 9999, 99999, 9.999f, false, 99999, 0.0001f});
  ASSERT_FALSE(outcome.refused());
  EXPECT_EQ(outcome->text.text, "99997000000000000000.000 ");
  EXPECT_EQ(outcome->text.col, 48);
}

TEST(CompareBulletsCalculation, ZeroDivisorsAreRefused) {
  struct Case {
    const char* why;
    CompareBulletsEntries entries;
    int entry;
  };
  const std::vector<Case> cases = {
      {"zero reference weight", {false, 0, 0.308f, 0.4f, false, 180, 0.308f}, kReferenceWeight},
      {"zero new diameter", {false, 150, 0.308f, 0.4f, false, 180, 0}, kNewDiameter},
      {"both: the reference weight first", {false, 0, 0.308f, 0.4f, false, 180, 0}, kReferenceWeight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto outcome = compare_bullets(c.entries);
    ASSERT_TRUE(outcome.refused());
    EXPECT_EQ(outcome.refusal().message, kNoZeros);
    EXPECT_EQ(outcome.refusal().entry, c.entry);
  }
  // The other entries divide nothing: zeros there give a zero coefficient.
  EXPECT_EQ(compare_bullets({false, 150, 0, 0.4f, false, 180, 0.308f})->text.text, " 0.000 ");
}

}  // namespace
}  // namespace travo::calculations
