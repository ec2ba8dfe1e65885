#include "engines/stats/ladder.h"

#include <gtest/gtest.h>

namespace travo::stats {
namespace {

// A made-up ladder: a clear gain, a flat pair (40.5 to 41.0), a step of two shots and a step of
// one. The expected figures were worked out apart from this code: means and SDs by Python's
// statistics module, p-values by Simpson's rule over the t density, the 95% points by bisection
// on that integral, the SD's intervals from the printed chi-square tables.
const std::vector<LadderStep> kLadder = {
    {40.0, {2650, 2661, 2655, 2648, 2659}},
    {40.5, {2690, 2702, 2695, 2688}},
    {41.0, {2694, 2699, 2690, 2697, 2702}},
    {41.5, {2738, 2745}},
    {42.0, {2770}},
};

struct StepCase {
  int entries;
  double mean, es;
  std::optional<double> sd, ci_low, ci_high, delta, per_unit, p;
  bool flat;
  std::optional<double> sd_low, sd_high;
};

TEST(Ladder, EachStepAgainstAnIndependentComputation) {
  const StepCase expected[] = {
      {5, 2654.6, 13, 5.594640, 2647.6533, 2661.5467, {}, {}, {}, false, 3.3519, 16.0765},
      {4, 2693.75, 14, 6.238322, 2683.8234, 2703.6766, 39.15, 78.3, 0.000022, false, 3.5339, 23.2599},
      {5, 2696.4, 12, 4.615192, 2690.6695, 2702.1305, 2.65, 5.3, 0.485958, true, 2.7651, 13.2620},
      {2, 2741.5, 7, 4.949747, 2697.0283, 2785.9717, 45.1, 90.2, 0.000087, false, 2.2083, 157.9472},
      {1, 2770, 0, {}, {}, {}, 28.5, 57.0, {}, false, {}, {}},
  };
  const LadderAnalysis a = analyse_ladder(kLadder);
  ASSERT_EQ(a.steps.size(), std::size(expected));
  const auto near = [](const std::optional<double>& got, const std::optional<double>& want, double tolerance) {
    ASSERT_EQ(got.has_value(), want.has_value());
    if (want) {
      EXPECT_NEAR(*got, *want, tolerance);
    }
  };
  for (std::size_t k = 0; k < a.steps.size(); ++k) {
    SCOPED_TRACE(k);
    const StepFigures& f = a.steps[k];
    const StepCase& e = expected[k];
    EXPECT_EQ(f.charge, kLadder[k].charge);
    EXPECT_EQ(f.entries, e.entries);
    EXPECT_NEAR(f.mean, e.mean, 1e-9);
    EXPECT_DOUBLE_EQ(f.es, e.es);
    near(f.sample_sd, e.sd, 5e-7);
    near(f.t_ci95_low, e.ci_low, 5e-5);
    near(f.t_ci95_high, e.ci_high, 5e-5);
    near(f.sd_ci95_low, e.sd_low, 5e-4);
    near(f.sd_ci95_high, e.sd_high, 5e-4);
    near(f.delta, e.delta, 1e-9);
    near(f.per_unit, e.per_unit, 1e-9);
    near(f.p_previous, e.p, 5e-7);
    EXPECT_EQ(f.flat, e.flat);
  }
}

TEST(Ladder, TheLineOverEveryShotAndTheLongestFlatRun) {
  const LadderAnalysis a = analyse_ladder(kLadder);
  ASSERT_TRUE(a.fit);
  EXPECT_NEAR(a.fit->slope, 52.507317, 5e-6);
  EXPECT_NEAR(a.fit->slope_ci95_low, 43.012827, 5e-5);
  EXPECT_NEAR(a.fit->slope_ci95_high, 62.001807, 5e-5);
  EXPECT_NEAR(a.fit->intercept, 555.7610, 5e-4);
  ASSERT_TRUE(a.longest_flat);
  EXPECT_EQ(a.longest_flat->first, 1);
  EXPECT_EQ(a.longest_flat->last, 2);
}

TEST(Ladder, LongestFlatRunIsTheFirstOfTheLongest) {
  // Steps 1-2 flat, then a jump, then 3 steps flat, then a jump, then 3 flat again.
  std::vector<LadderStep> steps;
  const double means[] = {2600, 2601, 2700, 2700, 2701, 2800, 2800, 2801};
  for (std::size_t k = 0; k < std::size(means); ++k)
    steps.push_back({40.0 + 0.5 * double(k), {means[k] - 3, means[k], means[k] + 3}});
  const LadderAnalysis a = analyse_ladder(steps);
  ASSERT_TRUE(a.longest_flat);
  EXPECT_EQ(a.longest_flat->first, 2);
  EXPECT_EQ(a.longest_flat->last, 4);
}

TEST(Ladder, StringsWithoutSpreadAndTooFewShots) {
  EXPECT_EQ(pooled_t_test_p({2700, 2700}, {2700, 2700, 2700}), 1.0);
  EXPECT_EQ(pooled_t_test_p({2700, 2700}, {2710, 2710}), 0.0);
  EXPECT_FALSE(pooled_t_test_p({2700}, {2710, 2712}));
  // One charge, or fewer than three shots: no line.
  EXPECT_FALSE(analyse_ladder({{40.0, {2700, 2710, 2705}}}).fit);
  EXPECT_FALSE(analyse_ladder({{40.0, {2700}}, {40.5, {2710}}}).fit);
  EXPECT_FALSE(analyse_ladder({{40.0, {2700}}, {40.5, {2710}}}).longest_flat);
}

}  // namespace
}  // namespace travo::stats
