#include "platform/terminal_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "support/model_terminal.h"

namespace travo::platform {
namespace {

using test::ModelTerminal;

int one_column(char32_t) { return 1; }

TerminalCapabilities xterm() {
  auto caps = TerminalCapabilities::load("xterm-256color");
  EXPECT_TRUE(caps.has_value());
  return caps.value_or(TerminalCapabilities{});
}

const CellStyle kGreyOnBlue{7, 4};
const CellStyle kWhiteOnBlue{15, 4};
const CellStyle kBlackOnGrey{0, 7};

// A terminal of 80 x 25 whose cells are ░ in grey on blue, the cursor hidden.
TerminalFrame shaded_frame() {
  TerminalFrame frame(25, 80);
  for (auto& cell : frame.cells) cell = {176, kGreyOnBlue};
  return frame;
}

void put_text(TerminalFrame& frame, int row, int col, const std::string& text, CellStyle style) {
  for (char ch : text) frame.at(row, col++) = {static_cast<std::uint8_t>(ch), style};
}

class TerminalOutputTest : public ::testing::Test {
 protected:
  TerminalOutput output{xterm(), glyph_table(true, "", one_column)};
};

TEST_F(TerminalOutputTest, PaintsEveryCellFirstThenOnlyWhatChanged) {
  TerminalFrame frame = shaded_frame();
  const std::string first = output.update(frame);
  EXPECT_GE(first.size(), 2000u * 3);
  EXPECT_EQ(output.update(frame), "");  // nothing changed, nothing sent
  frame.at(0, 79) = {'x', kGreyOnBlue};
  EXPECT_EQ(output.update(frame), "\x1b[1;80Hx");
}

TEST_F(TerminalOutputTest, ADigitTypedAtTheCursorIsOneByte) {
  TerminalFrame frame = shaded_frame();
  output.update(frame);
  put_text(frame, 5, 10, "1    ", kBlackOnGrey);  // the entry window opens with its value
  frame.cursor_visible = true;
  frame.cursor_row = 5;
  frame.cursor_col = 10;
  output.update(frame);
  frame.at(5, 10) = {'5', kBlackOnGrey};
  frame.cursor_col = 11;
  // The attribute stays set from the update before: no reset at the end of an update.
  EXPECT_EQ(output.update(frame), "5");
}

TEST_F(TerminalOutputTest, SendsOnlyThePartOfTheAttributeThatChanges) {
  TerminalFrame frame = shaded_frame();
  put_text(frame, 2, 2, "ab", kGreyOnBlue);
  output.update(frame);
  frame.at(2, 2) = {'a', kWhiteOnBlue};  // the foreground alone
  EXPECT_EQ(output.update(frame), "\x1b[3;3H\x1b[97ma");
  frame.at(2, 3) = {'b', CellStyle{15, 0}};  // the background alone
  EXPECT_EQ(output.update(frame), "\x1b[40mb");  // and the cursor is already there
  frame.at(2, 2) = {'a', CellStyle{0, 7}};  // both: one sequence
  EXPECT_EQ(output.update(frame), "\b\b\x1b[30;47ma");
  frame.at(2, 2) = {'a', CellStyle{0, 7, true}};  // bold on; off again needs all off
  EXPECT_EQ(output.update(frame), "\b\x1b[1ma");
  frame.at(2, 2) = {'a', CellStyle{0, 7}};
  EXPECT_EQ(output.update(frame), "\b\x1b(B\x1b[m\x1b[30;47ma");
}

TEST_F(TerminalOutputTest, ABlankNeedsOnlyItsBackground) {
  TerminalFrame frame = shaded_frame();
  output.update(frame);
  put_text(frame, 4, 0, "  ", CellStyle{15, 7});
  put_text(frame, 4, 2, " ", CellStyle{0, 7});
  EXPECT_EQ(output.update(frame), "\x1b[5;1H\x1b[47m   ");
}

TEST_F(TerminalOutputTest, TakesTheShortestWayBetweenChangedCells) {
  TerminalFrame frame = shaded_frame();
  put_text(frame, 3, 0, std::string(80, '.'), kGreyOnBlue);
  output.update(frame);
  struct Case {
    const char* name;
    int row_a, col_a, row_b, col_b;
    const char* after_a;  // what goes out after x, on the way to y
  };
  const Case cases[] = {
      {"unchanged cells between written again", 3, 10, 3, 13, "..y"},
      {"a run too long to write again: a column of its own", 3, 10, 3, 30, "\x1b[31Gy"},
      {"the same column of the next row", 3, 10, 4, 11, "\x1b[5dy"},
      {"another row, one column back: the row, then a backspace", 3, 10, 5, 10, "\x1b[6d\by"},
      {"elsewhere on the next row", 3, 10, 4, 40, "\x1b[5;41Hy"},
  };
  for (const Case& c : cases) {
    TerminalFrame changed = frame;
    changed.at(c.row_a, c.col_a) = {'x', kGreyOnBlue};
    changed.at(c.row_b, c.col_b) = {'y', kGreyOnBlue};
    const std::string bytes = output.update(changed);
    EXPECT_EQ(bytes.substr(bytes.find('x') + 1), c.after_a) << c.name;
    output.update(frame);  // back as it was
  }
  // The visible cursor moved back along its row: a backspace is shortest.
  TerminalFrame with_cursor = frame;
  with_cursor.cursor_visible = true;
  with_cursor.cursor_row = 3;
  with_cursor.cursor_col = 40;
  output.update(with_cursor);
  with_cursor.cursor_col = 39;
  EXPECT_EQ(output.update(with_cursor), "\b");
  with_cursor.cursor_col = 0;
  EXPECT_EQ(output.update(with_cursor), "\r");
  with_cursor.cursor_row = 10;
  EXPECT_EQ(output.update(with_cursor), "\x1b[7B");  // the same column, rows down
  with_cursor.cursor_row = 9;
  EXPECT_EQ(output.update(with_cursor), "\x1b[A");  // one row up
}

TEST_F(TerminalOutputTest, AHiddenCursorIsNeverPlaced) {
  TerminalFrame frame = shaded_frame();
  frame.cursor_visible = true;
  output.update(frame);
  frame.cursor_visible = false;
  EXPECT_EQ(output.update(frame), "\x1b[?25l");
  frame.cursor_row = 12;
  frame.cursor_col = 40;
  EXPECT_EQ(output.update(frame), "");
  frame.cursor_visible = true;
  EXPECT_EQ(output.update(frame), "\x1b[13;41H\x1b[?12l\x1b[?25h");
}

TEST_F(TerminalOutputTest, PaintsAllAgainAfterForgettingOrAResize) {
  TerminalFrame frame = shaded_frame();
  const std::string first = output.update(frame);
  output.forget();
  EXPECT_EQ(output.update(frame), first);
  TerminalFrame larger(30, 100);
  EXPECT_GE(output.update(larger).size(), 3000u);
}

// Whether the model shows the cell as the frame has it.
bool shows(const ModelTerminal::Cell& shown, const TerminalCell& want, const Glyph& glyph) {
  return test::shows(shown, glyph.bytes, want.style);
}

// Random changes of every size, colour and place, each update fed to the model terminal, which
// must then show exactly the frame: the moves, the order of the cells and the pen never go astray.
TEST(TerminalOutput, AModelTerminalShowsEveryFrameExactly) {
  const auto glyphs = glyph_table(true, "", one_column);
  TerminalOutput output(xterm(), glyphs);
  ModelTerminal terminal(25, 80);
  TerminalFrame frame = shaded_frame();
  const CellStyle styles[] = {kGreyOnBlue, kWhiteOnBlue, kBlackOnGrey, CellStyle{8, 0}, CellStyle{15, 7},
                              CellStyle{14, 1, true}, CellStyle{7, 0, false, true}, CellStyle{0, 7, false, false, true}};
  const std::uint8_t codes[] = {' ', 'a', 'B', '5', 176, 196, 179, 218, 191, 254};
  std::mt19937 random(2026);
  const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  for (int step = 0; step < 400; ++step) {
    const int edits = 1 + pick(6);
    for (int e = 0; e < edits; ++e) {
      const int top = pick(25), left = pick(80);
      const int height = 1 + pick(step % 3 == 0 ? 12 : 2), width = 1 + pick(step % 2 == 0 ? 30 : 3);
      const TerminalCell fill{codes[pick(10)], styles[pick(8)]};
      for (int r = top; r < std::min(25, top + height); ++r)
        for (int c = left; c < std::min(80, left + width); ++c) frame.at(r, c) = pick(4) == 0 ? TerminalCell{codes[pick(10)], fill.style} : fill;
    }
    frame.cursor_visible = pick(3) != 0;
    frame.cursor_row = pick(25);
    frame.cursor_col = pick(80);
    terminal.feed(output.update(frame));
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 80; ++c) {
        if (r == 24 && c == 79) continue;  // xterm-256color writes it; a terminal without xenl would not
        ASSERT_TRUE(shows(terminal.at(r, c), frame.at(r, c), glyphs[frame.at(r, c).code]))
            << "step " << step << ", row " << r << ", column " << c;
      }
    ASSERT_EQ(terminal.cursor_visible(), frame.cursor_visible) << "step " << step;
    if (frame.cursor_visible) {
      ASSERT_EQ(terminal.row(), frame.cursor_row) << "step " << step;
      ASSERT_EQ(terminal.col(), frame.cursor_col) << "step " << step;
    }
  }
}

// A pull-down with its shadow: row by row the colours would change twice a row; colour by colour
// they change once each.
TEST(TerminalOutput, WritesColourByColourWhereThatIsShorter) {
  const auto glyphs = glyph_table(true, "", one_column);
  TerminalOutput output(xterm(), glyphs);
  ModelTerminal terminal(25, 80);
  TerminalFrame frame = shaded_frame();
  terminal.feed(output.update(frame));
  for (int row = 5; row < 9; ++row) {
    put_text(frame, row, 10, "| Option |", kBlackOnGrey);
    frame.at(row, 20) = frame.at(row, 21) = {176, CellStyle{8, 0}};
  }
  const std::string bytes = output.update(frame);
  terminal.feed(bytes);
  std::size_t colour_changes = 0;
  for (std::size_t at = bytes.find("m"); at != std::string::npos; at = bytes.find("m", at + 1)) ++colour_changes;
  EXPECT_EQ(colour_changes, 2u) << bytes;
  for (int row = 5; row < 9; ++row)
    for (int col = 10; col < 22; ++col) EXPECT_TRUE(shows(terminal.at(row, col), frame.at(row, col), glyphs[frame.at(row, col).code]));
}

TEST(TerminalOutput, LineDrawingOfTheAlternateCharacterSet) {
  auto caps = TerminalCapabilities::load("vt100");
  ASSERT_TRUE(caps.has_value());
  TerminalOutput output(*caps, glyph_table(false, caps->acsc));
  TerminalFrame frame(25, 80);
  output.update(frame);
  frame.at(0, 0) = {218, CellStyle{-1, -1}};  // ┌
  frame.at(0, 1) = {196, CellStyle{-1, -1}};  // ─
  frame.at(0, 2) = {'A', CellStyle{-1, -1}};
  EXPECT_EQ(output.update(frame), "\x1b[H\x0elq\x0f" "A");  // vt100: shift out and in
}

TEST(TerminalOutput, LeavesTheLastCellAloneWhereWritingItWouldScroll) {
  TerminalCapabilities caps = xterm();
  caps.xenl = false;
  TerminalOutput output(caps, glyph_table(true, "", one_column));
  TerminalFrame frame(25, 80);
  output.update(frame);
  frame.at(24, 78) = {'y', CellStyle{-1, -1}};
  frame.at(24, 79) = {'z', CellStyle{-1, -1}};
  EXPECT_EQ(output.update(frame), "\by");  // the cursor stood after the cell before it
}

}  // namespace
}  // namespace travo::platform
