#include "forms/frame.h"

#include "codepage/cp437_literal.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {

void draw_standard_frame() {
  clear_screen();
  draw_box(1, 1, 24, 80, kSingleBox, settings().screen);
  print_at("┤ <Esc = Main Menu> ├"_cp, 1, 30, kKeepAttr);
  fill_area(2, 2, 23, 79, settings().screen, 176);
}

void draw_key_line(std::string_view line) { print_at(line, 25, 1, settings().bottom_line); }

std::string_view common_key_line() {
  return " F1 = Help         F3 = Calculator         F9 = Save Screen         F10 = Redo  ";
}

std::string shade(int n) { return repeat(176, n); }

std::string divider(std::string_view left, int count, std::string_view right, unsigned char line_char) {
  std::string line(left);
  line += repeat(line_char, count);
  line += right;
  return line;
}

}  // namespace travo
