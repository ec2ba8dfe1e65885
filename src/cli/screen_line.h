#pragma once
// One row of a screen inside its frame (columns 2 to 79), written at the screen's columns, so
// that the text format shows the figures where the screen shows them.
#include <string>
#include <string_view>

namespace travo::cli {

class ScreenLine {
 public:
  // Writes the code page 437 text from the screen column col on; a text running past column 79
  // lengthens the line.
  ScreenLine& put(std::string_view text, int col);
  // A value through its picture written at col as the screen writes it: a number wider than
  // its field runs on to the left.
  ScreenLine& put_number(double value, std::string_view picture, int col);
  // A text that a picture of width cells at col produced (see put_number).
  ScreenLine& put_shown(std::string_view text, int width, int col);
  // The line as UTF-8, trailing blanks removed.
  std::string text() const;

 private:
  std::string cells_ = std::string(78, ' ');
};

}  // namespace travo::cli
