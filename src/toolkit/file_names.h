#pragma once
// The rule a file name must follow before the program uses it.
#include <string_view>

namespace travo {

bool valid_file_name(std::string_view name);

}  // namespace travo
