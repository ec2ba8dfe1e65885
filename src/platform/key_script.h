#pragma once
// The key-script notation of the headless console: plain characters type themselves, {Name}
// stands for one special key.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/console.h"

namespace travo::platform {

struct ScriptStep {
  enum class Kind { Key, AltKey, AltDown, AltUp, Wait };
  Kind kind = Kind::Key;
  KeyCode stroke{};  // for Key and AltKey
  friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

struct UnknownKeyName {
  std::string name;
};

// The steps of a script, or the first name that is not a key.
std::variant<std::vector<ScriptStep>, UnknownKeyName> parse_key_script(std::string_view script);

}  // namespace travo::platform
