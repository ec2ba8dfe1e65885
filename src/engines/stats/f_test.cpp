#include "engines/stats/f_test.h"

#include <algorithm>

#include "engines/stats/student_t.h"

namespace travo::stats {

// P(F <= f) = I_x(df1 / 2, df2 / 2) at x = df1 f / (df1 f + df2), written so that an infinite f
// (a variance over one that underflowed) still gives its limit.
double f_cdf(double f, double df1, double df2) {
  if (f <= 0.0) return 0.0;
  return incomplete_beta(1.0 / (1.0 + df2 / (df1 * f)), df1 / 2.0, df2 / 2.0);
}

// P(F >= f) = I_1-x(df2 / 2, df1 / 2).
double f_upper_tail(double f, double df1, double df2) {
  if (f <= 0.0) return 1.0;
  return incomplete_beta(1.0 / (1.0 + df1 * f / df2), df2 / 2.0, df1 / 2.0);
}

double f_test_p(double var1, double df1, double var2, double df2) {
  if (var1 == 0.0 && var2 == 0.0) return 1.0;
  if (var1 == 0.0 || var2 == 0.0) return 0.0;
  const double f = var1 / var2;
  return std::min(1.0, 2.0 * std::min(f_cdf(f, df1, df2), f_upper_tail(f, df1, df2)));
}

}  // namespace travo::stats
