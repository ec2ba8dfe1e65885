#include "engines/stats/student_t.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace travo::stats {
namespace {

constexpr double kTiny = 1e-300;
constexpr double kEpsilon = 1e-15;
constexpr int kMaxTerms = 500;

// The continued fraction of I_x(a, b) (modified Lentz), which converges fast for
// x < (a + 1) / (a + b + 2).
double beta_fraction(double x, double a, double b) {
  const double qab = a + b;
  const double qap = a + 1.0;
  const double qam = a - 1.0;
  double c = 1.0;
  double d = 1.0 - qab * x / qap;
  if (std::fabs(d) < kTiny) d = kTiny;
  d = 1.0 / d;
  double h = d;
  for (int m = 1; m <= kMaxTerms; ++m) {
    const double m2 = 2.0 * m;
    double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
    d = 1.0 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1.0 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    h *= d * c;
    aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
    d = 1.0 + aa * d;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = 1.0 + aa / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1.0) < kEpsilon) break;
  }
  return h;
}

// The density of Student's t distribution at t.
double student_t_density(double t, double df) {
  const double log_front = std::lgamma((df + 1.0) / 2.0) - std::lgamma(df / 2.0) - 0.5 * std::log(df * std::numbers::pi);
  return std::exp(log_front - (df + 1.0) / 2.0 * std::log1p(t * t / df));
}

}  // namespace

double incomplete_beta(double x, double a, double b) {
  if (x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  const double log_front = std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x);
  const double front = std::exp(log_front);
  // The fraction converges on one side of the mean; the symmetry I_x(a, b) = 1 - I_1-x(b, a)
  // covers the other.
  if (x < (a + 1.0) / (a + b + 2.0)) return front * beta_fraction(x, a, b) / a;
  return 1.0 - front * beta_fraction(1.0 - x, b, a) / b;
}

double two_sided_p(double t, double df) {
  if (std::isinf(t)) return 0.0;
  return incomplete_beta(df / (df + t * t), df / 2.0, 0.5);
}

double student_t_cdf(double t, double df) {
  const double tail = two_sided_p(t, df) / 2.0;
  return t < 0 ? tail : 1.0 - tail;
}

double normal_quantile(double p) {
  // A rational start (good to 5e-4, Abramowitz and Stegun 26.2.23), then Newton's steps on the
  // normal distribution itself.
  const double q = p < 0.5 ? p : 1.0 - p;
  const double w = std::sqrt(-2.0 * std::log(q));
  double z = w - (2.515517 + w * (0.802853 + w * 0.010328)) / (1.0 + w * (1.432788 + w * (0.189269 + w * 0.001308)));
  if (p < 0.5) z = -z;
  for (int i = 0; i < 3; ++i) {
    const double error = 0.5 * std::erfc(-z / std::numbers::sqrt2) - p;
    z -= error / (std::exp(-z * z / 2.0) / std::sqrt(2.0 * std::numbers::pi));
  }
  return z;
}

double student_t_quantile(double confidence, double df) {
  // Newton's steps on the distribution from the normal point with its first corrections for df
  // (Cornish and Fisher), inside a bracket that halves wherever a step would leave it.
  const double tail = 1.0 - confidence;
  const double z = normal_quantile(1.0 - tail / 2.0);
  double t = z + (z * z * z + z) / (4.0 * df) + (5.0 * std::pow(z, 5) + 16.0 * z * z * z + 3.0 * z) / (96.0 * df * df);
  double low = 0.0;
  double high = std::max(1.0, t);
  while (two_sided_p(high, df) > tail) high *= 2.0;
  for (int i = 0; i < 100; ++i) {
    const double excess = two_sided_p(t, df) - tail;  // > 0 while t is short of the point
    if (excess > 0.0) low = t; else high = t;
    double next = t + excess / (2.0 * student_t_density(t, df));
    if (!(next > low && next < high)) next = (low + high) / 2.0;
    const bool settled = std::fabs(next - t) <= 1e-15 * next || high - low <= 1e-15 * high;
    t = next;
    if (settled) break;
  }
  return t;
}

Interval mean_interval95(double mean, double sd, double n) {
  const double half = student_t_quantile(0.95, n - 1.0) * sd / std::sqrt(n);
  return {mean - half, mean + half};
}

}  // namespace travo::stats
