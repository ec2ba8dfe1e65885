#pragma once
// Snedecor's F distribution in double precision, through the regularized incomplete beta
// function, and the two-sided F test of two variances. Any positive numbers of degrees of freedom.
namespace travo::stats {

// Probability that an F variable with df1 and df2 degrees of freedom is at most f (f >= 0).
double f_cdf(double f, double df1, double df2);

// Probability that it is at least f, computed as such (not as 1 - f_cdf) so that a far tail
// keeps its digits.
double f_upper_tail(double f, double df1, double df2);

// The two-sided p-value of the test that two variances are equal: var1 on df1 degrees against
// var2 on df2. Two variances of 0 give 1; one of them 0, 0.
double f_test_p(double var1, double df1, double var2, double df2);

}  // namespace travo::stats
