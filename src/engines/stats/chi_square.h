#pragma once
// The chi-square distribution in double precision, through the regularized incomplete gamma
// function: its cumulative probability and its quantiles, for the confidence interval of a
// standard deviation (and of a group's Rayleigh sigma). Any positive number of degrees of freedom.
#include "engines/stats/interval.h"

namespace travo::stats {

// Probability that a chi-square variable with df degrees of freedom is at most x.
double chi_square_cdf(double x, double df);

// The x with chi_square_cdf(x, df) = probability (0 < probability < 1): 11.143 for 0.975 at 4
// degrees, 0.4844 for 0.025.
double chi_square_quantile(double probability, double df);

// The 95% interval of a population standard deviation from a sample one, s, on df degrees:
// s sqrt(df / chi2(0.975)) to s sqrt(df / chi2(0.025)).
Interval sd_interval95(double s, double df);

}  // namespace travo::stats
