#pragma once
// A ladder of strings: one string of shots at each step of a stepped quantity (the charge, or the
// seating depth), and what it tells a reloader: each step's mean and spread with the 95%
// confidence intervals of its mean and of its standard deviation, the gain from the step before and whether the strings can
// show it (the pooled two-sample t test), the least-squares line over every shot, and the
// longest run of steps the test calls flat. In double precision.
//
// A ladder is measured by the shots' velocities, by the height of their impacts (where the point
// of impact stops moving with the charge) or by the size of each step's group (its Rayleigh
// sigma, each step against the one before by the F test).
#include <optional>
#include <vector>

#include "engines/stats/group.h"

namespace travo::stats {

enum class LadderMeasure { Velocity, Vertical, Group };

struct LadderStep {
  double charge = 0.0;
  std::vector<double> velocities;
  std::vector<Impact> impacts;  // for the vertical and group measures
};

// Above this p-value a step shows no change from the one before that its strings can tell.
inline constexpr double kFlatAbove = 0.05;

// By velocity and by vertical, the figures of the values measured (velocities, or the heights of
// the impacts above the aim point). By group, entries counts the impacts, mean, low, high and es
// stay 0 and sample_sd and ci95 empty (the group's own figures are in group), delta and per_unit
// are the change of sigma, and p_previous is the F test's.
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
  std::optional<GroupFigures> group;    // by vertical and by group: the step's group
};

struct LadderFit {
  double slope = 0.0;  // velocity (or height) per unit of the stepped quantity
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
  LadderMeasure measure = LadderMeasure::Velocity;
  std::vector<StepFigures> steps;
  std::optional<LadderFit> fit;           // from 3 shots at 2 or more charges on; none by group
  std::optional<FlatRun> longest_flat;    // the first of the longest, if any step is flat
};

// The pooled two-sample t test of two strings of at least 2 shots each: the two-sided p-value.
// Two strings without spread give 1 for equal means and 0 otherwise.
std::optional<double> pooled_t_test_p(const std::vector<double>& a, const std::vector<double>& b);

// Steps in the order given (at least one shot each: a velocity, or an impact by vertical and by
// group).
LadderAnalysis analyse_ladder(const std::vector<LadderStep>& steps, LadderMeasure measure = LadderMeasure::Velocity);

}  // namespace travo::stats
