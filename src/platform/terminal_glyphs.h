#pragma once
// What each code page 437 byte is sent to the terminal as.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace travo::platform {

struct Glyph {
  std::string bytes = " ";  // what the terminal is sent for the cell
  bool line_drawing = false;  // bytes of the alternate character set (between smacs and rmacs)
  friend bool operator==(const Glyph&, const Glyph&) = default;
};

// The columns a Unicode character takes on the terminal (wcwidth in the user's locale).
using CharacterWidth = std::function<int(char32_t)>;
int locale_character_width(char32_t ch);

// In a UTF-8 locale each byte is its Unicode character, unless the terminal would give that two
// columns or none; elsewhere, and for those, the alternate character set's line drawing and
// symbols where the terminal has them (`charset_pairs`: terminfo's acsc), else an ASCII
// look-alike.
std::array<Glyph, 256> glyph_table(bool utf8, std::string_view charset_pairs,
                                   const CharacterWidth& width = locale_character_width);

}  // namespace travo::platform
