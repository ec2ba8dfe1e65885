#pragma once
// Text helpers of the file services.
#include <cstddef>
#include <string>
#include <string_view>

namespace travo {

std::string trim_text(std::string_view text);
std::string left_text(std::string_view text, std::size_t n);
// The text with A-Z made a-z: names typed in either case (commands, keys, programs).
std::string lower_ascii(std::string_view text);

}  // namespace travo
