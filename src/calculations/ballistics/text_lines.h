#pragma once
// The lines of a text file a user gave, for the readers of such files: ended by LF, CR LF or a
// lone CR, a UTF-8 byte order mark at the start left out, and the blanks (spaces and tabs) at
// either end of a line trimmed off.
#include <cstddef>
#include <string>
#include <string_view>

namespace travo::calculations {

class TextLines {
 public:
  explicit TextLines(std::string_view text);

  // The next line (trimmed) and its number from 1; false after the last.
  bool next(std::string_view& line, int& number);

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int number_ = 0;
};

// How many lines the text holds, as TextLines gives them.
int line_count(std::string_view text);

bool is_blank(char c);
std::string_view trimmed(std::string_view text);

// A piece of a line for a message, in single quotes: printable ASCII (other bytes as '?'), and
// cut short after 40 characters.
std::string quoted_excerpt(std::string_view text);

}  // namespace travo::calculations
