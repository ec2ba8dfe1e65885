/*
 * Splits a text into trimmed, numbered lines without copying it: the lines are views, so the text
 * must outlive them.
 */
#include "calculations/ballistics/text_lines.h"

namespace travo::calculations {

int line_count(std::string_view text) {
  TextLines lines(text);
  std::string_view line;
  int number = 0;
  // The body is empty because next does the counting; an empty text leaves the number at 0.
  while (lines.next(line, number)) {
  }
  return number;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string quoted_excerpt(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::string out(text.substr(0, kLongest));
  for (char& c : out) {
    // Each byte of a longer UTF-8 sequence becomes a '?', so the cut at 40 bytes cannot leave half
    // a character.
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  }
  return "'" + out + (text.size() > kLongest ? "...'" : "'");
}

TextLines::TextLines(std::string_view text) : text_(text) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
}

bool TextLines::next(std::string_view& line, int& number) {
  if (at_ >= text_.size()) return false;
  std::size_t end = at_;
  while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
  line = trimmed(text_.substr(at_, end - at_));
  number = ++number_;
  // CR LF is stepped over as one ending; otherwise "a\r\nb" would count as three lines.
  if (end < text_.size() && text_[end] == '\r' && end + 1 < text_.size() &&
      text_[end + 1] == '\n') {
    ++end;
  }
  // This may go one past the size, hence the >= above. A final line break adds no empty line:
  // "a\n" is one line.
  at_ = end + 1;
  return true;
}

}  // namespace travo::calculations
