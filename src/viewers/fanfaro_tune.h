#pragma once
// FANFARO's march, as music macro texts for the viewers' player: the tempo and length first,
// then the note strings, then the end marker "leave".
#include <array>
#include <string_view>

namespace travo {

inline constexpr std::string_view kTuneEnd = "leave";

const std::array<std::string_view, 101>& fanfaro_tune();

}  // namespace travo
