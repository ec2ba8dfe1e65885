#include "calculations/stats/functions.h"

#include "codepage/cp437_literal.h"
#include "engines/stats/sample_stats.h"
#include "numbers/number_text.h"

namespace travo::calculations {
namespace {

std::string text(float value) { return number_to_text(value); }

std::string labelled(std::string_view label, const std::string& figure) { return std::string(label) + figure; }

std::vector<ShownLine> result_lines(const FunctionsResult& r, const std::optional<float>& q) {
  std::vector<ShownLine> lines = {
      {3, {{r.entries + " Entries ", 34}}},
      {6, {{labelled(" Low   ", r.low), 4}, {labelled(" Mean  ", r.mean), 34}, {labelled(" High   ", r.high), 59}}},
      {9,
       {{labelled(" Variance (σ²)      "_cp, r.population_variance), 4},
        {labelled(" Std. Deviation (σ) "_cp, r.population_sd), 44}}},
      {12,
       {{labelled(" Variance (s²)      "_cp, r.sample_variance), 4},
        {labelled(" Std. Deviation (s) ", r.sample_sd), 44}}},
      {15, {{" The 95% confidence interval is between " + r.low95 + " and " + r.high95, 4}}},
      {18, {{" The 99% confidence interval is between " + r.low99 + " and " + r.high99, 4}}},
  };
  if (q) lines.push_back({21, {shown_at(*q, " Q = ####.##", 4)}});
  return lines;
}

}  // namespace

std::vector<float> sample_values(const std::vector<std::string>& texts) {
  std::vector<float> values;
  values.reserve(texts.size());
  for (const std::string& t : texts) values.push_back(float(text_to_number(t)));
  return values;
}

std::optional<Refusal> check_entry_count(std::size_t count) {
  if (count < kMinSampleEntries) return Refusal{kTooFewEntries, kNoEntry};
  return std::nullopt;
}

Outcome<FunctionsResult> functions(const std::vector<float>& values) {
  if (const auto refusal = check_entry_count(values.size())) return *refusal;
  const auto stats = stats::sample_stats(values);  // sorts its own copy
  const stats::SampleFigures f = stats::sample_figures(*stats, int(values.size()));
  FunctionsResult r;
  r.entries = text(float(values.size()));
  r.low = text(f.stats.low);
  r.mean = text(f.stats.mean);
  r.high = text(f.stats.high);
  r.population_variance = text(f.stats.pv);
  r.population_sd = text(f.population_sd);
  r.sample_variance = text(f.stats.sv);
  r.sample_sd = text(f.sample_sd);
  r.low95 = text(f.low95);
  r.high95 = text(f.high95);
  r.low99 = text(f.low99);
  r.high99 = text(f.high99);
  r.t_low95 = text(f.t_low95);
  r.t_high95 = text(f.t_high95);
  r.sd_low95 = text(f.sd_low95);
  r.sd_high95 = text(f.sd_high95);
  if (f.q) r.q = shown(*f.q, "####.##");
  r.lines = result_lines(r, f.q);
  return r;
}

std::vector<NamedFigure> functions_figures(const FunctionsResult& f, std::string_view unit) {
  const std::string v(unit), v2 = squared_unit(unit);
  std::vector<NamedFigure> figures = {
      {{.key = "entries", .label = "Entries"}, f.entries},
      {{.key = "low", .label = "Low"}, f.low, v},
      {{.key = "mean", .label = "Mean"}, f.mean, v},
      {{.key = "high", .label = "High"}, f.high, v},
      {{.key = "population_variance", .label = "Variance (sigma2)"}, f.population_variance, v2},
      {{.key = "population_sd", .label = "Std. Deviation (sigma)"}, f.population_sd, v},
      {{.key = "sample_variance", .label = "Variance (s2)"}, f.sample_variance, v2},
      {{.key = "sample_sd", .label = "Std. Deviation (s)"}, f.sample_sd, v},
      {{.key = "ci95_low", .label = "95% low (normal)"}, f.low95, v},
      {{.key = "ci95_high", .label = "95% high (normal)"}, f.high95, v},
      {{.key = "ci99_low", .label = "99% low (normal)"}, f.low99, v},
      {{.key = "ci99_high", .label = "99% high (normal)"}, f.high99, v},
      {{.key = "t_ci95_low", .label = "95% low (Student's t)"}, f.t_low95, v},
      {{.key = "t_ci95_high", .label = "95% high (Student's t)"}, f.t_high95, v},
      {{.key = "sd_ci95_low", .label = "SD 95% low (chi-square)"}, f.sd_low95, v},
      {{.key = "sd_ci95_high", .label = "SD 95% high (chi-square)"}, f.sd_high95, v},
  };
  if (f.q) figures.push_back({{.key = "q", .label = "Q"}, *f.q});
  return figures;
}

}  // namespace travo::calculations
