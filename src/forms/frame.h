#pragma once
// The standard frame of an entry screen, its key line, and the small pieces drawn on it.
#include <string>
#include <string_view>

namespace travo {

// Cleared screen, single frame, "┤ <Esc = Main Menu> ├", ░ fill.
void draw_standard_frame();
// A key line on row 25 in the Bottom Line colour.
void draw_key_line(std::string_view line);
// " F1 = Help ... F10 = Redo  ", the key line most entry screens share.
std::string_view common_key_line();

// n cells of ░.
std::string shade(int n);
// A dividing line: its left end, count × its line character, its right end: "╞═══╡" with the
// double line (205), "╟───╢" with the single one (196).
inline constexpr unsigned char kDoubleLine = 205;
inline constexpr unsigned char kSingleLine = 196;
std::string divider(std::string_view left, int count, std::string_view right, unsigned char line_char = kDoubleLine);

}  // namespace travo
