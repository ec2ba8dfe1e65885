/*
 * Splits a text at its commas and reads each part as one number or as a run of two joined by a
 * dash. One bad part makes number_runs give up the whole list. It does not look for repeats: a
 * caller that needs each number once passes the runs on to repeated_number.
 */
#include "calculations/stats/number_list.h"

#include <algorithm>

namespace travo::calculations {
namespace {

// A number of the list: digits only, 1 to 999999999.
std::optional<int> list_number(const std::string& text) {
  // Nine digits at most keep std::stoi within a 32-bit int.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int number = std::stoi(text);
  if (number < 1) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string> list_parts(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(',', from)) != std::string::npos; from = at + 1) parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

std::optional<std::vector<NumberRun>> number_runs(const std::string& text) {
  std::vector<NumberRun> runs;
  for (const std::string& part : list_parts(text)) {
    const auto dash = part.find('-');
    const auto first = list_number(part.substr(0, dash));
    // Without a dash the run ends where it starts. "1-4-7" fails, since "4-7" is no number.
    const auto last = dash == std::string::npos ? first : list_number(part.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    runs.push_back({*first, *last});
  }
  return runs;
}

std::optional<int> repeated_number(const std::vector<NumberRun>& runs) {
  for (std::size_t k = 1; k < runs.size(); ++k)
    for (std::size_t j = 0; j < k; ++j) {
      const int from = std::max(runs[k].first, runs[j].first);
      // The later start lies in both runs if neither has ended before it: 1-4 and 3-6 give 3.
      if (from <= std::min(runs[k].last, runs[j].last)) return from;
    }
  return std::nullopt;
}

}  // namespace travo::calculations
