#pragma once
// What both comparison calculations share: the limit on the entries of the two samples together,
// the pooled t test of their means and its two result lines.
#include <optional>
#include <string>
#include <string_view>

#include "calculations/refusal.h"
#include "calculations/shown.h"

namespace travo::calculations {

inline constexpr std::string_view kTooManyEntries = " Total ` Entries ' may not exceed 70 ";
inline constexpr long kMaxTotalEntries = 70;
// A count below 3 while a deviation is not 0: " Both entries must have values of at least 3 ".
extern const std::string_view kCountsBelowThree;

inline constexpr int kProbabilityRow = 18;
inline constexpr int kConfidenceRow = 20;

// The result lines of the t test, and their figures.
struct ProbabilityLines {
  // Row 18: " The probability is ###.#% that Mean #1 is greater than Mean #2 ", the greater mean
  // named first; row 20: " The confidence level that the means differ is ##.#% ".
  Piece probability;
  Piece confidence;
  std::string t;                    // the t value's number text
  std::string greater, than;        // "Mean #1" and "Mean #2", the greater first
  std::string probability_greater;  // one-tailed, in percent through "###.#"
  std::string confidence_differ;    // two-tailed, in percent through "##.#"
};

// The figures of the t test with their names: t, the means named greater and lesser, the
// probability and the confidence in percent.
std::vector<NamedFigure> probability_figures(const ProbabilityLines& lines);

struct Comparison {
  std::optional<ProbabilityLines> lines;  // none when too few degrees of freedom are left
};

// Two samples by their counts, means and sample variances (divisor n - 1). Refused with more
// than 70 entries together, then with a count below 3 unless both variances are 0. Two variances of 0 with fewer than 4 entries
// leave too few degrees of freedom for a probability: no lines.
Outcome<Comparison> compare_samples(long n1, long n2, float mean1, float mean2, float variance1, float variance2);

}  // namespace travo::calculations
