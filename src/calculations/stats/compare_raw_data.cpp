#include "calculations/stats/compare_raw_data.h"

#include <cmath>

#include "codepage/cp437_literal.h"
#include "engines/stats/sample_stats.h"

namespace travo::calculations {
namespace {

struct Sample {
  long n = 0;
  float mean = 0.0f;
  float variance = 0.0f;  // sample variance, divisor n - 1
  float sd = 0.0f;
};

Sample sample_of(const std::vector<float>& values) {
  const auto stats = stats::sample_stats(values);
  return {long(values.size()), stats->mean, stats->sv, float(std::sqrt(double(stats->sv)))};
}

ShownCase shown_case(const Sample& s, int col) {
  ShownCase c;
  c.rows = {{
      {shown_at(s.mean, " Mean      ▒#####.### "_cp, col)},
      {{" Var. (s²) ▒"_cp, col}, shown_at(s.variance, "#####.### ", col + 12)},
      {{" S.D. (s)  ▒"_cp, col}, shown_at(s.sd, "#####.### ", col + 12)},
      {shown_at(float(s.n), " Entries   ▒   ##     "_cp, col)},
  }};
  c.mean = shown(s.mean, "#####.###");
  c.variance = shown(s.variance, "#####.###");
  c.sd = shown(s.sd, "#####.###");
  c.entries = shown(float(s.n), "##");
  return c;
}

}  // namespace

Outcome<CompareRawDataResult> compare_raw_data(const std::vector<float>& one, const std::vector<float>& two) {
  if (const auto refusal = check_entry_count(one.size())) return Refusal{refusal->message, 0};
  if (const auto refusal = check_entry_count(two.size())) return Refusal{refusal->message, 1};
  const Sample a = sample_of(one);
  const Sample b = sample_of(two);
  const auto comparison = compare_samples(a.n, b.n, a.mean, b.mean, a.variance, b.variance);
  if (comparison.refused()) return comparison.refusal();
  if (!comparison->lines) return Refusal{kCountsBelowThree, kNoEntry};
  return CompareRawDataResult{{{"┤ Case #1 ├"_cp, 14}, {"┤ Case #2 ├"_cp, 57}},
                              {shown_case(a, 8), shown_case(b, 51)},
                              *comparison->lines};
}

std::vector<NamedFigure> case_figures(const ShownCase& c, std::string_view unit) {
  return {{{.key = "mean", .label = "Mean"}, c.mean, std::string(unit)},
          {{.key = "variance", .label = "Var. (s2)"}, c.variance, squared_unit(unit)},
          {{.key = "sd", .label = "S.D. (s)"}, c.sd, std::string(unit)},
          {{.key = "entries", .label = "Entries"}, c.entries}};
}

}  // namespace travo::calculations
