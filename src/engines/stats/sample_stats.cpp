#include "engines/stats/sample_stats.h"

#include <algorithm>
#include <cmath>

#include "engines/stats/chi_square.h"
#include "engines/stats/student_t.h"

namespace travo::stats {

namespace {

// Square root of a single that rounding may have pushed just below zero.
float root_or_zero(float value) { return value > 0.0f ? float(std::sqrt(double(value))) : 0.0f; }

}  // namespace

std::optional<SampleStats> sample_stats(std::vector<float> x) {
  const auto n = x.size();
  if (n < 3) return std::nullopt;
  std::sort(x.begin(), x.end());

  SampleStats result;
  result.low = x.front();
  result.high = x.back();
  const auto count = double(n);
  if (result.low == result.high) {
    result.mean = result.low;  // no spread, whatever a sum of them would round to
    return result;
  }

  double sum = 0.0;
  for (const float value : x) sum += double(value);
  const double mean = sum / count;
  // The squared deviations, less what the rounding of the mean leaves in their own sum.
  double deviations = 0.0;
  double squares = 0.0;
  for (const float value : x) {
    const double d = double(value) - mean;
    deviations += d;
    squares += d * d;
  }
  const double spread = std::max(0.0, squares - deviations * deviations / count);
  result.mean = float(mean);
  result.pv = float(spread / count);
  result.sv = float(spread / (count - 1.0));
  return result;
}

SampleFigures sample_figures(const SampleStats& stats, int n) {
  SampleFigures figures;
  figures.stats = stats;
  figures.n = n;
  figures.population_sd = root_or_zero(stats.pv);
  figures.sample_sd = root_or_zero(stats.sv);
  if (figures.sample_sd != 0.0f) figures.q = float(std::sqrt(double(stats.mean) / double(figures.sample_sd)));

  const long double sv = stats.sv > 0.0f ? static_cast<long double>(stats.sv) : 0.0L;
  const long double e = std::sqrt(sv / static_cast<long double>(n));
  figures.h95 = float(e * static_cast<long double>(z95));
  figures.h99 = float(e * static_cast<long double>(z99));
  figures.low95 = float(double(stats.mean) - double(figures.h95));
  figures.high95 = float(double(stats.mean) + double(figures.h95));
  figures.low99 = float(double(stats.mean) - double(figures.h99));
  figures.high99 = float(double(stats.mean) + double(figures.h99));

  const double df = double(n) - 1.0;
  const double s = std::sqrt(double(sv));
  const Interval t = mean_interval95(double(stats.mean), s, double(n));
  figures.t_low95 = float(t.low);
  figures.t_high95 = float(t.high);
  const Interval sd = sd_interval95(s, df);
  figures.sd_low95 = float(sd.low);
  figures.sd_high95 = float(sd.high);
  return figures;
}

}  // namespace travo::stats
