#pragma once
// Scan codes of the extended keys, and the keyboard map that ties Alt+letter to its scan code.
#include <cstdint>
#include <optional>
#include <string_view>

namespace travo::platform::scan {
inline constexpr std::uint8_t kBackTab = 15;
inline constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kIns = 82;
inline constexpr std::uint8_t kDel = 83;
inline constexpr std::uint8_t kCtrlLeft = 115;
inline constexpr std::uint8_t kCtrlRight = 116;
inline constexpr std::uint8_t kCtrlEnd = 117;
inline constexpr std::uint8_t kCtrlHome = 119;
}  // namespace travo::platform::scan

namespace travo::platform {

// Position k (from 1) of a key in this map is its scan code; digits give Alt codes k + 119.
inline constexpr std::string_view kKeyMap = "1234567890     QWERTYUIOP    ASDFGHJKL     ZXCVBNM";

// The scan code that Alt with this letter or digit gives, or 0 when the key map lacks it.
constexpr std::uint8_t alt_scan_code(char key) {
  if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  if (key == ' ') return 0;
  const auto pos = kKeyMap.find(key);
  if (pos == std::string_view::npos) return 0;
  const auto code = static_cast<int>(pos) + 1;
  return static_cast<std::uint8_t>(key >= '0' && key <= '9' ? code + 119 : code);
}

// The letter or digit of an Alt scan code, if it is one.
constexpr std::optional<char> alt_key_letter(std::uint8_t scan_code) {
  int pos = scan_code >= 120 && scan_code <= 129 ? scan_code - 120 : scan_code - 1;
  if (pos < 0 || pos >= static_cast<int>(kKeyMap.size()) || kKeyMap[static_cast<std::size_t>(pos)] == ' ')
    return std::nullopt;
  return kKeyMap[static_cast<std::size_t>(pos)];
}

}  // namespace travo::platform
