#include "toolkit/line_input.h"

#include "toolkit/keyboard.h"
#include "toolkit/screen.h"

namespace travo {

std::string read_line(int row, int col, int max_length, int attr) {
  std::string line;
  show_cursor(true);
  for (;;) {
    locate(row, col + static_cast<int>(line.size()));
    const int code = wait_key();
    if (code == key::kEnter) break;
    if (code == key::kBackspace && !line.empty()) {
      line.pop_back();
      print_at(" ", row, col + static_cast<int>(line.size()), attr);
    } else if (code == key::kEsc) {
      print_at(repeat(' ', static_cast<int>(line.size())), row, col, attr);
      line.clear();
    } else if (code >= 32 && code <= 255 && static_cast<int>(line.size()) < max_length) {
      print_at(std::string(1, static_cast<char>(code)), row, col + static_cast<int>(line.size()), attr);
      line += static_cast<char>(code);
    }
  }
  show_cursor(false);
  return line;
}

}  // namespace travo
