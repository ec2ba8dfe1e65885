#include "platform/terminal_glyphs.h"

#include <gtest/gtest.h>

namespace travo::platform {
namespace {

constexpr const char* kVt100Pairs = "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

int one_column(char32_t) { return 1; }

TEST(TerminalGlyphs, Utf8TerminalsGetTheCharactersThemselves) {
  const auto table = glyph_table(true, kVt100Pairs, one_column);
  EXPECT_EQ(table[196], (Glyph{"\u2500", false}));  // ─
  EXPECT_EQ(table[176], (Glyph{"\u2591", false}));  // ░
  EXPECT_EQ(table[16], (Glyph{"\u25BA", false}));   // ►
  EXPECT_EQ(table['A'], (Glyph{"A", false}));
  EXPECT_EQ(table[0], (Glyph{" ", false}));
}

TEST(TerminalGlyphs, OthersGetLineDrawingOrLookAlikes) {
  // A character the terminal would show two columns wide falls back even in UTF-8.
  const auto wide = glyph_table(true, kVt100Pairs, [](char32_t ch) { return ch == U'\u2500' ? 2 : 1; });
  EXPECT_EQ(wide[196], (Glyph{"q", true}));

  const auto latin = glyph_table(false, kVt100Pairs);
  EXPECT_EQ(latin[205], (Glyph{"q", true}));  // ═ as the single line
  EXPECT_EQ(latin[201], (Glyph{"l", true}));  // ╔
  EXPECT_EQ(latin[176], (Glyph{"a", true}));  // ░ as the checker board
  EXPECT_EQ(latin['x'], (Glyph{"x", false}));

  // Without a line-drawing set: ASCII look-alikes.
  const auto plain = glyph_table(false, "");
  EXPECT_FALSE(plain[196].line_drawing);
  EXPECT_EQ(plain[196].bytes.size(), 1u);
  EXPECT_EQ(plain[176], (Glyph{"#", false}));
}

}  // namespace
}  // namespace travo::platform
