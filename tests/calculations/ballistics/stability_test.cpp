#include "calculations/ballistics/stability.h"

#include <gtest/gtest.h>

namespace travo::calculations {
namespace {

// A 140 gr 6.5 mm of 1.37 in on a 1:8 twist at 2710 ft/s in standard air at 5000 ft.
StabilityInput six_five() {
  StabilityInput in;
  in.weight_gr = 140.0;
  in.diameter_in = 0.264;
  in.length_in = 1.37;
  in.twist_in = 8.0;
  in.velocity = 2710.0;
  in.air = {ballistics::icao_temperature_f(5000.0), ballistics::icao_pressure_inhg(5000.0), 0.0};
  return in;
}

// By hand: l = 5.189, t = 30.30, SG = 30 x 140 / (30.30^2 x 0.264^3 x 5.189 x 27.93) = 1.7151 at
// 2800 ft/s and standard sea-level air; x (2710 / 2800)^(1/3) = 0.98917 and, at 5000 ft,
// x (41.17 + 460) / 519 x 29.92 / 24.896 = 1.16051: 1.9688.
TEST(Stability, MillersFactorAndWhatItMeans) {
  const auto result = solve_stability(six_five());
  ASSERT_FALSE(result.refused());
  ASSERT_TRUE(result->sg);
  EXPECT_NEAR(*result->sg, 1.9688, 0.0001);
  EXPECT_EQ(result->verdict, StabilityVerdict::Stable);
  EXPECT_FALSE(result->twist_for_sg);
  EXPECT_EQ(stability_verdict(0.99), StabilityVerdict::Unstable);
  EXPECT_EQ(stability_verdict(1.0), StabilityVerdict::Marginal);
  EXPECT_EQ(stability_verdict(1.39), StabilityVerdict::Marginal);
  EXPECT_EQ(stability_verdict(1.4), StabilityVerdict::Stable);
  EXPECT_EQ(stability_verdict_text(StabilityVerdict::Marginal), "marginal");
}

// The slowest twist for a factor wanted gives that factor, and needs no twist of its own.
TEST(Stability, SlowestTwistForAFactor) {
  StabilityInput in = six_five();
  in.twist_in.reset();
  in.wanted_sg = 1.5;
  const auto result = solve_stability(in);
  ASSERT_FALSE(result.refused());
  EXPECT_FALSE(result->sg);
  ASSERT_TRUE(result->twist_for_sg);
  EXPECT_GT(*result->twist_for_sg, 8.0);
  in.twist_in = -*result->twist_for_sg;  // the left hand is as stable
  EXPECT_NEAR(*solve_stability(in)->sg, 1.5, 1e-12);
}

TEST(Stability, Refusals) {
  for (void (*change)(StabilityInput&) : {
           +[](StabilityInput& in) { in.weight_gr = 0.0; },
           +[](StabilityInput& in) { in.length_in = -1.0; },
           +[](StabilityInput& in) { in.twist_in = 0.0; },
           +[](StabilityInput& in) { in.twist_in.reset(); },
           +[](StabilityInput& in) { in.wanted_sg = 0.0; },
           +[](StabilityInput& in) { in.air.pressure_inhg = 0.0; },
       }) {
    StabilityInput in = six_five();
    change(in);
    const auto result = solve_stability(in);
    ASSERT_TRUE(result.refused());
    EXPECT_EQ(result.refusal().problem, CardProblem::InvalidEntry);
    EXPECT_FALSE(result.refusal().message.empty());
  }
}

}  // namespace
}  // namespace travo::calculations
