// The pop-up calculator as the user meets it: F3 on the Velocity Drop screen opens it with its
// top-left corner at row 3, column 3 (window rows 3-20, columns 3-24).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/travo_process.h"

namespace travo {
namespace {

using test::repeat;
using test::RunResult;
using test::tone_frequencies;

constexpr int kCalculatorColour = 0x1E;
constexpr int kEntryColour = 0x70;
// The settings with the Calculator colour yellow on blue, unlike the entry field.
const std::string kSettings = "112,1,112,30,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1\r\n";
const std::string kVelocityDrop = "{Alt+C}{Enter}";
const std::string kOpen = kVelocityDrop + "{F3}";
const std::vector<int> kErrorPhrase = {622, 494};

const std::string kFrameTop = "╔═══╡ Calculator ╞═══╗";
const std::string kPrinterOff = "╚═╡ F7 for Printer ╞═╝";
const std::string kAnotherOrQuit = "╚╡(A)nother / (Q)uit╞╝";

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Columns C+1 to C+20 of a tape row: an entry row has its operator at C+3 and the entry in C+5 to
// C+17; a total row its "=" at C+3 and the total in C+4 to C+17. `figure` is right-aligned.
std::string entry_row(const std::string& op, int lead_blanks, const std::string& figure) {
  return "  " + op + " " + blanks(lead_blanks) + figure + "   ";
}
std::string total_row(const std::string& sign, int lead_blanks, const std::string& figure) {
  return "  " + sign + blanks(lead_blanks) + figure + "   ";
}
const std::string kBlankRow = blanks(20);

// The dump without its cursor line.
std::string cells_and_colours(const RunResult& r) { return r.dump.raw.substr(0, r.dump.raw.find("-- cursor")); }

class CalculatorScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    travo_.write_file("TRAVO.INI", kSettings);
    travo_.set_env("TRAVO", travo_.dir().string());
    travo_.set_env("TRAVO_PRINTER", "");
  }

  RunResult run(const std::string& keys) { return travo_.run_ok(keys); }
  RunResult calculate(const std::string& keys) { return run(kOpen + keys); }

  static std::string tape_row(const RunResult& r, int row) { return r.dump.text(row, 4, 20); }
  static std::string bottom(const RunResult& r) { return r.dump.text(20, 3, 22); }
  std::string path(const std::string& name) const { return (travo_.dir() / name).string(); }

  test::TravoProcess travo_;
};

TEST_F(CalculatorScreen, OpensAtTheScreensCorner) {
  const auto r = calculate("");
  EXPECT_EQ(r.dump.text(3, 3, 22), kFrameTop);
  for (int row = 4; row <= 19; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(r.dump.text(row, 3, 22), "║" + kBlankRow + "║");
  }
  EXPECT_EQ(bottom(r), kPrinterOff);
  // Around it the screen is as it was.
  EXPECT_EQ(r.dump.text(2, 2, 24), repeat("░", 24));
  EXPECT_EQ(r.dump.text(4, 25, 1), "░");
  EXPECT_EQ(r.dump.text(21, 3, 22), repeat("░", 22));
  // The window in the Calculator colour, the entry field in black on grey.
  for (const auto& [row, col] : std::vector<std::pair<int, int>>{{3, 3}, {3, 10}, {4, 4}, {5, 7}, {5, 21}, {20, 24}})
    EXPECT_EQ(r.dump.attr(row, col), kCalculatorColour) << row << "," << col;
  for (int col = 8; col <= 20; ++col) EXPECT_EQ(r.dump.attr(5, col), kEntryColour) << col;
  EXPECT_EQ(r.dump.cursor_row, 5);
  EXPECT_EQ(r.dump.cursor_col, 8);
  EXPECT_TRUE(r.dump.cursor_on);
}

TEST_F(CalculatorScreen, WorksLeftToRightWithoutPrecedence) {
  const auto r = calculate("12+3*2{Enter}");
  EXPECT_EQ(tape_row(r, 5), total_row(" ", 9, "12.00"));  // the first number and its total share a row
  EXPECT_EQ(tape_row(r, 6), entry_row("+", 9, "3.00"));
  EXPECT_EQ(tape_row(r, 7), total_row("=", 9, "15.00"));
  EXPECT_EQ(tape_row(r, 8), entry_row("*", 9, "2.00"));
  EXPECT_EQ(tape_row(r, 9), total_row("=", 9, "30.00"));
  EXPECT_EQ(tape_row(r, 10), kBlankRow);
  EXPECT_EQ(bottom(r), kAnotherOrQuit);
  // Written rows are in the Calculator colour again, the entry field's cells included.
  for (int col = 6; col <= 22; ++col) EXPECT_EQ(r.dump.attr(8, col), kCalculatorColour) << col;
  for (int col = 5; col <= 22; ++col) EXPECT_EQ(r.dump.attr(9, col), kCalculatorColour) << col;
  EXPECT_TRUE(r.tones.empty());
}

TEST_F(CalculatorScreen, EqualsWaitsForOneEntryThatItDoesNotUse) {
  const auto waiting = calculate("12+3=");
  EXPECT_EQ(tape_row(waiting, 7), total_row("=", 9, "15.00"));
  EXPECT_EQ(tape_row(waiting, 8), "  = " + blanks(13) + "   ");
  EXPECT_EQ(bottom(waiting), kPrinterOff);
  EXPECT_EQ(waiting.dump.cursor_row, 8);
  EXPECT_EQ(waiting.dump.cursor_col, 8);

  for (const std::string ending : {"+", "{Enter}", "/", "="}) {
    SCOPED_TRACE(ending);
    const auto r = calculate("12+3=7" + ending);
    EXPECT_EQ(tape_row(r, 8), entry_row("=", 9, "7.00"));
    EXPECT_EQ(tape_row(r, 9), total_row("=", 9, "15.00"));
    EXPECT_EQ(bottom(r), kAnotherOrQuit);
  }
}

TEST_F(CalculatorScreen, EnterOnTheFirstNumberDoesNotFinish) {
  const auto r = calculate("7{Enter}");
  EXPECT_EQ(tape_row(r, 5), total_row(" ", 10, "7.00"));
  EXPECT_EQ(tape_row(r, 6), "  = " + blanks(13) + "   ");
  EXPECT_EQ(bottom(r), kPrinterOff);
  const auto done = calculate("7{Enter}9{Enter}");
  EXPECT_EQ(tape_row(done, 6), entry_row("=", 9, "9.00"));
  EXPECT_EQ(tape_row(done, 7), total_row("=", 10, "7.00"));
  EXPECT_EQ(bottom(done), kAnotherOrQuit);
}

TEST_F(CalculatorScreen, DivisionByZeroShowsInfinityAndGoesOnFromZero) {
  const auto r = calculate("10/0+5{Enter}");
  EXPECT_EQ(tape_row(r, 6), entry_row("/", 9, "0.00"));
  EXPECT_EQ(tape_row(r, 7), total_row("=", 13, "∞"));
  EXPECT_EQ(tape_row(r, 8), entry_row("+", 9, "5.00"));
  EXPECT_EQ(tape_row(r, 9), total_row("=", 10, "5.00"));
  EXPECT_EQ(bottom(r), kAnotherOrQuit);
}

TEST_F(CalculatorScreen, EntriesAboveTenThousandMillionAreRefusedWithThePhrase) {
  for (const std::string ending : {"+", "{Enter}", "{Esc}", "{F7}"}) {
    SCOPED_TRACE(ending);
    const auto r = calculate("99999999999" + ending);
    EXPECT_EQ(tone_frequencies(r.tones), kErrorPhrase);
    EXPECT_EQ(tape_row(r, 5), "    99999999999     ");  // still being typed
    for (int col = 8; col <= 20; ++col) EXPECT_EQ(r.dump.attr(5, col), kEntryColour) << col;
    EXPECT_EQ(bottom(r), kPrinterOff);
    EXPECT_EQ(r.dump.cursor_col, 19);
  }
  // Once it is small enough the same entry goes on.
  const auto shortened = calculate("99999999999+{Bksp}+");
  EXPECT_EQ(tape_row(shortened, 5), total_row(" ", 1, "9999999999.00"));
  EXPECT_EQ(tape_row(shortened, 6).substr(0, 3), "  +");
  // The largest entry is taken; its figure fills the cell before the field.
  const auto largest = calculate("10000000000+");
  EXPECT_TRUE(largest.tones.empty());
  EXPECT_EQ(tape_row(largest, 5), total_row(" ", 0, "10000000000.00"));
}

TEST_F(CalculatorScreen, TotalsTooLargeShowPercentSignsWithThePhrase) {
  const auto r = calculate("99999999*9999{Enter}");
  EXPECT_EQ(tape_row(r, 7), total_row("=", 0, repeat("%", 14)));
  EXPECT_EQ(tone_frequencies(r.tones), kErrorPhrase);
  // A negative total as large stays inside the window too.
  const auto negative = calculate("0-99999999*9999{Enter}");
  EXPECT_EQ(tape_row(negative, 9), total_row("=", 0, repeat("%", 14)));
  EXPECT_EQ(negative.dump.text(9, 3, 1), "║");
  EXPECT_EQ(tone_frequencies(negative.tones), kErrorPhrase);
}

TEST_F(CalculatorScreen, FromTheNinthEntryOnTheTapeScrollsByTwoRows) {
  // The eighth entry is typed on the last entry row, R+15.
  const auto eighth = calculate(repeat("1+", 7) + "8");
  EXPECT_EQ(tape_row(eighth, 5), total_row(" ", 10, "1.00"));
  EXPECT_EQ(tape_row(eighth, 17), total_row("=", 10, "7.00"));
  EXPECT_EQ(tape_row(eighth, 18), "  + 8" + blanks(15));

  const auto ninth = calculate(repeat("1+", 8) + "9");
  EXPECT_EQ(tape_row(ninth, 5), total_row("=", 10, "2.00"));  // was on R+4
  EXPECT_EQ(tape_row(ninth, 6), entry_row("+", 9, "1.00"));
  EXPECT_EQ(tape_row(ninth, 17), total_row("=", 10, "8.00"));
  EXPECT_EQ(tape_row(ninth, 18), "  + 9" + blanks(15));
  EXPECT_EQ(tape_row(ninth, 19), kBlankRow);
  EXPECT_EQ(ninth.dump.cursor_row, 18);
  EXPECT_EQ(ninth.dump.cursor_col, 9);
  for (int col = 8; col <= 20; ++col) EXPECT_EQ(ninth.dump.attr(18, col), kEntryColour) << col;

  const auto tenth = calculate(repeat("1+", 9) + "5{Enter}");
  EXPECT_EQ(tape_row(tenth, 5), total_row("=", 10, "3.00"));
  EXPECT_EQ(tape_row(tenth, 17), total_row("=", 10, "9.00"));
  EXPECT_EQ(tape_row(tenth, 18), entry_row("+", 9, "5.00"));
  EXPECT_EQ(tape_row(tenth, 19), total_row("=", 9, "14.00"));
  EXPECT_EQ(tenth.dump.text(3, 3, 22), kFrameTop);
  EXPECT_EQ(bottom(tenth), kAnotherOrQuit);
}

TEST_F(CalculatorScreen, AnotherCalculationStartsFromAClearTape) {
  for (const std::string another : {"a", "A"}) {
    SCOPED_TRACE(another);
    const auto r = calculate("12+3*2{Enter}x7" + another);  // keys other than A and Q do nothing
    for (int row = 4; row <= 19; ++row) EXPECT_EQ(tape_row(r, row), kBlankRow) << row;
    EXPECT_EQ(bottom(r), kPrinterOff);
    EXPECT_EQ(r.dump.cursor_row, 5);
    EXPECT_EQ(r.dump.cursor_col, 8);
  }
  const auto next = calculate("12+3*2{Enter}a5+");
  EXPECT_EQ(tape_row(next, 5), total_row(" ", 10, "5.00"));
  EXPECT_EQ(tape_row(next, 6).substr(0, 3), "  +");
}

TEST_F(CalculatorScreen, ClosingPutsBackTheScreenExactly) {
  const std::string before = run(kVelocityDrop).dump.raw;
  const std::vector<std::string> closings = {
      "{Esc}",          "12+3{Esc}", "12+3*2{Enter}Q", "12+3*2{Enter}q", "12+3*2{Enter}{Esc}", "1{Enter}2{Enter}a5{Esc}",
      "{F7}x{Esc}",     repeat("1+", 12) + "{Esc}",  // after the tape scrolled
  };
  for (const std::string& keys : closings) {
    SCOPED_TRACE(keys);
    EXPECT_EQ(calculate(keys).dump.raw, before);
  }
  // A field being typed keeps its text (the screen then edits it again from its first cell).
  const std::string typed = kVelocityDrop + "{Alt+C}.9{Enter}2800";
  EXPECT_EQ(cells_and_colours(run(typed + "{F3}12+3{Esc}")), cells_and_colours(run(typed)));
}

TEST_F(CalculatorScreen, TheBulletPathResultsOpenItAtRowTwoColumnThree) {
  const std::string results =
      "{Alt+P}{Enter}{Enter}{Enter}100{Enter}1.5{Enter}{Enter}150{Enter}2800{Enter}.4{Enter}{Enter}{F5}";
  const auto before = run(results);
  ASSERT_FALSE(before.dump.cursor_on);
  const auto open = run(results + "{F3}");
  EXPECT_EQ(open.dump.text(2, 3, 22), kFrameTop);
  EXPECT_EQ(open.dump.text(19, 3, 22), kPrinterOff);
  EXPECT_TRUE(open.dump.cursor_on);
  // Closed, the table is back and the cursor hidden again.
  EXPECT_EQ(run(results + "{F3}12+3{Esc}").dump.raw, before.dump.raw);
  EXPECT_EQ(run(results + "{F3}1{Enter}2{Enter}q").dump.raw, before.dump.raw);
}

TEST_F(CalculatorScreen, WithoutAPrinterF7WaitsForAKey) {
  const auto waiting = calculate("12{F7}");
  EXPECT_EQ(bottom(waiting), "╚═╡ Turn printer on ╞╝");
  // The key that ends the wait is not typed; nothing of the longer text stays behind; the
  // number being typed is lost.
  for (const std::string keys : {"12{F7}7", "12{F7}{Wait}{Wait}+"}) {
    SCOPED_TRACE(keys);
    const auto r = calculate(keys);
    EXPECT_EQ(bottom(r), kPrinterOff);
    EXPECT_EQ(tape_row(r, 5), kBlankRow);
    EXPECT_EQ(r.dump.cursor_col, 8);
  }
  EXPECT_EQ(tape_row(calculate("12{F7}x3+"), 5), total_row(" ", 10, "3.00"));
}

// The tape of 12 + 3 * 2 Enter as the printer gets it: operators at column 9, entries at 12.
const std::string kTape =
    "                   12.00\n"
    "                   12.00 *\n"
    "        +           3.00\n"
    "        =          15.00 *\n"
    "        *           2.00\n"
    "        =          30.00 *\n";

TEST_F(CalculatorScreen, TheTapeGoesToThePrinterFile) {
  travo_.set_env("TRAVO_PRINTER", path("tape.txt"));
  const auto printing = calculate("{F7}12+");
  EXPECT_EQ(bottom(printing), "╚══════╡ Print ╞═════╝");
  std::filesystem::remove(path("tape.txt"));

  const auto r = calculate("{F7}12+3*2{Enter}");
  EXPECT_EQ(tape_row(r, 9), total_row("=", 9, "30.00"));
  EXPECT_EQ(travo_.read_file("tape.txt"), kTape);
  // Another run appends; the division by zero prints its sign.
  calculate("{F7}10/0{Enter}Q");
  EXPECT_EQ(travo_.read_file("tape.txt"), kTape +
                                              "                   10.00\n"
                                              "                   10.00 *\n"
                                              "        /           0.00\n"
                                              "        = " + blanks(13) + "∞\n");
}

TEST_F(CalculatorScreen, TheTapeGoesThroughAPrinterCommand) {
  travo_.set_env("TRAVO_PRINTER", "|cat >> '" + path("piped.txt") + "'; echo job queued");
  const auto r = calculate("{F7}12+3*2{Enter}Q");
  EXPECT_EQ(travo_.read_file("piped.txt"), kTape);
  EXPECT_EQ(r.dump.text(3, 3, 22), repeat("░", 22));  // closed; the command said nothing on screen

  // Switched off, the printer is let go with its last line ended; the rest is not printed.
  std::filesystem::remove(path("piped.txt"));
  const auto off = calculate("{F7}12+{F7}3{Enter}Q");
  EXPECT_EQ(travo_.read_file("piped.txt"),
            "                   12.00\n"
            "                   12.00 *\n"
            "        +\n");
}

}  // namespace
}  // namespace travo
