#pragma once
// Functions: the statistics of one sample (low, mean, high, the population and sample variances
// and standard deviations, the 95% and 99% confidence intervals of the mean, the accuracy figure
// Q) as the result screen shows them. Any number of values, at least 3; the entry grid holds 80.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/refusal.h"
#include "calculations/shown.h"

namespace travo::calculations {

inline constexpr std::string_view kTooFewEntries = " This program requires at least 3 entries ";
inline constexpr std::size_t kMinSampleEntries = 3;

// The values of a sample as the screens read their windows, in single precision; a blank
// window counts as 0.
std::vector<float> sample_values(const std::vector<std::string>& texts);

// A sample of fewer than 3 entries cannot be processed.
std::optional<Refusal> check_entry_count(std::size_t count);

struct FunctionsResult {
  // The figures as the screen prints them: number texts, a leading blank when not negative.
  std::string entries, low, mean, high;
  std::string population_variance, population_sd, sample_variance, sample_sd;
  std::string low95, high95, low99, high99;
  std::optional<std::string> q;  // through "####.##"; none when the sample SD is 0
  // Not on the screen, whose intervals use the normal factors: the mean's 95% interval from
  // Student's t for n - 1 degrees, and the standard deviation's from the chi-square distribution.
  std::string t_low95, t_high95, sd_low95, sd_high95;
  // The rows of the result screen from row 3 on, the Q line last when there is one.
  std::vector<ShownLine> lines;
};

// The statistics of the values, or the refusal of fewer than 3.
Outcome<FunctionsResult> functions(const std::vector<float>& values);

// Every figure of the result with its name, in the order the command line lists them: the
// screen's, then the intervals not on it, Q last when there is one. unit: the values' ("ft/s").
std::vector<NamedFigure> functions_figures(const FunctionsResult& result, std::string_view unit);

}  // namespace travo::calculations
