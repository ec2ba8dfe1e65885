// Functions: the figures of one sample as the result screen prints them, its rows, and the
// refusal of fewer than 3 values.
#include "calculations/stats/functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codepage/cp437_literal.h"

namespace travo::calculations {
namespace {

struct Figures {
  std::vector<float> values;
  std::string low, mean, high, pv, population_sd, sv, sample_sd, low95, high95, low99, high99;
  std::optional<std::string> q;
};

void expect_figures(const FunctionsResult& r, const Figures& f) {
  EXPECT_EQ(r.entries, " " + std::to_string(f.values.size()));
  EXPECT_EQ(r.low, f.low);
  EXPECT_EQ(r.mean, f.mean);
  EXPECT_EQ(r.high, f.high);
  EXPECT_EQ(r.population_variance, f.pv);
  EXPECT_EQ(r.population_sd, f.population_sd);
  EXPECT_EQ(r.sample_variance, f.sv);
  EXPECT_EQ(r.sample_sd, f.sample_sd);
  EXPECT_EQ(r.low95, f.low95);
  EXPECT_EQ(r.high95, f.high95);
  EXPECT_EQ(r.low99, f.low99);
  EXPECT_EQ(r.high99, f.high99);
  EXPECT_EQ(r.q, f.q);
}

TEST(FunctionsCalculation, FiguresAsTheScreenPrintsThem) {
  const std::vector<Figures> cases = {
      {{2800, 2810, 2790}, " 2790", " 2800", " 2810", " 66.66666", " 8.164966", " 100", " 10",
       " 2788.684", " 2811.316", " 2785.104", " 2814.896", "  16.73"},
      // Equal values have no spread and no Q.
      {{2800, 2800, 2800}, " 2800", " 2800", " 2800", " 0", " 0", " 0", " 0", " 2800", " 2800", " 2800", " 2800", {}},
      // Values whose squares are not singles: no spread all the same.
      {{2800.5f, 2800.5f, 2800.5f}, " 2800.5", " 2800.5", " 2800.5", " 0", " 0", " 0", " 0",
       " 2800.5", " 2800.5", " 2800.5", " 2800.5", {}},
      // Decimals whose squares single precision cannot hold: the variances as python's statistics
      // gives them (3.26 and 4.075), not what single-precision sums of squares left (3.1975).
      {{1050.5f, 1047, 1052.25f, 1049, 1051}, " 1047", " 1049.95", " 1052.25", " 3.26", " 1.805547",
       " 4.075", " 2.018663", " 1048.181", " 1051.719", " 1047.621", " 1052.279", "  22.81"},
      {{0, 1, 2, 3}, " 0", " 1.5", " 3", " 1.25", " 1.118034", " 1.666667", " 1.290994", " .2348254",
       " 2.765175", "-.1653827", " 3.165383", "   1.08"},
  };
  for (const Figures& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.values));
    const auto outcome = functions(c.values);
    ASSERT_FALSE(outcome.refused());
    expect_figures(*outcome, c);
  }
}

// Every text of the result rows, row by row.
std::vector<std::string> shown_texts(const FunctionsResult& r) {
  std::vector<std::string> texts;
  for (const ShownLine& line : r.lines)
    for (const Piece& piece : line.pieces) texts.push_back(std::to_string(line.row) + ":" + piece.text);
  return texts;
}

// The sample is sorted in the calculation's own copy: any order gives the same figures.
TEST(FunctionsCalculation, TheOrderOfTheValuesDoesNotMatter) {
  std::vector<float> values = {2801, 2795, 2810, 2788, 2803, 2799, 2812, 2790, 2806, 2797};
  const std::vector<std::string> first = shown_texts(*functions(values));
  std::sort(values.begin(), values.begin() + 5);
  int orders = 0;
  do {
    EXPECT_EQ(shown_texts(*functions(values)), first);
    ++orders;
  } while (std::next_permutation(values.begin(), values.begin() + 5));
  EXPECT_EQ(orders, 120);
}

// The rows of the result screen, each text at its column; the Q line only when there is a Q.
TEST(FunctionsCalculation, TheResultRows) {
  const auto r = functions({2800, 2810, 2790});
  const std::vector<ShownLine> expected = {
      {3, {{" 3 Entries ", 34}}},
      {6, {{" Low    2790", 4}, {" Mean   2800", 34}, {" High    2810", 59}}},
      {9, {{" Variance (σ²)       66.66666"_cp, 4}, {" Std. Deviation (σ)  8.164966"_cp, 44}}},
      {12, {{" Variance (s²)       100"_cp, 4}, {" Std. Deviation (s)  10", 44}}},
      {15, {{" The 95% confidence interval is between  2788.684 and  2811.316", 4}}},
      {18, {{" The 99% confidence interval is between  2785.104 and  2814.896", 4}}},
      {21, {{" Q =   16.73", 4}}},
  };
  ASSERT_EQ(r->lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].row);
    EXPECT_EQ(r->lines[i].row, expected[i].row);
    ASSERT_EQ(r->lines[i].pieces.size(), expected[i].pieces.size());
    for (std::size_t p = 0; p < expected[i].pieces.size(); ++p) {
      EXPECT_EQ(r->lines[i].pieces[p].text, expected[i].pieces[p].text);
      EXPECT_EQ(r->lines[i].pieces[p].col, expected[i].pieces[p].col);
    }
  }
  EXPECT_EQ(functions({2800, 2800, 2800})->lines.back().row, 18);
}

TEST(FunctionsCalculation, FewerThanThreeValuesAreRefused) {
  for (std::size_t n = 0; n < 3; ++n) {
    const auto outcome = functions(std::vector<float>(n, 2800));
    ASSERT_TRUE(outcome.refused());
    EXPECT_EQ(outcome.refusal().message, " This program requires at least 3 entries ");
    EXPECT_EQ(check_entry_count(n)->message, kTooFewEntries);
  }
  EXPECT_FALSE(check_entry_count(3));
}

// The entry grid holds 80 entries; the calculation takes any number.
TEST(FunctionsCalculation, MoreValuesThanTheGridHolds) {
  std::vector<float> values;
  for (int i = 0; i < 1000; ++i) values.push_back(float(2800 + i % 5));
  const auto r = functions(values);
  ASSERT_FALSE(r.refused());
  EXPECT_EQ(r->entries, " 1000");
  EXPECT_EQ(r->mean, " 2802");
  EXPECT_EQ(r->low, " 2800");
  EXPECT_EQ(r->high, " 2804");
}

TEST(FunctionsCalculation, SampleValuesReadTheWindowsInSinglePrecision) {
  EXPECT_EQ(sample_values({"2800      ", "  12.5    ", "          ", "", "2800.123456"}),
            (std::vector<float>{2800.0f, 12.5f, 0.0f, 0.0f, 2800.123456f}));
}

}  // namespace
}  // namespace travo::calculations
