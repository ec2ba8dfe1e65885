#pragma once
// One row of a screen inside its frame (columns 2 to 79), written at the screen's columns, so
// that the text format shows the figures where the screen shows them.
#include <string>
#include <string_view>

#include "calculations/shown.h"

namespace travo::cli {

class ScreenLine {
 public:
  // Writes the code page 437 text from the screen column col on; a text running past column 79
  // lengthens the line.
  ScreenLine& put(std::string_view text, int col);
  // A text placed as the screen places it; what stands left of the frame is cut off.
  ScreenLine& put_piece(const calculations::Piece& piece);
  // The line as UTF-8, trailing blanks removed.
  std::string text() const;

 private:
  std::string cells_ = std::string(78, ' ');
};

}  // namespace travo::cli
