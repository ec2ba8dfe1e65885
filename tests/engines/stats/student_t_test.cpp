#include "engines/stats/student_t.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace travo::stats {
namespace {

// Two-sided 95% points of Student's t, as printed in every statistics table.
struct QuantileCase {
  double df;
  double t;
};

TEST(StudentT, QuantilesAreThoseOfThePrintedTables) {
  const QuantileCase cases[] = {{1, 12.706204736}, {2, 4.302652730}, {4, 2.776445105}, {9, 2.262157163}, {30, 2.042272456}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.df);
    EXPECT_NEAR(student_t_quantile(0.95, c.df), c.t, 1e-8);
    EXPECT_NEAR(two_sided_p(c.t, c.df), 0.05, 1e-10);
  }
}

// The quantile is the point whose tail is the one asked for, to the last digits, from half a
// degree of freedom to a thousand and from 50% to 99.9%.
TEST(StudentT, QuantilesGiveBackTheirTails) {
  for (const double df : {0.5, 1.0, 2.0, 3.0, 4.5, 9.0, 30.0, 200.0, 1000.0})
    for (const double confidence : {0.5, 0.8, 0.95, 0.99, 0.999}) {
      SCOPED_TRACE(testing::Message() << df << " degrees, " << confidence);
      const double t = student_t_quantile(confidence, df);
      EXPECT_NEAR(two_sided_p(t, df), 1.0 - confidence, 1e-12 * (1.0 - confidence));
    }
  // With one degree the point is tan(pi confidence / 2).
  EXPECT_NEAR(student_t_quantile(0.9, 1), std::tan(0.45 * std::numbers::pi), 1e-10);
}

TEST(StudentT, CumulativeProbabilityIsSymmetricAndOneDegreeIsTheCauchy) {
  EXPECT_DOUBLE_EQ(student_t_cdf(0.0, 7), 0.5);
  EXPECT_NEAR(student_t_cdf(-1.3, 7) + student_t_cdf(1.3, 7), 1.0, 1e-14);
  // With one degree of freedom F(t) = 1/2 + atan(t) / pi.
  for (const double t : {-3.0, -0.5, 0.25, 2.0, 40.0}) EXPECT_NEAR(student_t_cdf(t, 1), 0.5 + std::atan(t) / std::numbers::pi, 1e-13);
}

TEST(StudentT, IncompleteBetaAtItsEndsAndAClosedForm) {
  EXPECT_EQ(incomplete_beta(0.0, 2, 3), 0.0);
  EXPECT_EQ(incomplete_beta(1.0, 2, 3), 1.0);
  // I_x(1, b) = 1 - (1 - x)^b.
  EXPECT_NEAR(incomplete_beta(0.3, 1, 4), 1 - std::pow(0.7, 4), 1e-14);
  EXPECT_NEAR(incomplete_beta(0.9, 1, 4), 1 - std::pow(0.1, 4), 1e-14);
}

}  // namespace
}  // namespace travo::stats
