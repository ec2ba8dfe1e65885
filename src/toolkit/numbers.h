#pragma once
// Numbers travel as text: typed into windows, read with text_to_number, and shown by writing
// their number text through a picture such as " #.### " straight into the screen.
#include <string>
#include <string_view>

namespace travo {

enum class Precision { Single, Double };

// Blanks, tabs and line feeds are ignored anywhere; reading stops at the first character that
// cannot continue the number; no number at the start gives 0.
double text_to_number(std::string_view text);

// 7 significant digits (single) or 16 (double); a leading blank for values >= 0.
std::string number_to_text(double value, Precision precision);
inline std::string number_to_text(float value) { return number_to_text(value, Precision::Single); }

// Halves go to the even integer.
double round_to_integer(double x);
// The greatest integer <= x.
double floor(double x);
// Towards zero.
double truncate(double x);

// Writes the picture at (row, column): literals in text_attr, the formatted number in digit_attr.
void print_number_at(std::string_view number_text, std::string_view picture, int text_attr, int digit_attr,
                     int row, int col);

// The text print_number_at writes for the picture; a number wider than the field runs on to the
// left over the prefix and then lengthens the text. Empty when the picture has no field.
std::string picture_text(std::string_view number_text, std::string_view picture);

}  // namespace travo
