#include "engines/stats/chi_square.h"

#include <gtest/gtest.h>

#include <cmath>

namespace travo::stats {
namespace {

// Points of the chi-square distribution as printed in the statistics tables.
struct QuantileCase {
  double df;
  double p;
  double x;
};

TEST(ChiSquare, QuantilesAreThoseOfThePrintedTables) {
  const QuantileCase cases[] = {{1, 0.975, 5.023886187}, {1, 0.025, 0.000982069}, {2, 0.95, 5.991464547},
                                {4, 0.975, 11.143286782}, {4, 0.025, 0.484418557}, {9, 0.975, 19.022767798},
                                {9, 0.025, 2.700389499},  {100, 0.975, 129.561197},  {100, 0.025, 74.221927}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.df << " degrees, " << c.p);
    EXPECT_NEAR(chi_square_quantile(c.p, c.df), c.x, 1e-6 * c.x + 1e-9);
    EXPECT_NEAR(chi_square_cdf(c.x, c.df), c.p, 1e-8);
  }
}

// The quantile is the point whose probability is the one asked for, from half a degree of
// freedom to a thousand and from 0.1% to 99.9%.
TEST(ChiSquare, QuantilesGiveBackTheirProbabilities) {
  for (const double df : {0.5, 1.0, 2.0, 3.0, 7.5, 18.0, 100.0, 1000.0})
    for (const double p : {0.001, 0.025, 0.5, 0.975, 0.999}) {
      SCOPED_TRACE(testing::Message() << df << " degrees, " << p);
      EXPECT_NEAR(chi_square_cdf(chi_square_quantile(p, df), df), p, 1e-12);
    }
}

TEST(ChiSquare, TwoDegreesAreTheExponentialAndOneIsTheSquaredNormal) {
  // With two degrees F(x) = 1 - exp(-x / 2); with one, F(x) = erf(sqrt(x / 2)).
  for (const double x : {0.01, 0.7, 3.0, 25.0, 90.0}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(chi_square_cdf(x, 2), 1 - std::exp(-x / 2), 1e-14);
    EXPECT_NEAR(chi_square_cdf(x, 1), std::erf(std::sqrt(x / 2)), 1e-13);
  }
  EXPECT_EQ(chi_square_cdf(0.0, 3), 0.0);
}

TEST(ChiSquare, AFiveShotStandardDeviationOfSevenCouldBeFourToTwenty) {
  const auto interval = sd_interval95(7.0, 4);
  EXPECT_NEAR(interval.low, 4.194, 1e-3);
  EXPECT_NEAR(interval.high, 20.115, 1e-3);
}

}  // namespace
}  // namespace travo::stats
