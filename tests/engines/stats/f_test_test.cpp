#include "engines/stats/f_test.h"

#include <gtest/gtest.h>

#include <cmath>

namespace travo::stats {
namespace {

// Upper percentage points of F as the statistics tables print them: the true point lies within
// half the last printed digit, so the tail is above alpha just below the printed value and under
// it just above.
struct TablePoint {
  double alpha;
  double df1, df2;
  double printed;
  double half_digit;
};

TEST(FTest, UpperPointsAreThoseOfThePrintedTables) {
  const TablePoint points[] = {
      {0.05, 1, 1, 161.45, 0.005},   {0.05, 4, 8, 3.8379, 5e-5},    {0.05, 8, 8, 3.4381, 5e-5},
      {0.025, 8, 8, 4.4333, 5e-5},   {0.01, 10, 10, 4.8491, 5e-5},  {0.05, 10, 20, 2.3479, 5e-5},
      {0.05, 20, 10, 2.7740, 5e-5},  {0.01, 1, 120, 6.85, 0.005},   {0.05, 120, 120, 1.3519, 5e-5},
      {0.05, 1, 10, 4.9646, 5e-5},   {0.01, 5, 30, 3.6990, 5e-5},
  };
  for (const auto& p : points) {
    SCOPED_TRACE(testing::Message() << "F(" << p.alpha << "; " << p.df1 << ", " << p.df2 << ")");
    EXPECT_GT(f_upper_tail(p.printed - p.half_digit, p.df1, p.df2), p.alpha);
    EXPECT_LT(f_upper_tail(p.printed + p.half_digit, p.df1, p.df2), p.alpha);
    EXPECT_NEAR(f_cdf(p.printed, p.df1, p.df2) + f_upper_tail(p.printed, p.df1, p.df2), 1.0, 1e-14);
  }
}

TEST(FTest, TwoAndTwoDegreesHaveAClosedForm) {
  // With 2 and 2 degrees P(F <= f) = f / (1 + f): the 5% point is 19, the 1% point 99.
  EXPECT_NEAR(f_upper_tail(19.0, 2, 2), 0.05, 1e-14);
  EXPECT_NEAR(f_upper_tail(99.0, 2, 2), 0.01, 1e-14);
  for (const double f : {0.01, 0.5, 1.0, 3.0, 250.0}) {
    SCOPED_TRACE(f);
    EXPECT_NEAR(f_cdf(f, 2, 2), f / (1 + f), 1e-14);
  }
  EXPECT_EQ(f_cdf(0.0, 3, 4), 0.0);
  EXPECT_EQ(f_upper_tail(0.0, 3, 4), 1.0);
}

// Two-sided p-values worked out apart from this code (mpmath's incomplete beta; the script
// scripts/group_expected_figures.py prints them).
TEST(FTest, TwoSidedPValues) {
  struct Case {
    double var1, df1, var2, df2, p;
  };
  const Case cases[] = {
      {2.0, 8, 1.0, 8, 0.346593507087},  {1.0, 8, 2.0, 8, 0.346593507087},  {4.4333, 8, 1.0, 8, 0.0499987114587},
      {3.0, 4, 0.5, 18, 0.00599251794978}, {1.1, 40, 1.0, 30, 0.794842973844}, {0.01, 2, 1.0, 2, 0.0198019801980},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.var1 << " on " << c.df1 << " against " << c.var2 << " on " << c.df2);
    EXPECT_NEAR(f_test_p(c.var1, c.df1, c.var2, c.df2), c.p, 1e-11);
    EXPECT_NEAR(f_test_p(c.var2, c.df2, c.var1, c.df1), c.p, 1e-11);
  }
}

TEST(FTest, EqualAndZeroVariances) {
  EXPECT_DOUBLE_EQ(f_test_p(1.7, 6, 1.7, 6), 1.0);
  EXPECT_LE(f_test_p(1.7, 6, 1.7, 30), 1.0);
  EXPECT_EQ(f_test_p(0.0, 8, 0.0, 8), 1.0);
  EXPECT_EQ(f_test_p(0.0, 8, 0.4, 8), 0.0);
  EXPECT_EQ(f_test_p(0.4, 8, 0.0, 8), 0.0);
  // A variance over one that underflows to a ratio of infinity: no NaN, the far tail.
  EXPECT_EQ(f_test_p(1e300, 8, 1e-300, 8), 0.0);
}

}  // namespace
}  // namespace travo::stats
