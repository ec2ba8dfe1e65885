#pragma once
// A ladder of strings: one string of shots at each step of a stepped quantity (the charge, or the
// seating depth), and what it tells a reloader: each step's mean and spread with the 95%
// confidence intervals of its mean and of its standard deviation, the gain from the step before and whether the strings can
// show it (the pooled two-sample t test), the least-squares line over every shot, and the
// longest run of steps the test calls flat. In double precision.
#include <optional>
#include <vector>

namespace travo::stats {

struct LadderStep {
  double charge = 0.0;
  std::vector<double> velocities;
};

// Above this p-value a step shows no change from the one before that its strings can tell.
inline constexpr double kFlatAbove = 0.05;

struct StepFigures {
  double charge = 0.0;
  int entries = 0;
  double mean = 0.0;
  double low = 0.0;
  double high = 0.0;
  double es = 0.0;                      // extreme spread, high - low
  std::optional<double> sample_sd;      // s, from 2 shots on
  std::optional<double> t_ci95_low;     // mean -/+ t(0.975, n - 1) s / sqrt(n)
  std::optional<double> t_ci95_high;
  std::optional<double> sd_ci95_low;    // s sqrt((n - 1) / chi2), the standard deviation's own
  std::optional<double> sd_ci95_high;
  std::optional<double> delta;          // mean - the step before's mean
  std::optional<double> per_unit;       // delta per unit of the stepped quantity
  std::optional<double> p_previous;     // two-sided p of the pooled t test against the step before
  bool flat = false;                    // p_previous > kFlatAbove
};

struct LadderFit {
  double slope = 0.0;  // velocity per unit of the stepped quantity
  double slope_ci95_low = 0.0;
  double slope_ci95_high = 0.0;
  double intercept = 0.0;
};

// Steps first..last (indices), each after the first flat against the one before it.
struct FlatRun {
  int first = 0;
  int last = 0;
};

struct LadderAnalysis {
  std::vector<StepFigures> steps;
  std::optional<LadderFit> fit;           // from 3 shots at 2 or more charges on
  std::optional<FlatRun> longest_flat;    // the first of the longest, if any step is flat
};

// The pooled two-sample t test of two strings of at least 2 shots each: the two-sided p-value.
// Two strings without spread give 1 for equal means and 0 otherwise.
std::optional<double> pooled_t_test_p(const std::vector<double>& a, const std::vector<double>& b);

// Steps in the order given (at least one shot each).
LadderAnalysis analyse_ladder(const std::vector<LadderStep>& steps);

}  // namespace travo::stats
