#pragma once
// Student's t distribution in double precision, through the regularized incomplete beta
// function: the cumulative probability, the two-sided p-value of a t value, and the quantile
// that bounds a two-sided confidence interval. Any positive number of degrees of freedom.
#include "engines/stats/interval.h"

namespace travo::stats {

// Probability that a Student t variable with df degrees of freedom is at most t (df > 0).
double student_t_cdf(double t, double df);

// Probability that |T| is at least |t|.
double two_sided_p(double t, double df);

// The t with P(|T| <= t) = confidence (0 < confidence < 1): 2.776 for 95% at 4 degrees.
double student_t_quantile(double confidence, double df);

// The 95% interval of a population mean from a sample of n (n >= 2) with that mean and sample
// standard deviation sd: mean -/+ t(0.975, n - 1) sd / sqrt(n).
Interval mean_interval95(double mean, double sd, double n);

// The z with P(Z <= z) = p for a standard normal Z (0 < p < 1).
double normal_quantile(double p);

// The regularized incomplete beta function I_x(a, b), 0 <= x <= 1, a, b > 0.
double incomplete_beta(double x, double a, double b);

}  // namespace travo::stats
