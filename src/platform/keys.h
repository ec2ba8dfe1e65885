#pragma once
// Keystrokes: the one key type of the whole program, the codes of the keys it uses, and the
// keyboard map that ties Alt+letter to its scan code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace travo::platform {

// One keystroke: the character code 1-255 of an ordinary key, or the negated scan code of an
// extended key (F1 is -59); 0 is no key.
using KeyCode = int;
inline constexpr KeyCode kNoKey = 0;

constexpr KeyCode character_key(std::uint8_t code) { return code; }
constexpr KeyCode extended_key(std::uint8_t scan_code) { return -static_cast<int>(scan_code); }
constexpr bool is_extended(KeyCode key) { return key < 0; }
constexpr std::uint8_t scan_code_of(KeyCode key) { return static_cast<std::uint8_t>(-key); }

}  // namespace travo::platform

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

namespace travo::key {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;
inline constexpr int kBackTab = -platform::scan::kBackTab;
inline constexpr int kF1 = -59;
inline constexpr int kF2 = -60;
inline constexpr int kF3 = -61;
inline constexpr int kF4 = -62;
inline constexpr int kF5 = -63;
inline constexpr int kF6 = -64;
inline constexpr int kF7 = -65;
inline constexpr int kF8 = -66;
inline constexpr int kF9 = -67;
inline constexpr int kF10 = -68;
inline constexpr int kHome = -platform::scan::kHome;
inline constexpr int kUp = -platform::scan::kUp;
inline constexpr int kPgUp = -platform::scan::kPgUp;
inline constexpr int kLeft = -platform::scan::kLeft;
inline constexpr int kRight = -platform::scan::kRight;
inline constexpr int kEnd = -platform::scan::kEnd;
inline constexpr int kDown = -platform::scan::kDown;
inline constexpr int kPgDn = -platform::scan::kPgDn;
inline constexpr int kIns = -platform::scan::kIns;
inline constexpr int kDel = -platform::scan::kDel;
inline constexpr int kCtrlLeft = -platform::scan::kCtrlLeft;
inline constexpr int kCtrlRight = -platform::scan::kCtrlRight;
inline constexpr int kCtrlEnd = -platform::scan::kCtrlEnd;
inline constexpr int kCtrlHome = -platform::scan::kCtrlHome;
inline constexpr int kAltC = -46;
inline constexpr int kAltR = -19;
}  // namespace travo::key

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

// The key text of the keyboard's non-waiting read: empty for no key, one character for an
// ordinary key, character 0 and the scan code for an extended key.
inline std::string key_text(KeyCode key) {
  if (key == kNoKey) return {};
  if (is_extended(key)) return std::string{'\0', static_cast<char>(scan_code_of(key))};
  return std::string(1, static_cast<char>(key));
}

// The letter or digit of an Alt scan code, if it is one.
constexpr std::optional<char> alt_key_letter(std::uint8_t scan_code) {
  int pos = scan_code >= 120 && scan_code <= 129 ? scan_code - 120 : scan_code - 1;
  if (pos < 0 || pos >= static_cast<int>(kKeyMap.size()) || kKeyMap[static_cast<std::size_t>(pos)] == ' ')
    return std::nullopt;
  return kKeyMap[static_cast<std::size_t>(pos)];
}

}  // namespace travo::platform
