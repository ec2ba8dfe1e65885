#include "platform/terminal_output.h"

#include <gtest/gtest.h>

#include <string>

namespace travo::platform {
namespace {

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
    const char* after_a;  // what goes out after A, on the way to B
  };
  const Case cases[] = {
      {"unchanged cells between written again", 3, 10, 3, 13, "..B"},
      {"a run too long to write again: a column of its own", 3, 10, 3, 30, "\x1b[31GB"},
      {"the same column of the next row", 3, 10, 4, 11, "\x1b[5dB"},
      {"elsewhere on the next row", 3, 10, 4, 40, "\x1b[5;41HB"},
  };
  for (const Case& c : cases) {
    TerminalFrame changed = frame;
    changed.at(c.row_a, c.col_a) = {'A', kGreyOnBlue};
    changed.at(c.row_b, c.col_b) = {'B', kGreyOnBlue};
    const std::string bytes = output.update(changed);
    EXPECT_EQ(bytes.substr(bytes.find('A') + 1), c.after_a) << c.name;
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
  EXPECT_EQ(output.update(with_cursor), "\x1b[11d");  // the same column of another row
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
