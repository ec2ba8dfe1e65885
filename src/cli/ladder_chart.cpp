#include "cli/ladder_chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace travo::cli {
namespace {

using calculations::LadderResult;
using stats::StepFigures;

// The least distance between two charges of the ladder; one charge: a twentieth of it.
double charge_spacing(const std::vector<StepFigures>& steps) {
  std::vector<double> charges;
  for (const StepFigures& f : steps) charges.push_back(f.charge);
  return charts::least_spacing(std::move(charges));
}

double sd_of(const StepFigures& f) { return f.sample_sd.value_or(0.0); }
double top_of(const StepFigures& f) { return std::max(f.high, f.mean + sd_of(f)); }
double bottom_of(const StepFigures& f) { return std::min(f.low, f.mean - sd_of(f)); }

// Room above the highest figure for two lines of notes, and below the lowest for one.
void set_velocity_range(charts::Axis& axis, const std::vector<StepFigures>& steps) {
  double low = bottom_of(steps.front()), high = top_of(steps.front());
  for (const StepFigures& f : steps) {
    low = std::min(low, bottom_of(f));
    high = std::max(high, top_of(f));
  }
  charts::set_range_with_room(axis, low, high, 0.2, 0.3);
}

// A band over each run of flat steps, from the step before the first flat one to the last.
void add_flat_bands(charts::Panel& panel, const std::vector<StepFigures>& steps, double spacing) {
  for (std::size_t k = 1; k < steps.size(); ++k) {
    if (!steps[k].flat) continue;
    std::size_t last = k;
    while (last + 1 < steps.size() && steps[last + 1].flat) ++last;
    double from = steps[k - 1].charge, to = steps[k - 1].charge;
    for (std::size_t j = k; j <= last; ++j) {
      from = std::min(from, steps[j].charge);
      to = std::max(to, steps[j].charge);
    }
    panel.bands.push_back({from - spacing / 4, to + spacing / 4});
    k = last;
  }
}

std::string signed_whole(double value) {
  const std::string text = calculations::ladder_figure(value, 0);
  return text.starts_with('-') || text == "0" ? text : "+" + text;
}

void add_step_figures(charts::Panel& panel, const calculations::LadderEntries& entries, const LadderResult& result) {
  charts::Dots shots{"shots", {}, charts::Mark::Dot, 1, 9.0};
  for (std::size_t k = 0; k < result.analysis.steps.size(); ++k) {
    const StepFigures& f = result.analysis.steps[k];
    for (const double v : entries.strings[k]) shots.points.push_back({f.charge, v});
    panel.bars.push_back({f.charge, f.mean, f.mean - sd_of(f), f.mean + sd_of(f)});
    if (f.sample_sd) {
      panel.notes.push_back({f.charge, top_of(f), result.rows[k].sample_sd, true, 1});
      panel.notes.push_back({f.charge, top_of(f), result.rows[k].es, true, 0});
    }
    if (f.delta) panel.notes.push_back({f.charge, bottom_of(f), signed_whole(*f.delta), false, 0});
  }
  panel.dots.push_back(std::move(shots));
}

void add_fit_line(charts::Panel& panel, const LadderResult& result) {
  const auto& fit = result.analysis.fit;
  if (!fit) return;
  double low = result.analysis.steps.front().charge, high = low;
  for (const StepFigures& f : result.analysis.steps) {
    low = std::min(low, f.charge);
    high = std::max(high, f.charge);
  }
  panel.lines.push_back({"least-squares line",
                         {{low, fit->intercept + fit->slope * low}, {high, fit->intercept + fit->slope * high}},
                         charts::Dash::Dashed});
}

std::vector<std::string> caption_of(std::optional<charts::Glyphs> terminal, bool shaded) {
  const std::string notes = "Above each string its SD and ES, below it the gain from the step before.";
  if (!terminal && !shaded) return {notes};
  if (!terminal) return {notes, "Shaded: steps a t test cannot tell from the step before (p > 0.05)."};
  if (*terminal == charts::Glyphs::Unicode)
    return {"■ mean  │ ±1 SD  • shots  ⠤⠒ least-squares line  ░ flat (p > 0.05)", notes};
  return {"o mean  | +-1 SD  * shots  -- least-squares line  . flat (p > 0.05)", notes};
}

}  // namespace

charts::Chart ladder_chart(const calculations::LadderEntries& entries, const LadderResult& result,
                           const std::string& title, std::optional<charts::Glyphs> terminal) {
  charts::Chart chart;
  chart.title = title;
  const std::string quantity = result.step_name == "charge" ? "Charge" : "Seating depth";
  chart.x.title = quantity + " (" + result.step_unit + ")";
  const auto& steps = result.analysis.steps;
  const double spacing = charge_spacing(steps);
  const auto [lowest, highest] = std::minmax_element(steps.begin(), steps.end(), [](const StepFigures& a, const StepFigures& b) {
    return a.charge < b.charge;
  });
  chart.x.min = lowest->charge - spacing / 2;
  chart.x.max = highest->charge + spacing / 2;
  charts::Panel panel;
  panel.y.title = "Velocity (" + result.velocity_unit + ")";
  panel.bars_name = "mean ± 1 SD";
  panel.bands_name = "flat (p > 0.05)";
  set_velocity_range(panel.y, steps);
  add_flat_bands(panel, steps, spacing);
  add_fit_line(panel, result);
  add_step_figures(panel, entries, result);
  const bool shaded = !panel.bands.empty();
  chart.panels.push_back(std::move(panel));
  chart.caption = caption_of(terminal, shaded);
  return chart;
}

}  // namespace travo::cli
