#include "calculations/stats/ladder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "calculations/stats/number_list.h"

namespace travo::calculations {
namespace {

constexpr int kVelocityDecimals = 1;
constexpr int kPDecimals = 4;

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

LadderRow row_of(const stats::StepFigures& f) {
  LadderRow row;
  row.charge = charge_text(f.charge);
  row.entries = std::to_string(f.entries);
  row.mean = ladder_figure(f.mean, kVelocityDecimals);
  row.sample_sd = optional_figure(f.sample_sd, kVelocityDecimals);
  row.es = ladder_figure(f.es, 0);
  row.t_ci95_low = optional_figure(f.t_ci95_low, kVelocityDecimals);
  row.t_ci95_high = optional_figure(f.t_ci95_high, kVelocityDecimals);
  row.sd_ci95_low = optional_figure(f.sd_ci95_low, kVelocityDecimals);
  row.sd_ci95_high = optional_figure(f.sd_ci95_high, kVelocityDecimals);
  row.delta = optional_figure(f.delta, kVelocityDecimals);
  row.per_unit = optional_figure(f.per_unit, kVelocityDecimals);
  row.p_previous = optional_figure(f.p_previous, kPDecimals);
  row.flat = f.flat;
  return row;
}

}  // namespace

std::string ladder_figure(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string shown(text);
  if (shown.starts_with('-') && shown.find_first_not_of("0.", 1) == std::string::npos) shown.erase(0, 1);
  return shown;
}

std::optional<std::vector<double>> ladder_charges(const std::string& text, std::size_t steps) {
  std::vector<double> charges;
  if (const auto colon = text.find(':'); colon != std::string::npos) {
    const auto start = number_from(text.substr(0, colon));
    const auto step = number_from(text.substr(colon + 1));
    if (!start || !step) return std::nullopt;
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

Outcome<LadderResult, std::string> ladder(const LadderEntries& entries) {
  if (entries.strings.empty()) return std::string("no string to analyse");
  if (entries.charges.size() != entries.strings.size())
    return std::to_string(entries.charges.size()) + (entries.charges.size() == 1 ? " charge" : " charges") + " for " +
           std::to_string(entries.strings.size()) + (entries.strings.size() == 1 ? " string" : " strings") +
           ": give one a string";
  std::vector<stats::LadderStep> steps;
  for (std::size_t k = 0; k < entries.strings.size(); ++k) {
    if (entries.strings[k].empty()) return "string " + std::to_string(k + 1) + " holds no shot";
    steps.push_back({entries.charges[k], entries.strings[k]});
  }
  LadderResult result;
  result.analysis = stats::analyse_ladder(steps);
  for (const stats::StepFigures& f : result.analysis.steps) result.rows.push_back(row_of(f));
  if (const auto& fit = result.analysis.fit) {
    result.slope = ladder_figure(fit->slope, kVelocityDecimals);
    result.slope_ci95_low = ladder_figure(fit->slope_ci95_low, kVelocityDecimals);
    result.slope_ci95_high = ladder_figure(fit->slope_ci95_high, kVelocityDecimals);
    result.intercept = ladder_figure(fit->intercept, kVelocityDecimals);
  }
  const bool metric = entries.units == UnitSystem::Metric;
  result.velocity_unit = metric ? "m/s" : "f/s";
  const bool charge = entries.by == SteppedQuantity::Charge;
  result.step_unit = charge ? (metric ? "gm." : "gr.") : (metric ? "mm." : "in.");
  result.step_name = charge ? "charge" : "depth";
  result.velocity_symbol = unit_of(Quantity::Velocity, metric).symbol;
  result.step_symbol = unit_of(charge ? Quantity::PowderWeight : Quantity::BulletDiameter, metric).symbol;
  return result;
}

std::vector<std::string> ladder_row_figures(const LadderRow& row) {
  return {row.charge,      row.entries,      row.mean,  row.sample_sd, row.es,         row.t_ci95_low, row.t_ci95_high,
          row.sd_ci95_low, row.sd_ci95_high, row.delta, row.per_unit,  row.p_previous, row.flat ? "true" : "false"};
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

std::string ladder_unit(const LadderResult& result, LadderUnit unit) {
  return unit_in(unit, result.velocity_unit, result.step_unit);
}

std::string ladder_symbol(const LadderResult& result, LadderUnit unit) {
  return unit_in(unit, result.velocity_symbol, result.step_symbol);
}

std::vector<NamedFigure> ladder_fit_figures(const LadderResult& r) {
  const std::string slope = ladder_symbol(r, LadderUnit::VelocityPerStep);
  return {{{.key = "slope"}, r.slope, slope},
          {{.key = "slope_ci95_low"}, r.slope_ci95_low, slope},
          {{.key = "slope_ci95_high"}, r.slope_ci95_high, slope},
          {{.key = "intercept"}, r.intercept, r.velocity_symbol}};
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
