#include "platform/key_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>

#include "codepage/cp437.h"
#include "codepage/text.h"
#include "platform/keys.h"

namespace travo::platform {
namespace {

ScriptStep key(KeyCode stroke) { return {ScriptStep::Kind::Key, static_cast<std::int16_t>(stroke)}; }
ScriptStep chr(int code) { return key(character_key(static_cast<std::uint8_t>(code))); }
ScriptStep ext(std::uint8_t scan_code) { return key(extended_key(scan_code)); }

const std::map<std::string, ScriptStep>& named_keys() {
  static const auto table = [] {
    std::map<std::string, ScriptStep> t = {
        {"enter", chr(13)},          {"esc", chr(27)},
        {"tab", chr(9)},             {"bksp", chr(8)},
        {"lbrace", chr('{')},        {"backtab", ext(scan::kBackTab)},
        {"up", ext(scan::kUp)},      {"down", ext(scan::kDown)},
        {"left", ext(scan::kLeft)},  {"right", ext(scan::kRight)},
        {"home", ext(scan::kHome)},  {"end", ext(scan::kEnd)},
        {"pgup", ext(scan::kPgUp)},  {"pgdn", ext(scan::kPgDn)},
        {"ins", ext(scan::kIns)},    {"del", ext(scan::kDel)},
        {"ctrl+left", ext(scan::kCtrlLeft)},  {"ctrl+right", ext(scan::kCtrlRight)},
        {"ctrl+home", ext(scan::kCtrlHome)},  {"ctrl+end", ext(scan::kCtrlEnd)},
        {"altdown", {ScriptStep::Kind::AltDown, {}}},
        {"altup", {ScriptStep::Kind::AltUp, {}}},
        {"wait", {ScriptStep::Kind::Wait, {}}},
    };
    for (int f = 1; f <= 10; ++f)
      t["f" + std::to_string(f)] = ext(static_cast<std::uint8_t>(scan::kF1 + f - 1));
    return t;
  }();
  return table;
}

std::optional<ScriptStep> named_step(std::string_view name) {
  const std::string key_name = lower_ascii(name);
  if (auto it = named_keys().find(key_name); it != named_keys().end()) return it->second;
  if (key_name.size() == 5 && key_name.starts_with("alt+")) {
    if (auto code = alt_scan_code(key_name[4]); code != 0 && std::isalnum(static_cast<unsigned char>(key_name[4])))
      return ScriptStep{ScriptStep::Kind::AltKey, static_cast<std::int16_t>(extended_key(code))};
    return std::nullopt;
  }
  if (key_name.starts_with("chr ")) {
    const std::string_view digits = std::string_view(key_name).substr(4);
    int code = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    if (error == std::errc() && end == digits.data() + digits.size() && code >= 1 && code <= 255)
      return chr(code);
  }
  return std::nullopt;
}

// The length of the UTF-8 sequence that starts the text, 0 when it is not a well-formed one.
std::size_t utf8_length(std::string_view text, char32_t& ch) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2
                          : (lead & 0xF8) == 0xF0 ? 3 : 4;
  if (extra == 4 || extra >= text.size()) return 0;
  ch = extra == 0 ? lead : static_cast<char32_t>(lead & (0x3F >> extra));
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return 0;
    ch = (ch << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are not characters.
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (ch < kSmallest[extra] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return 0;
  return extra + 1;
}

// The plain characters of the script are UTF-8 text; each becomes the cp437 key that types it.
std::optional<KeyScriptError> add_plain_text(std::string_view text, std::vector<ScriptStep>& steps) {
  while (!text.empty()) {
    char32_t ch = 0;
    const std::size_t length = utf8_length(text, ch);
    if (length == 0) return KeyScriptError{KeyScriptError::Kind::not_utf8, std::string(text.substr(0, 1))};
    // An ASCII control character (a tab, say) has its own code in code page 437 too.
    const auto code = (ch >= 1 && ch < 32) || ch == 127 ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(ch))
                                                         : codepage::unicode_to_cp437(ch);
    if (!code || *code == 0) return KeyScriptError{KeyScriptError::Kind::not_cp437, std::string(text.substr(0, length))};
    steps.push_back(chr(*code));
    text.remove_prefix(length);
  }
  return std::nullopt;
}

std::string hex_bytes(std::string_view text) {  // "C3 28"
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (!out.empty()) out += ' ';
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
  }
  return out;
}

// A piece of the script as it can stand in a one-line message: control characters escaped, and
// no more than enough to find the place.
std::string shown(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  constexpr std::size_t kShown = 20;
  std::string out;
  for (const char c : text.substr(0, kShown)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return text.size() > kShown ? out + "..." : out;
}

}  // namespace

std::string describe(const KeyScriptError& error) {
  switch (error.kind) {
    case KeyScriptError::Kind::unknown_name:
      return "unknown key name in the key script: {" + shown(error.text) + "}";
    case KeyScriptError::Kind::unclosed:
      return "a { without its } in the key script: " + shown(error.text);
    case KeyScriptError::Kind::not_cp437: {
      char32_t ch = 0;
      utf8_length(error.text, ch);
      char code_point[16];
      std::snprintf(code_point, sizeof code_point, "U+%04X", static_cast<unsigned>(ch));
      return "a character that code page 437 does not have in the key script: " +
             (ch >= 0xA0 && ch != 0x2028 && ch != 0x2029 ? error.text + " (" + code_point + ")" : std::string(code_point));
    }
    case KeyScriptError::Kind::not_utf8:
      return "a byte that is not UTF-8 text in the key script: " + hex_bytes(error.text);
  }
  return "error in the key script";
}

std::variant<std::vector<ScriptStep>, KeyScriptError> parse_key_script(std::string_view script) {
  std::vector<ScriptStep> steps;
  steps.reserve(script.size());  // each step takes at least one character: no copy while it grows
  std::size_t pos = 0;
  while (pos < script.size()) {
    const std::size_t brace = script.find('{', pos);
    std::string_view plain = script.substr(pos, brace == std::string_view::npos ? std::string_view::npos : brace - pos);
    std::string unwrapped;  // only a piece with line breaks in it is copied to drop them
    if (plain.find_first_of("\r\n") != std::string_view::npos) {
      unwrapped.assign(plain);
      std::erase_if(unwrapped, [](char c) { return c == '\n' || c == '\r'; });
      plain = unwrapped;
    }
    if (auto error = add_plain_text(plain, steps)) return *error;
    if (brace == std::string_view::npos) break;
    const std::size_t close = script.find('}', brace + 1);
    if (close == std::string_view::npos) return KeyScriptError{KeyScriptError::Kind::unclosed, std::string(script.substr(brace))};
    const std::string_view name = script.substr(brace + 1, close - brace - 1);
    auto step = named_step(name);
    if (!step) return KeyScriptError{KeyScriptError::Kind::unknown_name, std::string(name)};
    steps.push_back(*step);
    pos = close + 1;
  }
  return steps;
}

}  // namespace travo::platform
