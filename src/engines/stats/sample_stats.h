#pragma once
// Descriptive statistics of one sample: every result is stored as a float, as the screens show
// them, and summed in double about the unrounded mean, so that a tight string near 2800 f/s keeps
// its spread.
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

// Orders the working copy x; the mean is the double sum over n, the variances the sum of the
// squared deviations from that mean (in double, with the rounding of the mean corrected), over
// n and n - 1. Equal values give exactly 0. No result for fewer than 3 values.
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
  // The mean's 95% interval from Student's t for n - 1 degrees, and the standard deviation's own
  // from the chi-square distribution: not on the screen, which uses the normal factors.
  float t_low95 = 0.0f;
  float t_high95 = 0.0f;
  float sd_low95 = 0.0f;
  float sd_high95 = 0.0f;
};

// The normal factors 1.96 and 2.58 are used whatever n is.
constexpr float z95 = 1.96f;
constexpr float z99 = 2.58f;

// The figures of a sample of n values whose statistics are stats (n >= 3).
SampleFigures sample_figures(const SampleStats& stats, int n);

}  // namespace travo::stats
