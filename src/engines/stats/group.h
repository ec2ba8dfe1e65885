#pragma once
// The figures of a group of shots on a target, from each shot's impact (x right, y up, from the
// aim point; any one linear unit, the figures come out in it): the extreme spread, the mean
// radius, the spread in each direction, the Rayleigh sigma with its 95% interval, the circular
// error probable and the centre with its 95% interval in each direction. In double precision.
#include <optional>
#include <vector>

#include "engines/stats/interval.h"

namespace travo::stats {

struct Impact {
  double x = 0.0;  // right of the aim point
  double y = 0.0;  // above the aim point
};

// Two shots, by their places in the list of impacts.
struct ShotPair {
  int first = 0;
  int second = 0;
};

// The circular error probable of a circular normal group, per unit of its sigma: sqrt(2 ln 2).
inline constexpr double kCep50PerSigma = 1.1774100225154747;

struct GroupFigures {
  int entries = 0;
  double centre_x = 0.0;  // the mean point of impact
  double centre_y = 0.0;
  // From 2 shots on; a single shot has only its centre.
  std::optional<Interval> centre_x_ci95;  // centre -/+ t(0.975, n - 1) s / sqrt(n)
  std::optional<Interval> centre_y_ci95;
  std::optional<double> es;               // the largest centre-to-centre distance
  std::optional<ShotPair> es_shots;       // the two shots that make it
  std::optional<double> mean_radius;      // the mean distance from the centre
  std::optional<double> sample_sd_x;      // divisor n - 1, about the centre
  std::optional<double> sample_sd_y;
  std::optional<double> sigma;            // sqrt((sx^2 + sy^2) / 2), without a bias correction
  std::optional<Interval> sigma_ci95;     // chi-square on 2(n - 1) degrees
  std::optional<double> cep50;            // kCep50PerSigma sigma
};

// The figures of the impacts given (finite coordinates). No impact gives a group of 0 entries
// with its centre on the aim point and no other figure.
GroupFigures group_figures(const std::vector<Impact>& impacts);

struct ExtremeSpread {
  double distance = 0.0;
  ShotPair shots;
};

// The largest distance between two impacts (at least one), exactly, in O(n log n): the convex
// hull, then every antipodal pair of its vertices. Shots all in one hole give 0 between the first
// two.
ExtremeSpread extreme_spread(const std::vector<Impact>& impacts);

// A size at a distance (both in one linear unit, distance > 0) as the angle it subtends,
// atan(size / distance): in minutes of angle (1/60 degree) and in milliradians.
struct Angle {
  double moa = 0.0;
  double mil = 0.0;
};
Angle angle_of(double size, double distance);

enum class AngularUnit { Moa, Mil };

// The angle of angle_of in the one unit.
double angle_in(double size, double distance, AngularUnit unit);

// Every linear figure of a group (centre, intervals, spreads, sigma, CEP) replaced by its angle at
// the distance, each through angle_of.
GroupFigures group_in_angle(const GroupFigures& group, double distance, AngularUnit unit);

// The two-sided F test of two groups' sigma^2, each on 2(n - 1) degrees: its p-value. None unless
// both groups have at least 2 shots.
std::optional<double> sigma_f_test_p(const GroupFigures& a, const GroupFigures& b);

}  // namespace travo::stats
