#include "platform/key_script.h"

#include <gtest/gtest.h>

#include "codepage/cp437.h"

namespace travo::platform {
namespace {

ScriptStep key(KeyCode s) { return {ScriptStep::Kind::Key, static_cast<std::int16_t>(s)}; }

TEST(KeyScript, NotationTable) {
  struct Case {
    const char* script;
    std::vector<ScriptStep> steps;
  };
  const std::vector<Case> cases = {
      {"aB1", {key(character_key('a')), key(character_key('B')), key(character_key('1'))}},
      {"{Enter}{esc}{TAB}{Bksp}",
       {key(character_key(13)), key(character_key(27)), key(character_key(9)),
        key(character_key(8))}},
      {"{F1}{f10}{BackTab}", {key(extended_key(59)), key(extended_key(68)), key(extended_key(15))}},
      {"{Up}{Down}{Left}{Right}{Home}{End}{PgUp}{PgDn}{Ins}{Del}",
       {key(extended_key(72)), key(extended_key(80)), key(extended_key(75)),
        key(extended_key(77)), key(extended_key(71)), key(extended_key(79)),
        key(extended_key(73)), key(extended_key(81)), key(extended_key(82)),
        key(extended_key(83))}},
      {"{Ctrl+Left}{Ctrl+Right}{Ctrl+Home}{Ctrl+End}",
       {key(extended_key(115)), key(extended_key(116)), key(extended_key(119)),
        key(extended_key(117))}},
      {"{Alt+T}{alt+c}{Alt+1}{Alt+0}",
       {{ScriptStep::Kind::AltKey, extended_key(20)}, {ScriptStep::Kind::AltKey, extended_key(46)},
        {ScriptStep::Kind::AltKey, extended_key(120)}, {ScriptStep::Kind::AltKey, extended_key(129)}}},
      {"{AltDown}{AltUp}{Wait}",
       {{ScriptStep::Kind::AltDown, {}}, {ScriptStep::Kind::AltUp, {}}, {ScriptStep::Kind::Wait, {}}}},
      {"{Chr 176}{chr 1}{LBrace}",
       {key(character_key(176)), key(character_key(1)), key(character_key('{'))}},
      {"a\nb\r\nc", {key(character_key('a')), key(character_key('b')), key(character_key('c'))}},
      {"°", {key(character_key(248))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto parsed = parse_key_script(c.script);
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptStep>>(parsed));
    EXPECT_EQ(std::get<std::vector<ScriptStep>>(parsed), c.steps);
  }
}

TEST(KeyScript, UnknownNamesAreErrors) {
  for (const char* script : {"{Bogus}", "ab{F11}", "{Alt+-}", "{Chr 0}", "{Chr 256}"}) {
    SCOPED_TRACE(script);
    auto parsed = parse_key_script(script);
    ASSERT_TRUE(std::holds_alternative<KeyScriptError>(parsed));
    EXPECT_EQ(std::get<KeyScriptError>(parsed).kind, KeyScriptError::Kind::unknown_name);
  }
  EXPECT_EQ(std::get<KeyScriptError>(parse_key_script("x{Bogus}")).text, "Bogus");
}

// Each fault is found, named as what it is, and shown as the author wrote it.
TEST(KeyScript, FaultsAreReportedAsWhatTheyAre) {
  using Kind = KeyScriptError::Kind;
  struct Case {
    std::string script;
    KeyScriptError error;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"{Enter", {Kind::unclosed, "{Enter"}, "a { without its } in the key script: {Enter"},
      {"ab{Alt+T", {Kind::unclosed, "{Alt+T"}, "a { without its } in the key script: {Alt+T"},
      {"{" + std::string(30, 'x'), {Kind::unclosed, "{" + std::string(30, 'x')},
       "a { without its } in the key script: {" + std::string(19, 'x') + "..."},
      {"a€b", {Kind::not_cp437, "€"},
       "a character that code page 437 does not have in the key script: € (U+20AC)"},
      {"😀", {Kind::not_cp437, "😀"},
       "a character that code page 437 does not have in the key script: 😀 (U+1F600)"},
      {std::string("x\0y", 3), {Kind::not_cp437, std::string(1, '\0')},
       "a character that code page 437 does not have in the key script: U+0000"},
      // Found by fuzzing: a message must stay one line, and short.
      {"{Ent\nr}", {Kind::unknown_name, "Ent\nr"}, "unknown key name in the key script: {Ent\\nr}"},
      {"{E5ab\n{Chr", {Kind::unclosed, "{E5ab\n{Chr"}, "a { without its } in the key script: {E5ab\\n{Chr"},
      {"{" + std::string(30, 'y') + "}", {Kind::unknown_name, std::string(30, 'y')},
       "unknown key name in the key script: {" + std::string(20, 'y') + "...}"},
      {"\xFF", {Kind::not_utf8, "\xFF"}, "a byte that is not UTF-8 text in the key script: FF"},
      {"\xC3", {Kind::not_utf8, "\xC3"}, "a byte that is not UTF-8 text in the key script: C3"},
      {"\xC0\xB0", {Kind::not_utf8, "\xC0"}, "a byte that is not UTF-8 text in the key script: C0"},  // overlong
      {"\xED\xA0\x80", {Kind::not_utf8, "\xED"}, "a byte that is not UTF-8 text in the key script: ED"},  // surrogate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto parsed = parse_key_script(c.script);
    ASSERT_TRUE(std::holds_alternative<KeyScriptError>(parsed));
    EXPECT_EQ(std::get<KeyScriptError>(parsed), c.error);
    EXPECT_EQ(describe(std::get<KeyScriptError>(parsed)), c.message);
  }
}

TEST(KeyScript, EveryCodePageCharacterStillTypesItself) {
  // The characters of code page 437 as UTF-8 (what a dump shows), and the ASCII control
  // characters typed as themselves, all read back as their codes.
  std::string script;
  std::vector<ScriptStep> expected;
  for (int code = 1; code <= 255; ++code) {
    if (code == '{' || code == '\n' || code == '\r') continue;
    codepage::append_utf8(script, codepage::cp437_to_unicode(static_cast<std::uint8_t>(code)));
    expected.push_back(key(character_key(static_cast<std::uint8_t>(code))));
  }
  for (int code : {9, 27, 127}) {
    script += static_cast<char>(code);
    expected.push_back(key(character_key(static_cast<std::uint8_t>(code))));
  }
  auto parsed = parse_key_script(script);
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptStep>>(parsed));
  EXPECT_EQ(std::get<std::vector<ScriptStep>>(parsed), expected);
}

}  // namespace
}  // namespace travo::platform
