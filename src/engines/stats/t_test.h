#pragma once
// The pooled two-sample t test and the cumulative t distribution, in single precision: every
// step's result is stored into a float, each expression evaluated in double.
#include <optional>
#include <string_view>

namespace travo::stats {

// Why a t value could not be computed. The screens answer both with the same message.
enum class TRefusal {
  CountBelowThree,   // a count below 3 while a variance is not 0
  CountNotHeld,      // a count outside the 16-bit range of the counts
};

struct TStatistic {
  std::optional<float> t;
  std::optional<TRefusal> refusal;  // set exactly when t is not
};

// The message shown for a refused t value.
constexpr std::string_view t_refusal_message = " Both entries must have values of at least 3 ";

// Pooled t of two samples given their counts, means and sample variances. Two variances of
// exactly 0 give (m1 - m2) x 10000 whatever the counts (as long as they are 16-bit counts).
TStatistic t_statistic(long n1, long n2, float m1, float m2, float var1, float var2);

// Probability that a Student t variable with n1 + n2 - 2 degrees of freedom is at most t, by the
// closed trigonometric series for odd and even degrees of freedom. None below 2 degrees.
std::optional<float> t_distribution(float t, long n1, long n2);

// The figures of the two result lines: which mean is named first, the one-tailed probability p1
// that it is the greater and the two-tailed confidence p2 that the means differ.
struct ProbabilityFigures {
  std::string_view first;
  std::string_view second;
  float p1 = 0.0f;
  float p2 = 0.0f;
};

ProbabilityFigures probability_figures(float t, float p);

}  // namespace travo::stats
