// Compare Raw Data: each case's figures through the screen's pictures, the t test's two lines,
// and the refusals of too few and too many entries.
#include "calculations/stats/compare_raw_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codepage/cp437_literal.h"

namespace travo::calculations {
namespace {

const std::vector<float> kFirst = {2800, 2810, 2790};
const std::vector<float> kSecond = {2790, 2780, 2800};

std::vector<float> counted(int n) {
  std::vector<float> values;
  for (int k = 1; k <= n; ++k) values.push_back(float(k));
  return values;
}

// The texts of a case's four rows, each piece as "COL:TEXT".
std::vector<std::string> case_texts(const ShownCase& c) {
  std::vector<std::string> texts;
  for (const ShownRow& row : c.rows)
    for (const Piece& piece : row) texts.push_back(std::to_string(piece.col) + ":" + piece.text);
  return texts;
}

TEST(CompareRawDataCalculation, TheCasesAsTheirBoxesShowThem) {
  const auto r = compare_raw_data(kFirst, kSecond);
  ASSERT_FALSE(r.refused());
  EXPECT_EQ(case_texts(r->cases[0]), (std::vector<std::string>{
                                         "8:" + std::string(" Mean      ▒ 2800.000 "_cp),
                                         "8:" + std::string(" Var. (s²) ▒"_cp), "20:  100.000 ",
                                         "8:" + std::string(" S.D. (s)  ▒"_cp), "20:   10.000 ",
                                         "8:" + std::string(" Entries   ▒    3     "_cp),
                                     }));
  EXPECT_EQ(case_texts(r->cases[1])[0], "51:" + std::string(" Mean      ▒ 2790.000 "_cp));
  EXPECT_EQ(case_texts(r->cases[1])[2], "63:  100.000 ");
  EXPECT_EQ(r->cases[1].mean, " 2790.000");
  EXPECT_EQ(r->cases[1].variance, "  100.000");
  EXPECT_EQ(r->cases[1].sd, "   10.000");
  EXPECT_EQ(r->cases[1].entries, " 3");
  ASSERT_EQ(r->titles.size(), 2u);
  EXPECT_EQ(r->titles[0].text, "┤ Case #1 ├"_cp);
  EXPECT_EQ(r->titles[0].col, 14);
  EXPECT_EQ(r->titles[1].col, 57);
}

// The variances the t test takes lose nothing to the sums: a tight 10-shot string and a 3-shot
// one near 2780 f/s have the variances python's statistics gives (67.82222 and 4.333333; sums
// rounded to single gave 67.15556 and 3.833333, and a t of 4.670393).
TEST(CompareRawDataCalculation, TightStringsKeepTheirVariances) {
  const auto r = compare_raw_data({2801, 2795, 2810, 2788, 2803, 2799, 2815, 2792, 2806, 2797}, {2776, 2780, 2777});
  ASSERT_FALSE(r.refused());
  EXPECT_EQ(r->cases[0].variance, "   67.822");
  EXPECT_EQ(r->cases[0].sd, "    8.235");
  EXPECT_EQ(r->cases[1].variance, "    4.333");
  EXPECT_EQ(r->cases[1].sd, "    2.082");
  EXPECT_EQ(r->lines.t, " 4.643913");
}

// A figure wider than its field runs on to the left over the label before it.
TEST(CompareRawDataCalculation, AWideFigureRunsOnToTheLeft) {
  const auto r = compare_raw_data({0, 1000, 2000}, kSecond);
  EXPECT_EQ(r->cases[0].variance, "1000000.000");
  EXPECT_EQ(case_texts(r->cases[0])[2], "18:1000000.000 ");
  EXPECT_EQ(case_texts(r->cases[0])[4], "20: 1000.000 ");
  const auto many = compare_raw_data(counted(35), counted(35));
  EXPECT_EQ(case_texts(many->cases[0])[5], "8:" + std::string(" Entries   ▒   35     "_cp));
}

TEST(CompareRawDataCalculation, TheProbabilityLines) {
  struct Case {
    std::vector<float> one, two;
    std::string t, greater, than, probability, confidence;
  };
  const std::vector<Case> cases = {
      {kFirst, kSecond, " 1.224745", "Mean #1", "Mean #2", " 85.6", "71.2"},
      {kSecond, kFirst, "-1.224745", "Mean #2", "Mean #1", " 85.6", "71.2"},  // the greater mean named first
      {counted(35), counted(35), " 0", "Mean #1", "Mean #2", " 50.0", " 0.0"},
      // No spread in either: the difference of the means times 10000.
      {{2800, 2800, 2800}, {2790, 2790, 2790}, " 100000", "Mean #1", "Mean #2", "100.0", "100.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    const auto r = compare_raw_data(c.one, c.two);
    ASSERT_FALSE(r.refused());
    const ProbabilityLines& lines = r->lines;
    EXPECT_EQ(lines.t, c.t);
    EXPECT_EQ(lines.greater, c.greater);
    EXPECT_EQ(lines.than, c.than);
    EXPECT_EQ(lines.probability_greater, c.probability);
    EXPECT_EQ(lines.confidence_differ, c.confidence);
    EXPECT_EQ(lines.probability.text,
              " The probability is " + c.probability + "% that " + c.greater + " is greater than " + c.than + " ");
    EXPECT_EQ(lines.probability.col, 9);
    EXPECT_EQ(lines.confidence.col, 15);
  }
  // 100.0 does not fit "##.#": it runs on over the blank before it.
  const auto full = compare_raw_data({2800, 2800, 2800}, {2790, 2790, 2790});
  EXPECT_EQ(full->lines.confidence.text, " The confidence level that the means differ is100.0% ");
  EXPECT_EQ(compare_raw_data(kFirst, kSecond)->lines.confidence.text,
            " The confidence level that the means differ is 71.2% ");
}

TEST(CompareRawDataCalculation, Refusals) {
  struct Case {
    std::vector<float> one, two;
    std::string_view message;
    int entry;
  };
  const std::vector<Case> cases = {
      {{2800, 2810}, kSecond, " This program requires at least 3 entries ", 0},
      {kFirst, {}, " This program requires at least 3 entries ", 1},
      {counted(35), counted(36), " Total ` Entries ' may not exceed 70 ", kNoEntry},
      {counted(3), counted(68), " Total ` Entries ' may not exceed 70 ", kNoEntry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.one.size()) + " + " + std::to_string(c.two.size()));
    const auto r = compare_raw_data(c.one, c.two);
    ASSERT_TRUE(r.refused());
    EXPECT_EQ(r.refusal().message, c.message);
    EXPECT_EQ(r.refusal().entry, c.entry);
  }
  EXPECT_FALSE(compare_raw_data(counted(3), counted(67)).refused());
}

}  // namespace
}  // namespace travo::calculations
