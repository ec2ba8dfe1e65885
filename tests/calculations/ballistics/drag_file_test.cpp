/*
 * Checks the reading of a drag function from text: read_drag_points turns lines of Mach number and
 * drag coefficient into knots, or gives a refusal whose message is compared word for word.
 * read_drag_function goes one step further and makes a named table from the same kind of text, and
 * drag_points_text writes knots back out. Accepted texts go through points_of, which reports an
 * unexpected refusal itself, while the refusal cases call the reader directly.
 */
#include "calculations/ballistics/drag_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace travo::calculations {
namespace {

using ballistics::DragKnot;

// A fatal ASSERT needs a function returning void, so a refusal is recorded with EXPECT and an
// empty list returned. Callers must check the size before they index.
std::vector<DragKnot> points_of(std::string_view text) {
  const auto read = read_drag_points(text);
  EXPECT_FALSE(read.refused()) << read.refusal().message();
  return read.refused() ? std::vector<DragKnot>{} : *read;
}

// Commas, semicolons with decimal commas, blanks or tabs; a header; CR LF, a lone CR, a byte
// order mark, comments, quotes and a spreadsheet's trailing separators.
TEST(DragFile, TheLayoutsAUserHas) {
  const std::vector<DragKnot> expected{{0.5, 0.23}, {1.0, 0.41}, {2.0, 0.32}};
  // The same three points in every layout. A comma is a decimal sign where semicolons separate, as
  // in 0,5;0,23, and a separator otherwise.
  for (const std::string_view text : {
           std::string_view("mach,cd\n0.5,0.23\n1.0,0.41\n2.0,0.32\n"),
           std::string_view("0.5, 0.23\r\n1, 0.41\r\n2.0 ,0.32"),
           std::string_view("\xEF\xBB\xBF"
                            "Mach;Cd\n0,5;0,23\n1,0;0,41\n2;0,32\n"),
           std::string_view(
               "# radar, 2026\n\n  Mach\tCd\n0.5\t0.23\n  1.0   0.41  \n\n2.0\t0.32\n"),
           std::string_view(
               "\"M\",\"Cd\",\r\"0.5\",\"0.23\",\r\"1.0\",\"0.41\",\r\"2.0\",\"0.32\",\r"),
           std::string_view("+0.5 2.3e-1\n1 .41\n2 0.32\n"),
       }) {
    SCOPED_TRACE(std::string(text));
    const std::vector<DragKnot> points = points_of(text);
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      // Exact equality is meant: 0.5, 0,5 and +0.5 must give the same double, as must 0.23 and
      // 2.3e-1.
      EXPECT_EQ(points[k].mach, expected[k].mach);
      EXPECT_EQ(points[k].cd, expected[k].cd);
    }
  }
}

// The table is used as the standard ones are: through every point exactly.
TEST(DragFile, TheFunctionPassesThroughItsPoints) {
  const auto table = read_drag_function("mine.csv", "0.5,0.23\n1.0,0.41\n2.0,0.32\n");
  ASSERT_FALSE(table.refused());
  EXPECT_EQ(table->name(), "mine.csv");
  EXPECT_EQ(table->cd(1.0), 0.41);
  EXPECT_EQ(table->lowest_mach(), 0.5);
  EXPECT_EQ(table->highest_mach(), 2.0);
  // Mach 0 is a valid first point. The knots are written out and read again, and 1e-3 must come
  // back as the identical double, so the writer may not round it away.
  const std::vector<DragKnot> points = points_of("0,0.1\n0.1,0.2\n3.25,1e-3\n");
  EXPECT_EQ(points_of(drag_points_text(points)).size(), 3u);
  EXPECT_EQ(points_of(drag_points_text(points))[2].cd, 1e-3);
}

TEST(DragFile, RefusalsNameTheLineAndTheReason) {
  struct Case {
    // A std::string rather than a char pointer, because one case holds a NUL byte in the middle.
    std::string text;
    const char* message;
  };
  const std::vector<Case> cases{
      {"mach,cd\n0.5,0.2\n1.0\n",
       "line 3: 1 value where a line holds two: a Mach number and a drag coefficient"},
      {"0.5,0.2,0.1\n1,0.3\n",
       "line 1: 3 values where a line holds two: a Mach number and a drag coefficient"},
      {"0.5,0.2\n1.0,abc\n", "line 2: 'abc' is not a number"},
      {"0.5,0.2\nMach,Cd\n", "line 2: 'Mach' is not a number"},
      {"0.5,0.2\n1.0,nan\n", "line 2: 'nan' is not a number"},
      {"0.5,0.2\n1.0,1e999\n", "line 2: '1e999' is not a number"},
      {"0.5,0.2\n1,0,5\n",
       "line 2: 3 values where a line holds two: a Mach number and a drag coefficient"},
      {"0.5,0.2\n-1,0.3\n", "line 2: Mach -1 is outside Mach 0 to 20"},
      {"0.5,0.2\n25,0.3\n", "line 2: Mach 25 is outside Mach 0 to 20"},
      {"0.5,0.2\n1,-0.3\n", "line 2: the drag coefficient -0.3 is outside 0 to 10"},
      {"0.5,0.2\n# a note\n1.0,0.3\n0.9,0.3\n",
       "line 4: Mach 0.9 does not rise above the Mach 1 of line 3: the Mach numbers must rise from "
       "line to line"},
      {"0.5,0.2\n0.5,0.3\n",
       "line 2: Mach 0.5 does not rise above the Mach 0.5 of line 1: the Mach numbers must rise "
       "from line to line"},
      {"mach,cd\n0.5,0.2\n",
       "a drag function needs at least two points (Mach number and drag coefficient); the file has "
       "1"},
      {"",
       "a drag function needs at least two points (Mach number and drag coefficient); the file has "
       "0"},
      {std::string("0.5,0.2\n1,\0"
                   "0.3\n",
                   14),
       "line 2: a NUL byte: this is not a text file"},
      {"0.5,0.2\n" + std::string(5000, '1') + ",0.3\n",
       "line 2: the line is longer than 4096 characters"},
  };
  for (const Case& c : cases) {
    const auto read = read_drag_points(c.text);
    ASSERT_TRUE(read.refused()) << c.text;
    EXPECT_EQ(read.refusal().message(), c.message);
  }
  std::string many;
  for (int k = 0; k <= 1000; ++k) many += std::to_string(k / 100.0) + ",0.3\n";
  EXPECT_EQ(read_drag_points(many).refusal().message(), "line 1001: more than 1000 points");
  // One byte over the limit. Blank lines alone would otherwise be refused for having 0 points, so
  // this message shows that the size is checked first.
  EXPECT_EQ(read_drag_points(std::string(kMaxDragFileBytes + 1, '\n')).refusal().message(),
            "the file is larger than 1 MiB: it is not a drag function");
}

}  // namespace
}  // namespace travo::calculations
