#include "engines/stats/sample_stats.h"

#include <algorithm>
#include <cmath>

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

  float sum = 0.0f;
  float squares = 0.0f;
  for (const float value : x) {
    sum = float(double(sum) + double(value));
    const float square = float(double(value) * double(value));
    squares = float(double(squares) + double(square));
  }
  const auto count = double(n);
  result.mean = float(double(sum) / count);

  // The single sums, combined in extended precision without rounding sum / n first.
  const long double sum_l = sum;
  long double difference = static_cast<long double>(squares) - sum_l / static_cast<long double>(count) * sum_l;
  if (difference < 0.0L) difference = 0.0L;
  result.pv = float(difference / static_cast<long double>(count));
  result.sv = float(difference / static_cast<long double>(count - 1.0));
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
  return figures;
}

}  // namespace travo::stats
