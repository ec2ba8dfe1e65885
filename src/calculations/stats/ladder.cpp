#include "calculations/stats/ladder.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "numbers/entry.h"

#include "calculations/stats/group.h"
#include "calculations/stats/number_list.h"

namespace travo::calculations {
namespace {

constexpr int kVelocityDecimals = 1;
constexpr int kPDecimals = 4;

constexpr StringEntryDef kMeasureEntries[] = {
    {.option = "measure", .kind = StringEntryKind::Word,
     .help = "what a step is measured by: its velocities, the height of its impacts on the target, or its group's sigma",
     .default_words = "velocity", .words = {"velocity", "vertical", "group"}},
};

std::string optional_figure(const std::optional<double>& value, int decimals) {
  return value ? ladder_figure(*value, decimals) : std::string();
}

// A charge as typed: at most three decimals, trailing zeros after the first decimal dropped.
std::string charge_text(double charge) {
  std::string text = ladder_figure(charge, 3);
  while (text.size() > 2 && text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
  return text;
}

std::optional<double> number_from(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A velocity to a tenth and its ES whole, a length (vertical, group) as the group shows it.
LadderRow row_of(const stats::StepFigures& f, stats::LadderMeasure measure) {
  const bool velocity = measure == stats::LadderMeasure::Velocity;
  const int decimals = velocity ? kVelocityDecimals : kGroupDecimals;
  LadderRow row;
  row.charge = charge_text(f.charge);
  row.entries = std::to_string(f.entries);
  row.delta = optional_figure(f.delta, decimals);
  row.per_unit = optional_figure(f.per_unit, decimals);
  row.p_previous = optional_figure(f.p_previous, kPDecimals);
  row.flat = f.flat;
  if (measure == stats::LadderMeasure::Group) {
    const stats::GroupFigures& g = *f.group;
    row.sigma = optional_figure(g.sigma, decimals);
    if (g.sigma_ci95) {
      row.sigma_ci95_low = ladder_figure(g.sigma_ci95->low, decimals);
      row.sigma_ci95_high = ladder_figure(g.sigma_ci95->high, decimals);
    }
    row.mean_radius = optional_figure(g.mean_radius, decimals);
    row.es = optional_figure(g.es, decimals);
    return row;
  }
  row.mean = ladder_figure(f.mean, decimals);
  row.sample_sd = optional_figure(f.sample_sd, decimals);
  row.es = ladder_figure(f.es, velocity ? 0 : decimals);
  row.t_ci95_low = optional_figure(f.t_ci95_low, decimals);
  row.t_ci95_high = optional_figure(f.t_ci95_high, decimals);
  row.sd_ci95_low = optional_figure(f.sd_ci95_low, decimals);
  row.sd_ci95_high = optional_figure(f.sd_ci95_high, decimals);
  return row;
}

}  // namespace

std::string ladder_figure(double value, int decimals) {
  // Room for every digit of the largest double, written in full.
  std::array<char, 400> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
  std::string shown(text.data(), end.ec == std::errc() ? end.ptr : text.data());
  if (shown.starts_with('-') && shown.find_first_not_of("0.", 1) == std::string::npos) shown.erase(0, 1);
  return shown;
}

std::optional<std::vector<double>> ladder_charges(const std::string& text, std::size_t steps) {
  std::vector<double> charges;
  if (const auto colon = text.find(':'); colon != std::string::npos) {
    const auto start = number_from(text.substr(0, colon));
    const auto step = number_from(text.substr(colon + 1));
    if (!start || !step || *step == 0.0) return std::nullopt;  // a step of 0 is one charge
    for (std::size_t k = 0; k < steps; ++k) charges.push_back(*start + double(k) * *step);
    return charges;
  }
  for (const std::string& part : list_parts(text)) {
    const auto charge = number_from(part);
    if (!charge) return std::nullopt;
    charges.push_back(*charge);
  }
  return charges;
}

StringEntryTable ladder_measure_entries() { return kMeasureEntries; }

std::optional<stats::LadderMeasure> ladder_measure(const std::optional<std::string>& text) {
  if (!text || *text == "velocity") return stats::LadderMeasure::Velocity;
  if (*text == "vertical") return stats::LadderMeasure::Vertical;
  if (*text == "group") return stats::LadderMeasure::Group;
  return std::nullopt;
}

std::string_view ladder_measure_name(stats::LadderMeasure measure) {
  switch (measure) {
    case stats::LadderMeasure::Velocity: break;
    case stats::LadderMeasure::Vertical: return "vertical";
    case stats::LadderMeasure::Group: return "group";
  }
  return "velocity";
}

Outcome<std::vector<stats::Impact>, std::string> step_impacts(const chronograph::Series& series, UnitSystem units) {
  const auto distance = string_distance(series, std::nullopt, units);
  const auto rows = impact_rows(series, distance ? std::optional<double>(distance->value) : std::nullopt, units, false);
  if (rows.refused()) return std::string("has its impacts in angles and no distance on its title line to turn them into lengths");
  std::vector<stats::Impact> impacts;
  for (const ImpactRow& row : *rows)
    if (row.left_out.empty()) impacts.push_back({row.impact.x, row.impact.y});
  return impacts;
}

Outcome<LadderResult, std::string> ladder(const LadderEntries& entries) {
  if (entries.strings.empty()) return std::string("no string to analyse");
  if (entries.charges.size() != entries.strings.size())
    return std::to_string(entries.charges.size()) + (entries.charges.size() == 1 ? " charge" : " charges") + " for " +
           std::to_string(entries.strings.size()) + (entries.strings.size() == 1 ? " string" : " strings") +
           ": give one a string";
  const bool by_impacts = entries.measure != stats::LadderMeasure::Velocity;
  std::vector<stats::LadderStep> steps;
  for (std::size_t k = 0; k < entries.strings.size(); ++k) {
    steps.push_back({entries.charges[k], entries.strings[k], {}});
    if (by_impacts) {
      if (k >= entries.impacts.size() || entries.impacts[k].empty()) return "string " + std::to_string(k + 1) + " holds no impact";
      steps.back().impacts = entries.impacts[k];
    } else if (entries.strings[k].empty()) {
      return "string " + std::to_string(k + 1) + " holds no shot";
    }
  }
  LadderResult result;
  result.measure = entries.measure;
  result.analysis = stats::analyse_ladder(steps, entries.measure);
  for (const stats::StepFigures& f : result.analysis.steps) result.rows.push_back(row_of(f, entries.measure));
  const int decimals = by_impacts ? kGroupDecimals : kVelocityDecimals;
  if (const auto& fit = result.analysis.fit) {
    result.slope = ladder_figure(fit->slope, decimals);
    result.slope_ci95_low = ladder_figure(fit->slope_ci95_low, decimals);
    result.slope_ci95_high = ladder_figure(fit->slope_ci95_high, decimals);
    result.intercept = ladder_figure(fit->intercept, decimals);
  }
  const bool metric = entries.units == UnitSystem::Metric;
  const Unit velocity = unit_of(Quantity::Velocity, metric);
  result.velocity_unit = unit_name(velocity);
  result.velocity_symbol = velocity.symbol;
  result.measure_unit = by_impacts ? unit_name(group_length_unit(entries.units)) : result.velocity_unit;
  result.measure_symbol = by_impacts ? std::string(group_length_unit(entries.units).symbol) : std::string();
  const bool charge = entries.by == SteppedQuantity::Charge;
  const Unit step = unit_of(charge ? Quantity::PowderWeight : Quantity::BulletDiameter, metric);
  result.step_unit = unit_name(step);
  result.step_symbol = step.symbol;
  result.step_name = charge ? "charge" : "depth";
  return result;
}

std::span<const LadderColumn> ladder_columns(stats::LadderMeasure measure) {
  if (measure == stats::LadderMeasure::Group) return kLadderGroupColumns;
  return kLadderColumns;
}

std::vector<std::string> ladder_row_figures(const LadderRow& row, stats::LadderMeasure measure) {
  const std::string flat = row.flat ? "true" : "false";
  if (measure == stats::LadderMeasure::Group)
    return {row.charge, row.entries, row.sigma, row.sigma_ci95_low, row.sigma_ci95_high, row.mean_radius,
            row.es, row.delta, row.per_unit, row.p_previous, flat};
  return {row.charge,      row.entries,      row.mean,  row.sample_sd, row.es,         row.t_ci95_low, row.t_ci95_high,
          row.sd_ci95_low, row.sd_ci95_high, row.delta, row.per_unit,  row.p_previous, flat};
}

namespace {

std::string unit_in(LadderUnit unit, const std::string& velocity, const std::string& step) {
  switch (unit) {
    case LadderUnit::None: break;
    case LadderUnit::Step: return step;
    case LadderUnit::Velocity: return velocity;
    case LadderUnit::VelocityPerStep: return velocity + " per " + step;
  }
  return {};
}

}  // namespace

std::string ladder_symbol(const LadderResult& result, LadderUnit unit) {
  return unit_in(unit, result.measure_symbol.empty() ? result.velocity_symbol : result.measure_symbol, result.step_symbol);
}

std::vector<NamedFigure> ladder_fit_figures(const LadderResult& r) {
  const std::string slope = ladder_symbol(r, LadderUnit::VelocityPerStep);
  return {{{.key = "slope"}, r.slope, slope},
          {{.key = "slope_ci95_low"}, r.slope_ci95_low, slope},
          {{.key = "slope_ci95_high"}, r.slope_ci95_high, slope},
          {{.key = "intercept"}, r.intercept, ladder_symbol(r, LadderUnit::Velocity)}};
}

std::vector<NamedFigure> ladder_flat_run_figures(const LadderResult& r) {
  std::string first, last, steps;
  if (const auto& run = r.analysis.longest_flat) {
    first = r.rows[static_cast<std::size_t>(run->first)].charge;
    last = r.rows[static_cast<std::size_t>(run->last)].charge;
    steps = std::to_string(run->last - run->first + 1);
  }
  return {{{.key = "first"}, first, r.step_symbol}, {{.key = "last"}, last, r.step_symbol}, {{.key = "steps"}, steps, ""}};
}

}  // namespace travo::calculations
