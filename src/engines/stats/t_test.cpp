#include "engines/stats/t_test.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace travo::stats {

namespace {

constexpr float pi_single = 3.1415927f;

bool held_in_16_bits(long n) {
  return n >= std::numeric_limits<std::int16_t>::min() && n <= std::numeric_limits<std::int16_t>::max();
}

TStatistic refused(TRefusal why) { return TStatistic{std::nullopt, why}; }

// Odd degrees of freedom: A = (theta + sin theta x sum) x 2 / pi.
float odd_series(float nu, float theta, float c, float c2) {
  float a = theta;
  if (nu != 1.0f) {
    float sum = c;
    float term = 1.0f;
    float k = 1.0f;
    const float last = float(double(nu) - 2.0);
    if (last != 1.0f) {
      do {
        k = float(double(k) + 1.0);
        float f = float(double(k) * double(c2));
        k = float(double(k) + 1.0);
        f = float(double(f) / double(k));
        term = float(double(f) * double(term));
        sum = float(double(sum) + double(term) * double(c));
      } while (k != last);
    }
    a = float(double(theta) + std::sin(double(theta)) * double(sum));
  }
  return float(double(a) * 2.0 / double(pi_single));
}

// Even degrees of freedom: A = sin theta x sum.
float even_series(float nu, float theta, float c2) {
  float sum = 1.0f;
  float term = 1.0f;
  float k = 0.0f;
  const float last = float(double(nu) - 2.0);
  while (k != last) {
    k = float(double(k) + 1.0);
    float f = float(double(c2) * double(k));
    k = float(double(k) + 1.0);
    f = float(double(f) / double(k));
    term = float(double(term) * double(f));
    sum = float(double(sum) + double(term));
  }
  return float(std::sin(double(theta)) * double(sum));
}

}  // namespace

TStatistic t_statistic(long n1, long n2, float m1, float m2, float var1, float var2) {
  if (!held_in_16_bits(n1) || !held_in_16_bits(n2)) return refused(TRefusal::CountNotHeld);
  if (var1 == 0.0f && var2 == 0.0f) return TStatistic{float((double(m1) - double(m2)) * 10000.0), std::nullopt};
  if (n1 < 3 || n2 < 3) return refused(TRefusal::CountBelowThree);

  const auto d1 = double(n1);
  const auto d2 = double(n2);
  const float nu = float(d1 + d2 - 2.0);
  const float numerator = float(((d1 - 1.0) * double(var1) + (d2 - 1.0) * double(var2)) * (d1 + d2));
  const float denominator = float(d1 * d2 * double(nu));
  const float e = float(std::sqrt(double(numerator) / double(denominator)));
  return TStatistic{float((double(m1) - double(m2)) / double(e)), std::nullopt};
}

std::optional<float> t_distribution(float t, long n1, long n2) {
  // Beyond 16-bit counts the series counter would no longer step exactly to its end.
  if (!held_in_16_bits(n1) || !held_in_16_bits(n2)) return std::nullopt;
  const float nu = float(double(n1) + double(n2) - 2.0);
  if (nu < 2.0f) return std::nullopt;

  const float theta = float(std::atan(double(t) / std::sqrt(double(nu))));
  const float c = float(std::cos(double(theta)));
  const float c2 = float(double(c) * double(c));
  const bool odd = std::lround(nu) % 2 != 0;
  const float a = odd ? odd_series(nu, theta, c, c2) : even_series(nu, theta, c2);
  return float(double(a) / 2.0 + 0.5);
}

ProbabilityFigures probability_figures(float t, float p) {
  if (t < 0.0f) {
    return ProbabilityFigures{" Mean #2 ", " Mean #1 ", float(1.0 - double(p)), float(1.0 - 2.0 * double(p))};
  }
  return ProbabilityFigures{" Mean #1 ", " Mean #2 ", p, float(1.0 - (1.0 - double(p)) * 2.0)};
}

}  // namespace travo::stats
