#include "engines/stats/sample_stats.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "numbers/number_text.h"

namespace travo::stats {
namespace {

std::string shown(float value) { return number_to_text(value); }

std::string describe(const std::vector<float>& x) {
  std::string text;
  for (const float v : x) text += number_to_text(v);
  return text;
}

TEST(StatsEngineSampleStats, ThreeVelocitiesInAnyOrder) {
  const std::array<std::vector<float>, 3> orders{{
      {2800.0f, 2810.0f, 2790.0f},
      {2810.0f, 2790.0f, 2800.0f},
      {2790.0f, 2800.0f, 2810.0f},
  }};
  for (const auto& x : orders) {
    SCOPED_TRACE(describe(x));
    const auto stats = sample_stats(x);
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->low, 2790.0f);
    EXPECT_EQ(stats->mean, 2800.0f);
    EXPECT_EQ(stats->high, 2810.0f);
    EXPECT_EQ(shown(stats->pv), " 66.66666");
    EXPECT_EQ(stats->sv, 100.0f);
  }
}

TEST(StatsEngineSampleStats, FewerThanThreeValuesGiveNothing) {
  EXPECT_FALSE(sample_stats({}).has_value());
  EXPECT_FALSE(sample_stats({2800.0f, 2810.0f}).has_value());
  EXPECT_TRUE(sample_stats({0.0f, 0.0f, 0.0f}).has_value());
}

// A string of n velocities from a pattern: first + (k mod period) for k = 0 ... n - 1.
std::vector<float> patterned(int n, float first, int period) {
  std::vector<float> x;
  x.reserve(std::size_t(n));
  for (int k = 0; k < n; ++k) x.push_back(first + float(k % period));
  return x;
}

// The figures python's statistics module gives (exact fractions, then rounded), each to single
// precision as the screens store it. Sums rounded to single lost these: the 10-shot string's s
// came out 8.194849, the 3-shot one's 1.957890, both 100 000 and 1 000 000 shots had no
// variance at all, and the million's mean was 2809.731.
TEST(StatsEngineSampleStats, TheSumsLoseNothingThatShows) {
  struct Case {
    std::string name;
    std::vector<float> x;
    double mean, sv, pv;  // statistics.mean, statistics.variance, statistics.pvariance
  };
  const std::vector<Case> cases = {
      {"10 shots", {2801, 2795, 2810, 2788, 2803, 2799, 2815, 2792, 2806, 2797}, 2800.6, 67.82222222222222, 61.04},
      {"3 shots near 2780", {2776, 2780, 2777}, 2777.6666666666665, 4.333333333333333, 2.888888888888889},
      {"100 000 shots", patterned(100000, 2780, 21), 2789.99981, 36.665956623466236, 36.6655899639},
      {"1 000 000 shots", patterned(1000000, 2780, 41), 2799.999845, 140.00122497719997, 140.001084975975},
      {"halves whose squares are no singles", {2802.5f, 2800.5f, 2801.5f}, 2801.5, 1.0, 0.6666666666666666},
      {"a sum past 2^24", {16777216.0f, 1.0f, 1.0f, 1.0f}, 4194304.75, 70368735789056.25, 52776551841792.19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto stats = sample_stats(c.x);
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->mean, float(c.mean));
    EXPECT_EQ(stats->sv, float(c.sv));
    EXPECT_EQ(stats->pv, float(c.pv));
  }
  const auto ten = sample_figures(*sample_stats(cases[0].x), 10);
  EXPECT_EQ(shown(ten.sample_sd), " 8.235425");
  const auto three = sample_figures(*sample_stats(cases[1].x), 3);
  EXPECT_EQ(shown(three.sample_sd), " 2.081666");
}

TEST(StatsEngineSampleFigures, ThreeVelocities) {
  const auto figures = sample_figures(*sample_stats({2800.0f, 2810.0f, 2790.0f}), 3);
  EXPECT_EQ(figures.n, 3);
  EXPECT_EQ(shown(figures.population_sd), " 8.164966");
  EXPECT_EQ(figures.sample_sd, 10.0f);
  ASSERT_TRUE(figures.q.has_value());
  EXPECT_EQ(shown(*figures.q), " 16.7332");
  EXPECT_EQ(shown(figures.low95), " 2788.684");
  EXPECT_EQ(shown(figures.high95), " 2811.316");
  EXPECT_EQ(shown(figures.low99), " 2785.104");
  EXPECT_EQ(shown(figures.high99), " 2814.896");
  // Beside them, Student's t for 2 degrees (4.302653) and the chi-square interval of s = 10.
  EXPECT_EQ(shown(figures.t_low95), " 2775.159");
  EXPECT_EQ(shown(figures.t_high95), " 2824.841");
  EXPECT_EQ(shown(figures.sd_low95), " 5.206583");
  EXPECT_EQ(shown(figures.sd_high95), " 62.84735");
}

// Equal values: no spread, no Q, both intervals shrink to the mean, however many there are and
// whether or not their squares or sums are exact in single precision (three times 2800.5 once
// gave a difference of -0.75).
TEST(StatsEngineSampleFigures, EqualValuesHaveNoSpreadAndNoQ) {
  for (const float value : {2800.0f, 2800.5f, 0.1f, 2799.9f}) {
    SCOPED_TRACE(value);
    const auto stats = sample_stats(std::vector<float>(value == 0.1f ? 100001 : 3, value));
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->mean, value);
    EXPECT_EQ(stats->pv, 0.0f);
    EXPECT_EQ(stats->sv, 0.0f);
    const auto figures = sample_figures(*stats, 3);
    EXPECT_EQ(figures.population_sd, 0.0f);
    EXPECT_EQ(figures.sample_sd, 0.0f);
    EXPECT_FALSE(figures.q.has_value());
    for (const float bound : {figures.low95, figures.high95, figures.low99, figures.high99, figures.t_low95, figures.t_high95}) {
      EXPECT_EQ(bound, value);
    }
    EXPECT_EQ(figures.sd_low95, 0.0f);
    EXPECT_EQ(figures.sd_high95, 0.0f);
  }
}

// The half-widths use the normal factors whatever the count: 1.96 and 2.58 times sqrt(sv / n).
TEST(StatsEngineSampleFigures, HalfWidthsUseTheNormalFactors) {
  const SampleStats stats{0.0f, 1000.0f, 2000.0f, 0.0f, 400.0f};
  for (const int n : {4, 25, 80}) {
    SCOPED_TRACE(n);
    const auto figures = sample_figures(stats, n);
    const double e = std::sqrt(400.0 / n);
    EXPECT_FLOAT_EQ(figures.h95, float(e * 1.96f));
    EXPECT_FLOAT_EQ(figures.h99, float(e * 2.58f));
    EXPECT_NEAR(figures.high99 - figures.low99, 2.0 * figures.h99, 1e-4);
  }
}

}  // namespace
}  // namespace travo::stats
