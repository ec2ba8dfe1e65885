#include "platform/terminal_capabilities.h"

#include <gtest/gtest.h>

namespace travo::platform {
namespace {

TEST(TerminalCapabilities, ReadsTheTerminfoDescriptionByName) {
  const auto xterm = TerminalCapabilities::load("xterm-256color");
  ASSERT_TRUE(xterm.has_value());
  EXPECT_EQ(expand(xterm->cup, 2, 9), "\x1b[3;10H");  // rows and columns from 0 go out from 1
  EXPECT_EQ(expand(xterm->setaf, 9), "\x1b[91m");
  EXPECT_EQ(expand(xterm->setab, 4), "\x1b[44m");
  EXPECT_EQ(xterm->colors, 256);
  EXPECT_TRUE(xterm->am && xterm->xenl);
  EXPECT_FALSE(xterm->smcup.empty());

  const auto vt100 = TerminalCapabilities::load("vt100");
  ASSERT_TRUE(vt100.has_value());
  EXPECT_EQ(vt100->colors, 0);  // monochrome
  EXPECT_EQ(vt100->cup.find("$<"), std::string::npos);  // padding marks are taken out
  EXPECT_FALSE(vt100->acsc.empty());

  EXPECT_FALSE(TerminalCapabilities::load("no-such-terminal-anywhere").has_value());
}

TEST(TerminalCapabilities, CursorShapesAndTheKeyboardProtocolByTerminal) {
  const TerminalCapabilities without_style;
  TerminalCapabilities with_style;
  with_style.Ss = "\x1b[%p1%d q";
  struct Case {
    const char* term;
    const TerminalCapabilities& caps;
    const char* block;
    const char* reset;
    bool kitty;
  };
  const Case cases[] = {
      {"xterm-256color", without_style, "\x1b[2 q", "\x1b[0 q", true},
      {"tmux-256color", without_style, "\x1b[2 q", "\x1b[0 q", true},
      {"linux", without_style, "\x1b[?4c", "\x1b[?0c", false},
      {"vt100", without_style, "", "", true},
      {"vt100", with_style, "\x1b[2 q", "\x1b[0 q", true},
  };
  for (const Case& c : cases) {
    const CursorShapes shapes = CursorShapes::detect(c.term, c.caps);
    EXPECT_EQ(shapes.shape(CursorShape::HalfBlock), c.block) << c.term;
    EXPECT_EQ(shapes.reset(), c.reset) << c.term;
    EXPECT_EQ(!KeyboardProtocol::detect(c.term).push().empty(), c.kitty) << c.term;
  }
}

}  // namespace
}  // namespace travo::platform
