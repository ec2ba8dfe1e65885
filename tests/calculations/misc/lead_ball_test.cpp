// Lead Ball Info.: every quantity of a lead ball from any one of them, through the row pictures.
#include "calculations/misc/lead_ball.h"

#include <gtest/gtest.h>

namespace travo::calculations {
namespace {

// The rows' texts from column 50 (empty: not checked), grams to coefficient.
using RowTexts = std::array<const char*, kBallQuantities>;

struct BallCase {
  const char* name;
  LeadBallEntries entries;
  RowTexts shown;
};

TEST(LeadBall, EveryQuantityFromAnyOne) {
  const BallCase cases[] = {
      {"0.490 in.", {kBallInches, .490f},
       {"    11.4  ", "   176.6  ", "     0.404", "     0.490", "    12.446", "    40    ", "     0.056"}},
      {"gauge 12", {kBallGauge, 12},
       {"    37.8  ", "   583.4  ", "     1.333", "     0.730", "    18.536", "    12    ", "     0.084"}},
      {"230 grains", {kBallGrains, 230}, {"    14.9  ", "   230.0  ", "     0.526", "     0.535", "    13.592", "    30    ", ""}},
      {"12.7 mm", {kBallMillimetres, 12.7f}, {"", "   187.6  ", "", "     0.500", "    12.700", "    37    ", ""}},
      {"1 ounce", {kBallOunces, 1}, {"", "   437.5  ", "     1.000", "     0.663", "", "    16    ", ""}},
      {"gauge 12.345 shows as 12", {kBallGauge, 12.345f}, {"", "", "", "     0.723", "", "    12    ", ""}},
      {"the given quantity is computed again", {kBallGrams, 10}, {"    10.0  ", "", "", "", "", "", ""}},
      // Too wide for their pictures, the figures run on to the left of column 50.
      {"a huge ball", {kBallInches, 9999999},
       {"97278000000000000000000.0  ", "1501000000000000000000000.0  ", "3430856000000000000000.000", "9999999.000",
        "254000000.000", "     0    ", "1150000.000"}},
  };
  for (const BallCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto ball = lead_ball(c.entries);
    ASSERT_FALSE(ball.refused());
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      if (*c.shown[i] == '\0') continue;
      SCOPED_TRACE(kBallResults[i].label);
      const ShownFigure& f = (*ball)[i];
      EXPECT_EQ(f.text.text, c.shown[i]);
      const int longer = static_cast<int>(f.text.text.size()) - 10;
      EXPECT_EQ(f.text.col, 50 - (longer > 0 ? longer : 0));
    }
  }
}

TEST(LeadBall, TheFiguresLeaveThePicturesBlanksOut) {
  const auto ball = lead_ball({kBallGauge, 12});
  ASSERT_FALSE(ball.refused());
  const char* figures[] = {"    37.8", "   583.4", "     1.333", "     0.730", "    18.536", "    12", "     0.084"};
  for (std::size_t i = 0; i < ball->size(); ++i) EXPECT_EQ((*ball)[i].figure, figures[i]) << kBallResults[i].label;
}

TEST(LeadBall, ZeroGivesNoBall) {
  for (int known = kBallGrams; known < kBallKnowns; ++known) {
    const auto ball = lead_ball({known, 0});
    ASSERT_TRUE(ball.refused());
    EXPECT_EQ(ball.refusal().entry, known);
    EXPECT_TRUE(ball.refusal().silent);  // the entry starts again without a word
  }
}

}  // namespace
}  // namespace travo::calculations
