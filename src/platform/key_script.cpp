#include "platform/key_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace travo::platform {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

ScriptStep key(KeyCode stroke) { return {ScriptStep::Kind::Key, stroke}; }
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
  const std::string key_name = lower(name);
  if (auto it = named_keys().find(key_name); it != named_keys().end()) return it->second;
  if (key_name.size() == 5 && key_name.starts_with("alt+")) {
    if (auto code = alt_scan_code(key_name[4]); code != 0 && std::isalnum(static_cast<unsigned char>(key_name[4])))
      return ScriptStep{ScriptStep::Kind::AltKey, extended_key(code)};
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

// The plain characters of the script are UTF-8 text; each becomes the cp437 key that types it.
void add_plain_text(std::string_view text, std::vector<ScriptStep>& steps) {
  for (unsigned char c : utf8_to_cp437(std::string(text))) steps.push_back(chr(c));
}

}  // namespace

std::variant<std::vector<ScriptStep>, UnknownKeyName> parse_key_script(std::string_view script) {
  std::vector<ScriptStep> steps;
  std::size_t pos = 0;
  while (pos < script.size()) {
    const std::size_t brace = script.find('{', pos);
    std::string plain(script.substr(pos, brace == std::string_view::npos ? std::string_view::npos : brace - pos));
    std::erase_if(plain, [](char c) { return c == '\n' || c == '\r'; });
    add_plain_text(plain, steps);
    if (brace == std::string_view::npos) break;
    const std::size_t close = script.find('}', brace + 1);
    if (close == std::string_view::npos) return UnknownKeyName{std::string(script.substr(brace))};
    const std::string_view name = script.substr(brace + 1, close - brace - 1);
    auto step = named_step(name);
    if (!step) return UnknownKeyName{std::string(name)};
    steps.push_back(*step);
    pos = close + 1;
  }
  return steps;
}

}  // namespace travo::platform
