// The lists of series and shot numbers the commands take: runs and numbers in the order written,
// and the number a list names twice.
#include "calculations/stats/number_list.h"

#include <gtest/gtest.h>

#include <utility>

namespace travo::calculations {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

Pairs runs(const std::string& text) {
  const auto parsed = number_runs(text);
  Pairs pairs;
  if (parsed)
    for (const NumberRun& run : *parsed) pairs.emplace_back(run.first, run.last);
  return pairs;
}

TEST(NumberList, RunsAndNumbersInTheOrderWritten) {
  EXPECT_EQ(runs("6-15"), (Pairs{{6, 15}}));
  EXPECT_EQ(runs("3,5,8"), (Pairs{{3, 3}, {5, 5}, {8, 8}}));
  EXPECT_EQ(runs("1-4,7,9-9"), (Pairs{{1, 4}, {7, 7}, {9, 9}}));
  EXPECT_EQ(runs("8,3"), (Pairs{{8, 8}, {3, 3}}));
  for (const char* bad : {"", "0", "3-1", "1-", "-4", "1--4", "1,,2", "2;3", "1.5", "+2", " 3", "1234567890", "x"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(number_runs(bad));
  }
}

TEST(NumberList, ANumberNamedTwice) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"2,2,3", 2}, {"1-4,3", 3}, {"5,1-9", 5}, {"6-8,2-6", 6}, {"1-4,5-9", std::nullopt}, {"3,1,2", std::nullopt}, {"7", std::nullopt},
  };
  for (const auto& [text, twice] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(repeated_number(*number_runs(text)), twice);
  }
}

}  // namespace
}  // namespace travo::calculations
