#include "engines/ballistics/coefficients.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>

namespace travo::ballistics {
namespace {

void expect_shown_as(double value, double shown, int decimals) {
  EXPECT_NEAR(value, shown, 0.5 * std::pow(10.0, -decimals) * (1.0 + 1e-6));
}

template <typename... Values>
std::string describe(const Values&... values) {
  std::ostringstream text;
  ((text << values << ' '), ...);
  return text.str();
}

TEST(CoefficientEngine, WalksTheZonesFromTheInitialVelocity) {
  struct Case {
    float vi;
    float vf;
    double feet;
    double tolerance;
  };
  const std::array<Case, 2> cases{{
      {2800.0f, 2567.0f, 750.36, 0.005},  // zone 1 only
      {2800.0f, 1193.0f, 6750.7, 0.05},   // zones 1 and 2
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe("vi", c.vi, "vf", c.vf));
    EXPECT_NEAR(standard_distance(c.vi, c.vf), c.feet, c.tolerance);
  }
}

// Splitting a walk at a velocity inside a zone changes nothing: each zone is entered at its
// upper bound and left at its lower one, and the zone of a start on a bound is the one below.
TEST(CoefficientEngine, IsAdditiveAcrossEveryZone) {
  struct Case {
    float vi;
    float split;
    float vf;
  };
  const std::array<Case, 5> cases{{
      {2800.0f, 1500.0f, 1100.0f},
      {2800.0f, 1100.0f, 500.0f},
      {1200.0f, 1040.0f, 900.0f},
      {1100.0f, 1000.0f, 700.0f},
      {1040.0f, 840.0f, 300.0f},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe("vi", c.vi, "split", c.split, "vf", c.vf));
    const double whole = standard_distance(c.vi, c.vf);
    const double parts = double(standard_distance(c.vi, c.split)) +
                         double(standard_distance(c.split, c.vf));
    EXPECT_NEAR(whole, parts, whole * 1e-5);
  }
}

TEST(CoefficientEngine, CoefficientIsMeasuredOverStandardDistance) {
  struct Case {
    float vi;
    float vf;
    float yards;
    double shown;
    int decimals;
  };
  const std::array<Case, 4> cases{{
      {2800.0f, 2567.0f, 100.0f, 0.400, 3},
      {2800.0f, 2567.0f, 100.0f, 0.3998, 4},
      {2800.0f, 1193.0f, 900.0f, 0.400, 3},
      {1100.0f, 1000.0f, 100.0f, 0.209, 3},  // zone 2 from 1100, then zone 3
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe("vi", c.vi, "vf", c.vf, "yards", c.yards));
    expect_shown_as(bc_from_velocity_drop(c.vi, c.vf, c.yards), c.shown, c.decimals);
  }
}

TEST(CoefficientEngine, ScalesBySectionalDensityAndBoatTail) {
  struct Case {
    float w1, d1, bc1, w2, d2, factor;
    double shown;
  };
  const float reference_only = 1.0f / boat_tail_factor;
  const std::array<Case, 5> cases{{
      {150.0f, 0.308f, 0.400f, 150.0f, 0.308f, 1.0f, 0.400},
      {150.0f, 0.308f, 0.400f, 180.0f, 0.308f, 1.0f, 0.480},
      {150.0f, 0.308f, 0.400f, 180.0f, 0.308f, boat_tail_factor, 0.511},
      {150.0f, 0.308f, 0.400f, 180.0f, 0.308f, reference_only, 0.451},
      {150.0f, 0.308f, 0.400f, 150.0f, 0.264f, 1.0f, 0.544},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.w1, c.d1, c.bc1, c.w2, c.d2, c.factor));
    expect_shown_as(bc_from_comparison(c.w1, c.d1, c.bc1, c.w2, c.d2, c.factor), c.shown, 3);
  }
  EXPECT_FLOAT_EQ(bc_from_comparison(150.0f, 0.308f, 0.400f, 150.0f, 0.308f, 1.0f), 0.400f);
}

TEST(CoefficientEngine, FormFactorFromHeadAndTip) {
  struct Case {
    float d, head, tip;
    double form;
  };
  const std::array<Case, 2> cases{{
      {0.308f, 0.6f, 0.06f, 0.76607},
      {0.308f, 0.9f, 0.03f, 0.51216},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe("d", c.d, "head", c.head, "tip", c.tip));
    expect_shown_as(form_factor(c.d, c.head, c.tip), c.form, 5);
  }
}

TEST(CoefficientEngine, CoefficientIsSectionalDensityOverFormFactor) {
  constexpr float kGramsToGrains = 15.432f;
  constexpr float kMillimetresPerInch = 25.4f;
  struct Case {
    const char* name;
    float w, d, head, tip, multiplier;
    double shown;
  };
  const std::array<Case, 4> cases{{
      {"flat base", 150.0f, 0.308f, 0.6f, 0.06f, 1.0f, 0.295},
      {"boat tail", 150.0f, 0.308f, 0.6f, 0.06f, boat_tail_factor, 0.314},
      {"long head", 150.0f, 0.308f, 0.9f, 0.03f, 1.0f, 0.441},
      {"metric entries converted", 9.72f * kGramsToGrains, 7.82f / kMillimetresPerInch,
       15.24f / kMillimetresPerInch, 1.52f / kMillimetresPerInch, 1.0f, 0.295},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.name, c.w, c.d, c.head, c.tip, c.multiplier));
    expect_shown_as(bc_from_shape(c.w, c.d, c.head, c.tip, c.multiplier), c.shown, 3);
  }
}

}  // namespace
}  // namespace travo::ballistics
