#include "engines/stats/ladder.h"

#include <gtest/gtest.h>

#include <cmath>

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
  // Ten shots at 40.6 gr: their mean charge is not 40.6 in double, nor their squares about it 0.
  EXPECT_FALSE(analyse_ladder({{40.6, {2638, 2641, 2635, 2640}}, {40.6, {2668, 2671, 2666}}, {40.6, {2685, 2683, 2688}}}).fit);
  EXPECT_FALSE(analyse_ladder({{40.0, {2700}}, {40.5, {2710}}}).fit);
  EXPECT_FALSE(analyse_ladder({{40.0, {2700}}, {40.5, {2710}}}).longest_flat);
}


// A ladder by impacts, inches at 100 yards, five shots a step: the point of impact climbs from
// 40.0 to 40.5, holds over 41.0 and 41.5, then falls; the group opens at 40.5 and closes again at
// 42.0. The expected figures come from scripts/group_expected_figures.py (Python's statistics
// module, mpmath for the t, chi-square and F points), to 12 significant digits.
std::vector<LadderStep> impact_ladder() {
  const std::vector<std::vector<Impact>> shots = {
      {{0.10, -0.05}, {-0.20, 0.12}, {0.15, 0.20}, {-0.05, -0.18}, {0.02, 0.04}},
      {{0.40, 1.30}, {-0.60, 0.55}, {0.25, 1.60}, {-0.35, 0.70}, {0.70, 1.05}},
      {{0.55, 1.45}, {-0.45, 0.60}, {0.10, 1.75}, {-0.70, 0.95}, {0.30, 1.20}},
      {{-0.50, 1.10}, {0.65, 1.50}, {0.20, 0.65}, {-0.15, 1.85}, {0.45, 0.90}},
      {{0.05, -0.40}, {-0.10, -0.55}, {0.12, -0.35}, {0.00, -0.62}, {-0.06, -0.48}},
  };
  std::vector<LadderStep> steps;
  for (std::size_t k = 0; k < shots.size(); ++k) steps.push_back({40.0 + 0.5 * double(k), {2700, 2710}, shots[k]});
  return steps;
}

void expect_near(const std::optional<double>& got, const std::optional<double>& want) {
  ASSERT_EQ(got.has_value(), want.has_value());
  if (want) {
    EXPECT_NEAR(*got, *want, 1e-10 * std::max(1.0, std::fabs(*want)));
  }
}

TEST(Ladder, ByVerticalEachStepsHeightAgainstAnIndependentComputation) {
  struct Case {
    double mean, sd, ci_low, ci_high;
    std::optional<double> delta, per_unit, p;
    bool flat;
  };
  const Case expected[] = {
      {0.026, 0.147918896697, -0.157665568682, 0.209665568682, {}, {}, {}, false},
      {1.04, 0.429243520627, 0.507023773976, 1.57297622602, 1.014, 2.028, 0.00106069122576, false},
      {1.19, 0.443565102324, 0.639241181584, 1.74075881842, 0.15, 0.3, 0.601668263877, true},
      {1.20, 0.478278161743, 0.606139225437, 1.79386077456, 0.01, 0.02, 0.973494096462, true},
      {-0.48, 0.109316055545, -0.615733810596, -0.344266189404, -1.68, -3.36, 0.0000597817949293, false},
  };
  const auto steps = impact_ladder();
  const LadderAnalysis a = analyse_ladder(steps, LadderMeasure::Vertical);
  EXPECT_EQ(a.measure, LadderMeasure::Vertical);
  ASSERT_EQ(a.steps.size(), std::size(expected));
  for (std::size_t k = 0; k < a.steps.size(); ++k) {
    SCOPED_TRACE(k);
    const StepFigures& f = a.steps[k];
    const Case& e = expected[k];
    EXPECT_EQ(f.entries, 5);
    expect_near(f.mean, e.mean);
    expect_near(f.sample_sd, e.sd);
    expect_near(f.t_ci95_low, e.ci_low);
    expect_near(f.t_ci95_high, e.ci_high);
    expect_near(f.delta, e.delta);
    expect_near(f.per_unit, e.per_unit);
    expect_near(f.p_previous, e.p);
    EXPECT_EQ(f.flat, e.flat);
    // The step's whole group beside its height.
    ASSERT_TRUE(f.group);
    EXPECT_EQ(f.group->centre_y, f.mean);
  }
  ASSERT_TRUE(a.fit);
  EXPECT_NEAR(a.fit->slope, -0.1704, 1e-10);
  EXPECT_NEAR(a.fit->slope_ci95_low, -0.630120165245, 1e-10);
  EXPECT_NEAR(a.fit->slope_ci95_high, 0.289320165245, 1e-10);
  EXPECT_NEAR(a.fit->intercept, 7.5816, 1e-9);
  ASSERT_TRUE(a.longest_flat);
  EXPECT_EQ(a.longest_flat->first, 1);
  EXPECT_EQ(a.longest_flat->last, 3);
}

TEST(Ladder, ByGroupEachStepsSigmaAndTheFTest) {
  struct Case {
    double sigma, low, high, mean_radius;
    std::optional<double> delta, per_unit, p;
    bool flat;
  };
  const Case expected[] = {
      {0.142670950091, 0.0963680968440, 0.273324852027, 0.161683231078, {}, {}, {}, false},
      {0.487339717240, 0.329177040153, 0.933631240391, 0.600791546335, 0.344668767149, 0.689337534298, 0.00223632928716, false},
      {0.483993801613, 0.326917017906, 0.927221232655, 0.596576483985, -0.00334591562725, -0.00669183125449, 0.984930497961, true},
      {0.470106370942, 0.317536655169, 0.900616097336, 0.587806832866, -0.0138874306715, -0.0277748613430, 0.936386963267, true},
      {0.0989191589127, 0.0668156417246, 0.189506444410, 0.118917300567, -0.371187212029, -0.742374424058, 0.000203994628185, false},
  };
  const LadderAnalysis a = analyse_ladder(impact_ladder(), LadderMeasure::Group);
  EXPECT_EQ(a.measure, LadderMeasure::Group);
  ASSERT_EQ(a.steps.size(), std::size(expected));
  for (std::size_t k = 0; k < a.steps.size(); ++k) {
    SCOPED_TRACE(k);
    const StepFigures& f = a.steps[k];
    const Case& e = expected[k];
    EXPECT_EQ(f.charge, 40.0 + 0.5 * double(k));
    EXPECT_EQ(f.entries, 5);
    ASSERT_TRUE(f.group && f.group->sigma_ci95);
    expect_near(f.group->sigma, e.sigma);
    expect_near(f.group->sigma_ci95->low, e.low);
    expect_near(f.group->sigma_ci95->high, e.high);
    expect_near(f.group->mean_radius, e.mean_radius);
    expect_near(f.delta, e.delta);
    expect_near(f.per_unit, e.per_unit);
    expect_near(f.p_previous, e.p);
    EXPECT_EQ(f.flat, e.flat);
    // The figures of a value measured stay empty: a group is not a mean.
    EXPECT_FALSE(f.sample_sd || f.t_ci95_low || f.t_ci95_high || f.sd_ci95_low || f.sd_ci95_high);
  }
  EXPECT_FALSE(a.fit);
  ASSERT_TRUE(a.longest_flat);
  EXPECT_EQ(a.longest_flat->first, 1);
  EXPECT_EQ(a.longest_flat->last, 3);
}

TEST(Ladder, ByImpactsTheVelocitiesAreLeftAloneAndFewShotsTellNothing) {
  // The same steps by velocity read only the velocities, as before.
  const LadderAnalysis by_velocity = analyse_ladder(impact_ladder());
  EXPECT_EQ(by_velocity.measure, LadderMeasure::Velocity);
  EXPECT_EQ(by_velocity.steps[0].mean, 2705.0);
  EXPECT_FALSE(by_velocity.steps[0].group);
  // One shot at a step: its centre, no sigma, so no test against it or from it.
  const std::vector<LadderStep> steps = {
      {40.0, {}, {{0.1, 0.2}, {-0.1, 0.0}}},
      {40.5, {}, {{0.3, 0.9}}},
      {41.0, {}, {{0.0, 0.5}, {0.2, 0.7}, {0.1, 0.4}}},
  };
  for (const LadderMeasure measure : {LadderMeasure::Vertical, LadderMeasure::Group}) {
    SCOPED_TRACE(static_cast<int>(measure));
    const LadderAnalysis a = analyse_ladder(steps, measure);
    ASSERT_TRUE(a.steps[1].group);
    EXPECT_DOUBLE_EQ(a.steps[1].group->centre_y, 0.9);
    EXPECT_FALSE(a.steps[1].group->sigma);
    EXPECT_FALSE(a.steps[1].p_previous);
    EXPECT_FALSE(a.steps[2].p_previous);
    EXPECT_FALSE(a.longest_flat);
  }
  EXPECT_FALSE(analyse_ladder(steps, LadderMeasure::Group).steps[1].delta);
  EXPECT_DOUBLE_EQ(*analyse_ladder(steps, LadderMeasure::Vertical).steps[1].delta, 0.8);
}

}  // namespace
}  // namespace travo::stats
