#pragma once
// A typed line with ordinary editing: characters, Backspace, Esc to start over, Enter to end.
#include <string>

namespace travo {

std::string read_line(int row, int col, int max_length, int attr);

}  // namespace travo
