// The calculator in the test process: what it leaves behind, and the cursor while a number is typed.
#include "screens/calculator/calculator.h"

#include <gtest/gtest.h>

#include "support/headless.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

using platform::CursorShape;

// Every cell different, so a cell put back in the wrong place shows.
void fill_screen_with_a_pattern() {
  int n = 0;
  for (platform::Cell& cell : screen_buffer().cells) {
    cell.ch = static_cast<std::uint8_t>('A' + n % 26);
    cell.attr = static_cast<std::uint8_t>(n % 251);
    ++n;
  }
}

TEST(Calculator, PutsBackTheCellsAndTheCallersCursor) {
  struct Case {
    const char* keys;
    bool visible;
    CursorShape shape;
  };
  for (const Case& c : {Case{"12+3{Ins}4{Esc}", false, CursorShape::HalfBlock},
                        Case{"12+3*2{Enter}Q", true, CursorShape::Underline},
                        Case{"1{Enter}2{Enter}A9{Ins}{Esc}", false, CursorShape::Underline}}) {
    SCOPED_TRACE(c.keys);
    test::use_headless_console(c.keys);
    fill_screen_with_a_pattern();
    locate(12, 40);
    show_cursor(c.visible);
    set_cursor_shape(c.shape);
    const platform::ScreenBuffer before = screen_buffer();
    calculator(3, 57, 0x1E);
    EXPECT_TRUE(screen_buffer().cells == before.cells);
    EXPECT_EQ(screen_buffer().cursor, before.cursor);
  }
}

TEST(Calculator, InsertShowsAThinLineAndOverwriteABlock) {
  test::use_headless_console("1");
  EXPECT_THROW(calculator(3, 57, 0x1E), platform::KeyScriptEnded);
  EXPECT_EQ(cursor_shape(), CursorShape::Underline);  // every entry starts in insert mode
  EXPECT_EQ(cursor_col(), 63);

  test::use_headless_console("1{Ins}");
  EXPECT_THROW(calculator(3, 57, 0x1E), platform::KeyScriptEnded);
  EXPECT_EQ(cursor_shape(), CursorShape::HalfBlock);

  test::use_headless_console("1{Ins}+");
  EXPECT_THROW(calculator(3, 57, 0x1E), platform::KeyScriptEnded);
  EXPECT_EQ(cursor_shape(), CursorShape::Underline);  // the next entry is in insert mode again
  EXPECT_EQ(cursor_row(), 6);
  EXPECT_EQ(cursor_col(), 62);
}

}  // namespace
}  // namespace travo
