#pragma once
// Code page 437 at the edge of the program: cells hold its bytes, terminals and dumps want Unicode.
#include <cstdint>
#include <optional>
#include <string>

namespace travo::platform {

// The Unicode character shown for a cell byte: control codes as their screen glyphs
// (1 is a smiley, 16 a right-pointing triangle, 127 a house), 255 as a no-break space, 0 as a blank.
char32_t cp437_to_unicode(std::uint8_t code);

// The cell byte that shows a Unicode character, if code page 437 has it.
std::optional<std::uint8_t> unicode_to_cp437(char32_t ch);

void append_utf8(std::string& out, char32_t ch);

// A whole cp437 text as UTF-8.
std::string cp437_to_utf8(const std::string& text);

// A UTF-8 text as cp437 bytes; characters code page 437 lacks are dropped.
std::string utf8_to_cp437(const std::string& text);

// An ASCII look-alike for terminals that cannot show the character.
char ascii_lookalike(std::uint8_t code);

}  // namespace travo::platform
