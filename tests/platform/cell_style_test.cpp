#include "platform/cell_style.h"

#include <gtest/gtest.h>

namespace travo::platform {
namespace {

TEST(CellStyle, ColourTerminalsGetTheTextColours) {
  // 8 colours: curses numbering (red and blue swap), bright foregrounds through bold.
  EXPECT_EQ(colour_style(0x1E, 8), (CellStyle{3, 4, true, false, false, false}));   // yellow on blue
  EXPECT_EQ(colour_style(0x4A, 8), (CellStyle{2, 1, true, false, false, false}));   // light green on red
  EXPECT_EQ(colour_style(0x07, 8), (CellStyle{7, 0, false, false, false, false}));
  // 16 colours: the bright half without bold; bit 7 blinks and never brightens the background.
  EXPECT_EQ(colour_style(0x9C, 16), (CellStyle{9, 4, false, true, false, false}));  // light red on blue
  EXPECT_EQ(colour_style(0xF0, 16), (CellStyle{0, 7, false, true, false, false}));
  // 256 colours: the terminal's own sixteen, whose sequences are the shortest.
  EXPECT_EQ(colour_style(0x16, 256), (CellStyle{3, 4, false, false, false, false}));
  EXPECT_EQ(colour_style(0x7F, 256), (CellStyle{15, 7, false, false, false, false}));
}

TEST(CellStyle, BorderColoursFoldOntoEightColourTerminals) {
  EXPECT_EQ(terminal_colour(9, 8), 4);  // light blue shows as blue
  EXPECT_EQ(terminal_colour(9, 16), 12);
  EXPECT_EQ(terminal_colour(1, 256), 4);
  EXPECT_EQ(terminal_colour(6, 1 << 24), 0xAA5500);  // direct colour: brown as RGB
}

TEST(CellStyle, MonochromeTerminalsStayReadable) {
  struct Case {
    int attr;
    bool reverse, bold, blink, hidden;
  };
  const Case cases[] = {
      {0x07, false, false, false, false}, {0x0F, false, true, false, false},  {0x70, true, false, false, false},
      {0x1F, false, true, false, false},  {0x30, true, false, false, false},  {0x71, true, false, false, false},
      {0x4E, false, true, false, false},  {0x87, false, false, true, false},  {0x00, false, false, false, true},
      {0x11, false, false, false, true},  {0x19, false, true, false, false},  {0x2F, false, true, false, false},
  };
  for (const Case& c : cases) {
    const CellStyle style = mono_style(static_cast<std::uint8_t>(c.attr));
    EXPECT_EQ(style.reverse, c.reverse) << std::hex << c.attr;
    EXPECT_EQ(style.bold, c.bold) << std::hex << c.attr;
    EXPECT_EQ(style.blink, c.blink) << std::hex << c.attr;
    EXPECT_EQ(style.hidden, c.hidden) << std::hex << c.attr;
  }
}

}  // namespace
}  // namespace travo::platform
