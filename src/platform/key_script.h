#pragma once
// The key-script notation of the headless console: plain characters type themselves, {Name}
// stands for one special key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/console.h"

namespace travo::platform {

// One step in four bytes: a script costs a few times its own length.
struct ScriptStep {
  enum class Kind : std::uint8_t { Key, AltKey, AltDown, AltUp, Wait };
  Kind kind = Kind::Key;
  std::int16_t stroke{};  // the KeyCode, for Key and AltKey
  friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

// The most a key script file may hold: millions of keys, far beyond any script's need.
inline constexpr std::size_t kKeyScriptFileLimit = std::size_t{16} << 20;

// What is wrong with a script: the first fault found.
struct KeyScriptError {
  enum class Kind {
    unknown_name,  // {Name} with a name that is no key; text is the name
    unclosed,      // a { without its }; text is the rest of the script from the {
    not_cp437,     // a character code page 437 lacks (or character 0); text is its UTF-8 bytes
    not_utf8,      // a byte that starts no well-formed UTF-8 character; text is that byte
  };
  Kind kind = Kind::unknown_name;
  std::string text;
  friend bool operator==(const KeyScriptError&, const KeyScriptError&) = default;
};

// The error as one line for the script's author, without the program name in front.
std::string describe(const KeyScriptError& error);

// The steps of a script, or its first fault.
std::variant<std::vector<ScriptStep>, KeyScriptError> parse_key_script(std::string_view script);

}  // namespace travo::platform
