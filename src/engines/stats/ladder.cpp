#include "engines/stats/ladder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engines/stats/chi_square.h"
#include "engines/stats/group.h"
#include "engines/stats/student_t.h"

namespace travo::stats {
namespace {

double mean_of(const std::vector<double>& x) { return std::accumulate(x.begin(), x.end(), 0.0) / double(x.size()); }

// The sum of squared deviations from the mean.
double squares_about_mean(const std::vector<double>& x, double mean) {
  double sum = 0.0;
  for (const double v : x) sum += (v - mean) * (v - mean);
  return sum;
}

// The values a step is measured by: its velocities, or the heights of its impacts; none by group,
// which takes the impacts whole.
std::vector<double> measured_values(const LadderStep& step, LadderMeasure measure) {
  if (measure == LadderMeasure::Velocity) return step.velocities;
  if (measure == LadderMeasure::Group) return {};
  std::vector<double> heights;
  heights.reserve(step.impacts.size());
  for (const Impact& impact : step.impacts) heights.push_back(impact.y);
  return heights;
}

StepFigures value_figures(double charge, const std::vector<double>& v) {
  StepFigures f;
  f.charge = charge;
  f.entries = static_cast<int>(v.size());
  if (v.empty()) return f;  // callers refuse such a step; it must not read past an empty list
  f.mean = mean_of(v);
  const auto [low, high] = std::minmax_element(v.begin(), v.end());
  f.low = *low;
  f.high = *high;
  f.es = f.high - f.low;
  if (v.size() >= 2) {
    const double n = double(v.size());
    const double s = std::sqrt(squares_about_mean(v, f.mean) / (n - 1.0));
    const Interval mean = mean_interval95(f.mean, s, n);
    f.sample_sd = s;
    f.t_ci95_low = mean.low;
    f.t_ci95_high = mean.high;
    const Interval sd = sd_interval95(s, n - 1.0);
    f.sd_ci95_low = sd.low;
    f.sd_ci95_high = sd.high;
  }
  return f;
}

StepFigures step_figures(const LadderStep& step, const std::vector<double>& values, LadderMeasure measure) {
  if (measure == LadderMeasure::Group) {
    StepFigures f;
    f.charge = step.charge;
    f.entries = static_cast<int>(step.impacts.size());
    f.group = group_figures(step.impacts);
    return f;
  }
  StepFigures f = value_figures(step.charge, values);
  if (measure == LadderMeasure::Vertical) f.group = group_figures(step.impacts);
  return f;
}

void set_change(StepFigures& f, const StepFigures& previous, double change) {
  f.delta = change;
  if (f.charge != previous.charge) f.per_unit = change / (f.charge - previous.charge);
}

void compare_values(StepFigures& f, const StepFigures& previous, const std::vector<double>& values,
                    const std::vector<double>& previous_values) {
  set_change(f, previous, f.mean - previous.mean);
  f.p_previous = pooled_t_test_p(previous_values, values);
}

void compare_groups(StepFigures& f, const StepFigures& previous) {
  if (f.group->sigma && previous.group->sigma) set_change(f, previous, *f.group->sigma - *previous.group->sigma);
  f.p_previous = sigma_f_test_p(*previous.group, *f.group);
}

std::optional<LadderFit> fit_line(const std::vector<LadderStep>& steps, const std::vector<std::vector<double>>& values) {
  std::vector<double> x, y;
  for (std::size_t k = 0; k < steps.size(); ++k)
    for (const double v : values[k]) {
      x.push_back(steps[k].charge);
      y.push_back(v);
    }
  if (x.size() < 3) return std::nullopt;
  const double mx = mean_of(x);
  const double my = mean_of(y);
  double sxx = 0.0, sxy = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sxx += (x[i] - mx) * (x[i] - mx);
    sxy += (x[i] - mx) * (y[i] - my);
  }
  // One charge, however many steps stand at it: no line (the sum of squares about a mean that is
  // itself rounded is not quite 0 there, and would give a slope of rounding).
  if (std::all_of(x.begin(), x.end(), [&](double charge) { return charge == x.front(); }) || sxx == 0.0)
    return std::nullopt;
  LadderFit fit;
  fit.slope = sxy / sxx;
  fit.intercept = my - fit.slope * mx;
  double residuals = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double r = y[i] - (fit.intercept + fit.slope * x[i]);
    residuals += r * r;
  }
  const double df = double(x.size()) - 2.0;
  const double half = student_t_quantile(0.95, df) * std::sqrt(residuals / df / sxx);
  fit.slope_ci95_low = fit.slope - half;
  fit.slope_ci95_high = fit.slope + half;
  return fit;
}

std::optional<FlatRun> longest_flat_run(const std::vector<StepFigures>& steps) {
  std::optional<FlatRun> best;
  for (std::size_t k = 1; k < steps.size(); ++k) {
    if (!steps[k].flat) continue;
    std::size_t last = k;
    while (last + 1 < steps.size() && steps[last + 1].flat) ++last;
    const FlatRun run{static_cast<int>(k - 1), static_cast<int>(last)};
    if (!best || run.last - run.first > best->last - best->first) best = run;
    k = last;
  }
  return best;
}

}  // namespace

std::optional<double> pooled_t_test_p(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() < 2 || b.size() < 2) return std::nullopt;
  const double n1 = double(a.size());
  const double n2 = double(b.size());
  const double m1 = mean_of(a);
  const double m2 = mean_of(b);
  const double df = n1 + n2 - 2.0;
  const double pooled = (squares_about_mean(a, m1) + squares_about_mean(b, m2)) / df;
  if (pooled == 0.0) return m1 == m2 ? 1.0 : 0.0;
  const double t = (m1 - m2) / std::sqrt(pooled * (1.0 / n1 + 1.0 / n2));
  return two_sided_p(t, df);
}

LadderAnalysis analyse_ladder(const std::vector<LadderStep>& steps, LadderMeasure measure) {
  LadderAnalysis analysis;
  analysis.measure = measure;
  std::vector<std::vector<double>> values;
  for (const LadderStep& step : steps) values.push_back(measured_values(step, measure));
  for (std::size_t k = 0; k < steps.size(); ++k) {
    StepFigures f = step_figures(steps[k], values[k], measure);
    if (k > 0) {
      const StepFigures& previous = analysis.steps.back();
      if (measure == LadderMeasure::Group) {
        compare_groups(f, previous);
      } else {
        compare_values(f, previous, values[k], values[k - 1]);
      }
      f.flat = f.p_previous && *f.p_previous > kFlatAbove;
    }
    analysis.steps.push_back(f);
  }
  if (measure != LadderMeasure::Group) analysis.fit = fit_line(steps, values);
  analysis.longest_flat = longest_flat_run(analysis.steps);
  return analysis;
}

}  // namespace travo::stats
