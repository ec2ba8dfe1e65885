#pragma once
// Descriptive statistics of one sample in single precision: every stored value is a float,
// each expression is evaluated in double (the variance difference in long double).
#include <optional>
#include <vector>

namespace travo::stats {

struct SampleStats {
  float low = 0.0f;
  float mean = 0.0f;
  float high = 0.0f;
  float pv = 0.0f;  // population variance, divisor n
  float sv = 0.0f;  // sample variance, divisor n - 1
};

// Orders the working copy x and sums it with the sums rounded to single at every step.
// No result for fewer than 3 values. A difference of the sums that comes out below zero
// (identical values whose squares are not exact in single precision) is rounding, not
// spread: the variances are then 0.
std::optional<SampleStats> sample_stats(std::vector<float> x);

// What the one-sample result screen shows besides low, mean and high.
struct SampleFigures {
  SampleStats stats;
  int n = 0;
  float population_sd = 0.0f;  // square root of pv
  float sample_sd = 0.0f;      // s, square root of sv
  std::optional<float> q;      // square root of mean / s; none when s = 0
  float h95 = 0.0f;            // half-widths of the confidence intervals of the mean
  float h99 = 0.0f;
  float low95 = 0.0f;
  float high95 = 0.0f;
  float low99 = 0.0f;
  float high99 = 0.0f;
};

// The normal factors 1.96 and 2.58 are used whatever n is.
constexpr float z95 = 1.96f;
constexpr float z99 = 2.58f;

// The figures of a sample of n values whose statistics are stats (n >= 3).
SampleFigures sample_figures(const SampleStats& stats, int n);

}  // namespace travo::stats
