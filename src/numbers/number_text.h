#pragma once
// Numbers travel as text: typed into windows, read with text_to_number, and shown by writing
// their number text through a picture such as " #.### " straight into the screen.
#include <optional>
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

// A number text written through a picture, in its pieces: the literals before and after the
// field, where the field ends (counted from the picture's start) and the field's cells, which are
// wider than the field when the number does not fit. None when the picture has no field.
struct PicturePieces {
  std::string_view before;
  std::string_view after;
  int field_end = 0;
  std::string cells;
};
std::optional<PicturePieces> picture_pieces(std::string_view number_text, std::string_view picture);

// The text a picture gives a number text; a number wider than the field runs on to the
// left over the prefix and then lengthens the text. Empty when the picture has no field.
std::string picture_text(std::string_view number_text, std::string_view picture);
// The same text from the pieces the picture gave.
std::string picture_text(const PicturePieces& pieces);

}  // namespace travo
