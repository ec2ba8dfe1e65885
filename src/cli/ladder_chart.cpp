#include "cli/ladder_chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace travo::cli {
namespace {

using calculations::LadderResult;
using stats::LadderMeasure;
using stats::StepFigures;

// What the chart draws at one step, whatever the measure: a mark on a bar, the dots of its shots,
// two notes above it and one below.
struct StepMarks {
  double charge = 0.0;
  double mark = 0.0, bar_low = 0.0, bar_high = 0.0;
  std::vector<double> dots;
  std::string outer_note, inner_note, below_note;  // above: outer (line 1), inner (line 0)
  double low() const { return std::min(bar_low, dots.empty() ? bar_low : *std::min_element(dots.begin(), dots.end())); }
  double high() const { return std::max(bar_high, dots.empty() ? bar_high : *std::max_element(dots.begin(), dots.end())); }
};

std::string signed_text(double value, int decimals) {
  const std::string text = calculations::ladder_figure(value, decimals);
  return text.starts_with('-') || text.find_first_not_of("0.") == std::string::npos ? text : "+" + text;
}

// By velocity and vertical: the mean with its SD as the bar, each shot (velocity, or height) a dot,
// the SD and ES above, the gain (or rise) below. By group: sigma with its 95% interval as the bar,
// each shot's distance from its group's centre a dot, sigma and mean radius above, the change of
// sigma below.
std::vector<StepMarks> step_marks(const calculations::LadderEntries& entries, const LadderResult& result) {
  std::vector<StepMarks> marks;
  const bool velocity = result.measure == LadderMeasure::Velocity;
  for (std::size_t k = 0; k < result.analysis.steps.size(); ++k) {
    const StepFigures& f = result.analysis.steps[k];
    const calculations::LadderRow& row = result.rows[k];
    StepMarks m;
    m.charge = f.charge;
    // A length's notes to the hundredth, as a target's columns are written: the table has the rest.
    const auto note = [](const std::optional<double>& value) { return value ? calculations::ladder_figure(*value, 2) : std::string(); };
    if (result.measure == LadderMeasure::Group) {
      const stats::GroupFigures& g = *f.group;
      m.mark = g.sigma.value_or(0.0);
      m.bar_low = g.sigma_ci95 ? g.sigma_ci95->low : m.mark;
      m.bar_high = g.sigma_ci95 ? g.sigma_ci95->high : m.mark;
      for (const stats::Impact& i : entries.impacts[k]) m.dots.push_back(std::hypot(i.x - g.centre_x, i.y - g.centre_y));
      m.outer_note = note(g.sigma);
      m.inner_note = note(g.mean_radius);
    } else {
      const double sd = f.sample_sd.value_or(0.0);
      m.mark = f.mean;
      m.bar_low = f.mean - sd;
      m.bar_high = f.mean + sd;
      if (velocity) {
        m.dots = entries.strings[k];
      } else {
        for (const stats::Impact& i : entries.impacts[k]) m.dots.push_back(i.y);
      }
      if (f.sample_sd) {
        m.outer_note = velocity ? row.sample_sd : note(f.sample_sd);
        m.inner_note = velocity ? row.es : note(f.es);
      }
    }
    if (f.delta) m.below_note = signed_text(*f.delta, velocity ? 0 : 2);
    marks.push_back(std::move(m));
  }
  return marks;
}

// The least distance between two charges of the ladder; one charge: a twentieth of it.
double charge_spacing(const std::vector<StepFigures>& steps) {
  std::vector<double> charges;
  for (const StepFigures& f : steps) charges.push_back(f.charge);
  return charts::least_spacing(std::move(charges));
}

// Room above the highest figure for two lines of notes, and below the lowest for one.
void set_measure_range(charts::Axis& axis, const std::vector<StepMarks>& marks) {
  double low = marks.front().low(), high = marks.front().high();
  for (const StepMarks& m : marks) {
    low = std::min(low, m.low());
    high = std::max(high, m.high());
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

void add_step_figures(charts::Panel& panel, const std::vector<StepMarks>& marks) {
  charts::Dots shots{"shots", {}, charts::Mark::Dot, 1, 9.0};
  for (const StepMarks& m : marks) {
    for (const double v : m.dots) shots.points.push_back({m.charge, v});
    panel.bars.push_back({m.charge, m.mark, m.bar_low, m.bar_high});
    const double top = m.high(), bottom = m.low();
    if (!m.outer_note.empty()) panel.notes.push_back({m.charge, top, m.outer_note, true, 1});
    if (!m.inner_note.empty()) panel.notes.push_back({m.charge, top, m.inner_note, true, 0});
    if (!m.below_note.empty()) panel.notes.push_back({m.charge, bottom, m.below_note, false, 0});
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

// What the notes are, and (in the terminal, which has no legend) what each glyph is.
std::vector<std::string> caption_of(std::optional<charts::Glyphs> terminal, bool shaded, LadderMeasure measure) {
  const bool group = measure == LadderMeasure::Group;
  const std::string notes = group ? "Above each string its sigma and mean radius, below it the change of sigma from the step before."
                            : measure == LadderMeasure::Vertical
                                ? "Above each string its SD and ES, below it the rise from the step before."
                                : "Above each string its SD and ES, below it the gain from the step before.";
  const std::string test = group ? "an F test" : "a t test";
  if (!terminal && !shaded) return {notes};
  if (!terminal) return {notes, "Shaded: steps " + test + " cannot tell from the step before (p > 0.05)."};
  const bool unicode = *terminal == charts::Glyphs::Unicode;
  if (group)
    return {unicode ? "■ sigma  │ its 95% interval  • each shot from its group's centre  ░ flat (F test p > 0.05)"
                    : "o sigma  | its 95% interval  * each shot from its group's centre  . flat (F test p > 0.05)",
            notes};
  const std::string mark = measure == LadderMeasure::Vertical ? " height" : " shots";
  if (unicode) return {"■ mean  │ ±1 SD  •" + mark + "  ⠤⠒ least-squares line  ░ flat (p > 0.05)", notes};
  return {"o mean  | +-1 SD  *" + mark + "  -- least-squares line  . flat (p > 0.05)", notes};
}

std::string measure_title(const LadderResult& result) {
  switch (result.measure) {
    case LadderMeasure::Velocity: break;
    case LadderMeasure::Vertical: return "Point of impact, up (" + result.measure_unit + ")";
    case LadderMeasure::Group: return "Group size (" + result.measure_unit + ")";
  }
  return "Velocity (" + result.velocity_unit + ")";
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
  const std::vector<StepMarks> marks = step_marks(entries, result);
  charts::Panel panel;
  panel.y.title = measure_title(result);
  panel.bars_name = result.measure == LadderMeasure::Group ? "sigma, its 95% interval" : "mean ± 1 SD";
  panel.bands_name = "flat (p > 0.05)";
  set_measure_range(panel.y, marks);
  add_flat_bands(panel, steps, spacing);
  add_fit_line(panel, result);
  add_step_figures(panel, marks);
  if (result.measure == LadderMeasure::Group) panel.dots.back().name = "each shot's distance from its group's centre";
  if (result.measure == LadderMeasure::Vertical) panel.dots.back().name = "each shot's height";
  const bool shaded = !panel.bands.empty();
  chart.panels.push_back(std::move(panel));
  chart.caption = caption_of(terminal, shaded, result.measure);
  return chart;
}

}  // namespace travo::cli
