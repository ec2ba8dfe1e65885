#include "engines/misc/lead_ball.h"

#include <cmath>

#include "numbers/unit_factors.h"

namespace travo::misc {
namespace {

constexpr float kOneThird = 0.33333334f;
// A lead ball of diameter D inches weighs D^3 x 1501 grains, or D^3 x 97.26 grams; an ounce of
// it is a ball of 0.2915^(1/3) inches; a gauge-n ball weighs 1/n pound, so D^3 = 4.664 / n.
constexpr float kGramsPerCubicInch = 97.26f;
constexpr float kGrainsPerCubicInch = 1501.0f;
constexpr float kCubicInchesPerOunce = 0.2915f;
constexpr float kGaugeCubicInches = 4.664f;
constexpr float kCoefficientPerInch = 0.115f;

float cube_root(double x) { return static_cast<float>(std::pow(x, double(kOneThird))); }

double cube(float x) { return double(x) * x * x; }

}  // namespace

float ball_diameter(BallEntry entry, float value) {
  const double x = value;
  switch (entry) {
    case BallEntry::Grams:
      return cube_root(x / kGramsPerCubicInch);
    case BallEntry::Grains:
      return cube_root(x / kGrainsPerCubicInch);
    case BallEntry::Ounces:
      return cube_root(x * kCubicInchesPerOunce);
    case BallEntry::Inches:
      return value;
    case BallEntry::Millimetres:
      return static_cast<float>(x / unit_factors::kMillimetresPerInch);
    case BallEntry::Gauge:
      return cube_root(kGaugeCubicInches / x);
  }
  return value;
}

BallFigures ball_figures(float inches) {
  BallFigures f;
  f.inches = inches;
  f.grains = static_cast<float>(cube(inches) * kGrainsPerCubicInch);
  f.ounces = static_cast<float>(double(f.grains) / unit_factors::kGrainsPerOunce);
  f.grams = static_cast<float>(double(f.grains) / unit_factors::kGrainsPerGramRounded);
  f.millimetres = static_cast<float>(double(inches) * unit_factors::kMillimetresPerInch);
  f.gauge = static_cast<float>(kGaugeCubicInches / cube(inches));
  f.ballistic_coefficient = static_cast<float>(double(inches) * kCoefficientPerInch);
  return f;
}

}  // namespace travo::misc
