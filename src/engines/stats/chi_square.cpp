#include "engines/stats/chi_square.h"

#include <algorithm>

#include <cmath>

#include "engines/stats/student_t.h"

namespace travo::stats {
namespace {

constexpr double kTiny = 1e-300;
constexpr double kEpsilon = 1e-15;
constexpr int kMaxTerms = 1000;

// The series of P(a, x), which converges fast for x < a + 1.
double gamma_series(double a, double x) {
  double term = 1.0 / a;
  double sum = term;
  for (int n = 1; n <= kMaxTerms; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::fabs(term) < std::fabs(sum) * kEpsilon) break;
  }
  return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// The continued fraction of Q(a, x) = 1 - P(a, x) (modified Lentz), for x >= a + 1.
double gamma_fraction(double a, double x) {
  double b = x + 1.0 - a;
  double c = 1.0 / kTiny;
  double d = 1.0 / b;
  double h = d;
  for (int i = 1; i <= kMaxTerms; ++i) {
    const double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const double step = d * c;
    h *= step;
    if (std::fabs(step - 1.0) < kEpsilon) break;
  }
  return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

// The regularized lower incomplete gamma function P(a, x), a > 0, x >= 0.
double incomplete_gamma(double a, double x) {
  if (x <= 0.0) return 0.0;
  if (std::isinf(x)) return 1.0;
  return x < a + 1.0 ? gamma_series(a, x) : 1.0 - gamma_fraction(a, x);
}

// The density of the chi-square distribution at x.
double chi_square_density(double x, double df) {
  if (x <= 0.0) return 0.0;
  const double k = df / 2.0;
  return std::exp((k - 1.0) * std::log(x) - x / 2.0 - k * std::log(2.0) - std::lgamma(k));
}

}  // namespace

double chi_square_cdf(double x, double df) { return incomplete_gamma(df / 2.0, x / 2.0); }

double chi_square_quantile(double probability, double df) {
  // Newton's steps on the distribution from Wilson and Hilferty's cube of a normal point, inside
  // a bracket that halves wherever a step would leave it.
  const double z = normal_quantile(probability);
  const double c = 2.0 / (9.0 * df);
  double x = df * std::pow(std::max(1.0 - c + z * std::sqrt(c), 0.1), 3.0);
  double low = 0.0;
  double high = std::max(df + 10.0, x);
  while (chi_square_cdf(high, df) < probability) high *= 2.0;
  for (int i = 0; i < 200; ++i) {
    const double shortfall = probability - chi_square_cdf(x, df);  // > 0 while x is short of the point
    if (shortfall > 0.0) low = x; else high = x;
    const double density = chi_square_density(x, df);
    double next = density > 0.0 ? x + shortfall / density : (low + high) / 2.0;
    if (!(next > low && next < high)) next = (low + high) / 2.0;
    const bool settled = std::fabs(next - x) <= 1e-15 * next || high - low <= 1e-15 * high;
    x = next;
    if (settled) break;
  }
  return x;
}

Interval sd_interval95(double s, double df) {
  return {s * std::sqrt(df / chi_square_quantile(0.975, df)), s * std::sqrt(df / chi_square_quantile(0.025, df))};
}

}  // namespace travo::stats
