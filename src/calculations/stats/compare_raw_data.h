#pragma once
// Compare Raw Data: two samples typed in full, each one's mean, sample variance, sample standard
// deviation and size, and the t test of their means, as the result screen shows them.
#include <array>
#include <string>
#include <vector>

#include "calculations/refusal.h"
#include "calculations/shown.h"
#include "calculations/stats/functions.h"
#include "calculations/stats/two_samples.h"

namespace travo::calculations {

// Rows 5, 7, 9 and 11 of a case's box: the mean, the variance and the standard deviation each
// through "#####.###" after its label, and the count through "##".
inline constexpr std::array<int, 4> kCaseRows = {5, 7, 9, 11};

struct ShownCase {
  // Each row's texts from column 8 (case 1) or 51 (case 2): a label and the figure through its
  // picture (a figure wider than its field runs on to the left over the label).
  std::array<ShownRow, 4> rows;
  // The figures through their pictures without the labels.
  std::string mean, variance, sd, entries;
};

struct CompareRawDataResult {
  ShownRow titles;  // row 3: "┤ Case #1 ├" and "┤ Case #2 ├" on the boxes' top edges
  std::array<ShownCase, 2> cases;
  ProbabilityLines lines;
};

// The figures of a case with their names: mean, variance, standard deviation, entries; unit: the
// velocities' ("ft/s").
std::vector<NamedFigure> case_figures(const ShownCase& shown_case, std::string_view unit);

// Refused when a sample has fewer than 3 entries (the entry is the sample, 0 or 1), or as
// compare_samples refuses; a comparison without a probability is refused as a count below 3
// (two samples of at least 3 entries always have one).
Outcome<CompareRawDataResult> compare_raw_data(const std::vector<float>& one, const std::vector<float>& two);

}  // namespace travo::calculations
