#include "calculations/stats/two_samples.h"

#include "codepage/text.h"
#include "engines/stats/t_test.h"
#include "numbers/number_text.h"

namespace travo::calculations {

const std::string_view kCountsBelowThree = stats::t_refusal_message;

namespace {

ProbabilityLines probability_lines(float t, float p) {
  const stats::ProbabilityFigures f = stats::probability_figures(t, p);
  const float p1 = float(double(f.p1) * 100.0);
  const float p2 = float(double(f.p2) * 100.0);
  // Only "###.#" is a number field: the "#" of "Mean #1" and "Mean #2" is plain text.
  const std::string picture =
      " The probability is ###.#% that" + std::string(f.first) + "is greater than" + std::string(f.second);
  return {shown_at(p1, picture, 9),
          shown_at(p2, " The confidence level that the means differ is ##.#% ", 15),
          number_to_text(t),
          trim_text(f.first),
          trim_text(f.second),
          shown(p1, "###.#"),
          shown(p2, "##.#")};
}

}  // namespace

Outcome<Comparison> compare_samples(long n1, long n2, float mean1, float mean2, float variance1, float variance2) {
  if (n1 + n2 > kMaxTotalEntries) return Refusal{kTooManyEntries, kNoEntry};
  const stats::TStatistic t = stats::t_statistic(n1, n2, mean1, mean2, variance1, variance2);
  if (!t.t) return Refusal{kCountsBelowThree, kNoEntry};
  const std::optional<float> p = stats::t_distribution(*t.t, n1, n2);
  if (!p) return Comparison{};
  return Comparison{probability_lines(*t.t, *p)};
}

std::vector<NamedFigure> probability_figures(const ProbabilityLines& lines) {
  return {
      {{.key = "t", .label = "t"}, lines.t},
      {{.key = "greater", .label = "greater", .word = true}, lines.greater},
      {{.key = "than", .label = "than", .word = true}, lines.than},
      {{.key = "probability_greater", .label = "probability", .data_unit = "%"}, lines.probability_greater},
      {{.key = "confidence_differ", .label = "confidence", .data_unit = "%"}, lines.confidence_differ},
  };
}

}  // namespace travo::calculations
