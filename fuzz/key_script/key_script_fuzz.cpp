// The headless console's key script: any text is either steps or one fault, and steps written
// back in the notation read as the same steps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/key_script.h"
#include "platform/keys.h"

namespace {

using travo::platform::KeyScriptError;
using travo::platform::ScriptStep;

// Every extended key a name stands for, found by reading the names themselves.
const std::map<travo::platform::KeyCode, std::string>& names_of_extended_keys() {
  static const auto table = [] {
    std::map<travo::platform::KeyCode, std::string> names;
    for (const char* name : {"BackTab", "Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn", "Ins", "Del",
                             "Ctrl+Left", "Ctrl+Right", "Ctrl+Home", "Ctrl+End", "F1", "F2", "F3", "F4", "F5", "F6",
                             "F7", "F8", "F9", "F10"}) {
      const std::string script = std::string("{") + name + "}";
      const auto parsed = travo::platform::parse_key_script(script);
      names[std::get<std::vector<ScriptStep>>(parsed).at(0).stroke] = script;
    }
    return names;
  }();
  return table;
}

std::string written(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Kind::Key:
      if (step.stroke > 0) return "{Chr " + std::to_string(step.stroke) + "}";
      return names_of_extended_keys().at(step.stroke);
    case ScriptStep::Kind::AltKey: {
      const auto letter = travo::platform::alt_key_letter(static_cast<std::uint8_t>(-step.stroke));
      if (!letter) std::abort();  // an Alt key that no letter or digit gives
      return std::string("{Alt+") + *letter + "}";
    }
    case ScriptStep::Kind::AltDown:
      return "{AltDown}";
    case ScriptStep::Kind::AltUp:
      return "{AltUp}";
    case ScriptStep::Kind::Wait:
      return "{Wait}";
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  const auto parsed = travo::platform::parse_key_script(script);
  if (const auto* error = std::get_if<KeyScriptError>(&parsed)) {
    if (describe(*error).empty() || describe(*error).find('\n') != std::string::npos) std::abort();
    return 0;
  }
  const auto& steps = std::get<std::vector<ScriptStep>>(parsed);
  std::string again;
  for (const ScriptStep& step : steps) {
    if (step.kind == ScriptStep::Kind::Key && (step.stroke == 0 || step.stroke > 255)) std::abort();
    again += written(step);
  }
  const auto reread = travo::platform::parse_key_script(again);
  if (!std::holds_alternative<std::vector<ScriptStep>>(reread)) std::abort();
  if (std::get<std::vector<ScriptStep>>(reread) != steps) std::abort();
  return 0;
}
