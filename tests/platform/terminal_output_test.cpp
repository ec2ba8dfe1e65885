#include "platform/terminal_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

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

// A terminal of the xterm kind reduced to what the output uses: cursor addressing and steps,
// backspace and carriage return, SGR colours and marks, UTF-8 characters, the wait to wrap.
class ModelTerminal {
 public:
  struct Cell {
    std::string text = " ";
    CellStyle style{-1, -1};
  };
  ModelTerminal(int rows, int cols) : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}

  void feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      const unsigned char byte = static_cast<unsigned char>(bytes[i]);
      if (byte == 0x1b) {
        i = escape(bytes, i);
      } else if (byte == '\b') {
        col_ = std::max(0, col_ - 1), wrap_ = false, ++i;
      } else if (byte == '\r') {
        col_ = 0, wrap_ = false, ++i;
      } else {
        std::size_t length = byte < 0x80 ? 1 : byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : 2;
        print(bytes.substr(i, length));
        i += length;
      }
    }
  }
  const Cell& at(int row, int col) const { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
  int row() const { return row_; }
  int col() const { return col_; }
  bool cursor_visible() const { return cursor_visible_; }

 private:
  void print(const std::string& text) {
    if (wrap_) {
      col_ = 0, wrap_ = false;
      wrap_to_next_row();
    }
    cells_[static_cast<std::size_t>(row_ * cols_ + col_)] = {text, pen_};
    if (col_ + 1 < cols_) ++col_; else wrap_ = true;
  }
  void wrap_to_next_row() {
    if (row_ + 1 >= rows_) ADD_FAILURE() << "the terminal would scroll";
    row_ = std::min(row_ + 1, rows_ - 1);
  }
  std::size_t escape(const std::string& bytes, std::size_t i) {
    if (bytes.compare(i, 3, "\x1b(B") == 0) return i + 3;
    if (i + 1 >= bytes.size() || bytes[i + 1] != '[') {
      ADD_FAILURE() << "an escape the model does not know at " << i;
      return bytes.size();
    }
    std::size_t end = i + 2;
    while (end < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[end])) || bytes[end] == ';' || bytes[end] == '?')) ++end;
    const std::string text = bytes.substr(i + 2, end - i - 2);
    std::vector<int> numbers;
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t next = std::min(text.find(';', at), text.size());
      const std::string part = text.substr(at, next - at);
      numbers.push_back(part.empty() || part[0] == '?' ? (part.size() > 1 ? std::stoi(part.substr(1)) : 0) : std::stoi(part));
      at = next + 1;
    }
    control(bytes[end], text.rfind('?', 0) == 0, numbers);
    return end + 1;
  }
  void control(char final, bool private_mode, const std::vector<int>& n) {
    const int first = n.empty() ? 0 : n[0];
    const int count = std::max(1, first);
    wrap_ = false;
    switch (final) {
      case 'H': row_ = std::max(1, first) - 1, col_ = n.size() > 1 ? std::max(1, n[1]) - 1 : 0; break;
      case 'G': col_ = count - 1; break;
      case 'd': row_ = count - 1; break;
      case 'C': col_ = std::min(cols_ - 1, col_ + count); break;
      case 'D': col_ = std::max(0, col_ - count); break;
      case 'A': row_ = std::max(0, row_ - count); break;
      case 'B': row_ = std::min(rows_ - 1, row_ + count); break;
      case 'm': sgr(n); break;
      case 'h': if (private_mode && first == 25) cursor_visible_ = true; break;
      case 'l': if (private_mode && first == 25) cursor_visible_ = false; break;
      default: ADD_FAILURE() << "a control the model does not know: " << final;
    }
  }
  void sgr(const std::vector<int>& n) {
    for (std::size_t k = 0; k < n.size(); ++k) {
      const int p = n[k];
      if (p == 0) pen_ = CellStyle{-1, -1};
      else if (p == 1) pen_.bold = true;
      else if (p == 5) pen_.blink = true;
      else if (p == 7) pen_.reverse = true;
      else if (p >= 30 && p <= 37) pen_.foreground = p - 30;
      else if (p >= 90 && p <= 97) pen_.foreground = p - 90 + 8;
      else if (p >= 40 && p <= 47) pen_.background = p - 40;
      else if (p >= 100 && p <= 107) pen_.background = p - 100 + 8;
      else if ((p == 38 || p == 48) && k + 2 < n.size() && n[k + 1] == 5) {
        (p == 38 ? pen_.foreground : pen_.background) = n[k + 2];
        k += 2;
      } else {
        ADD_FAILURE() << "an SGR parameter the model does not know: " << p;
      }
    }
  }

  int rows_, cols_;
  std::vector<Cell> cells_;
  int row_ = 0, col_ = 0;
  bool wrap_ = false;
  bool cursor_visible_ = true;
  CellStyle pen_{-1, -1};
};

// Whether the model shows the cell as the frame has it (a blank shows only its background).
bool shows(const ModelTerminal::Cell& shown, const TerminalCell& want, const Glyph& glyph) {
  if (shown.text != glyph.bytes || shown.style.reverse != want.style.reverse) return false;
  const CellStyle& a = shown.style;
  const CellStyle& b = want.style;
  if (glyph.bytes == " ") return b.reverse ? a.foreground == b.foreground : a.background == b.background;
  return a.foreground == b.foreground && a.background == b.background && a.bold == b.bold && a.blink == b.blink;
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
