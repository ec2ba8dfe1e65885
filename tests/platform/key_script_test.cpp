#include "platform/key_script.h"

#include <gtest/gtest.h>

namespace travo::platform {
namespace {

ScriptStep key(KeyCode s) { return {ScriptStep::Kind::Key, s}; }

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
  for (const char* script : {"{Bogus}", "ab{F11}", "{Alt+-}", "{Chr 0}", "{Chr 256}", "{Enter"}) {
    SCOPED_TRACE(script);
    EXPECT_TRUE(std::holds_alternative<UnknownKeyName>(parse_key_script(script)));
  }
  EXPECT_EQ(std::get<UnknownKeyName>(parse_key_script("x{Bogus}")).name, "Bogus");
}

}  // namespace
}  // namespace travo::platform
