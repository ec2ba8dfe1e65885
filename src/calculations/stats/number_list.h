#pragma once
// Lists of series or shot numbers as the command line takes them: "6-15", "3,5,8" or both mixed
// ("1-4,7"), the same syntax wherever a list of numbers is asked for.
#include <optional>
#include <string>
#include <vector>

namespace travo::calculations {

// The parts of a list between its commas, empty ones included: "40,,41" has three.
std::vector<std::string> list_parts(const std::string& text);

// A run of numbers (from 1): first to last, or one number.
struct NumberRun {
  int first = 0;
  int last = 0;
};

// The runs of the list in the order written; none when the text is not such a list (a number
// below 1, a run that goes down, anything else).
std::optional<std::vector<NumberRun>> number_runs(const std::string& text);

// The first number (in the order written) that an earlier run holds too, if any: "2,2,3" and
// "1-4,3" name a number twice.
std::optional<int> repeated_number(const std::vector<NumberRun>& runs);

}  // namespace travo::calculations
