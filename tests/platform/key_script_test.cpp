#include "platform/key_script.h"

#include <gtest/gtest.h>

namespace travo::platform {
namespace {

ScriptStep key(KeyStroke s) { return {ScriptStep::Kind::Key, s}; }

TEST(KeyScript, NotationTable) {
  struct Case {
    const char* script;
    std::vector<ScriptStep> steps;
  };
  const std::vector<Case> cases = {
      {"aB1", {key(KeyStroke::character('a')), key(KeyStroke::character('B')), key(KeyStroke::character('1'))}},
      {"{Enter}{esc}{TAB}{Bksp}",
       {key(KeyStroke::character(13)), key(KeyStroke::character(27)), key(KeyStroke::character(9)),
        key(KeyStroke::character(8))}},
      {"{F1}{f10}{BackTab}", {key(KeyStroke::extended(59)), key(KeyStroke::extended(68)), key(KeyStroke::extended(15))}},
      {"{Up}{Down}{Left}{Right}{Home}{End}{PgUp}{PgDn}{Ins}{Del}",
       {key(KeyStroke::extended(72)), key(KeyStroke::extended(80)), key(KeyStroke::extended(75)),
        key(KeyStroke::extended(77)), key(KeyStroke::extended(71)), key(KeyStroke::extended(79)),
        key(KeyStroke::extended(73)), key(KeyStroke::extended(81)), key(KeyStroke::extended(82)),
        key(KeyStroke::extended(83))}},
      {"{Ctrl+Left}{Ctrl+Right}{Ctrl+Home}{Ctrl+End}",
       {key(KeyStroke::extended(115)), key(KeyStroke::extended(116)), key(KeyStroke::extended(119)),
        key(KeyStroke::extended(117))}},
      {"{Alt+T}{alt+c}{Alt+1}{Alt+0}",
       {{ScriptStep::Kind::AltKey, KeyStroke::extended(20)}, {ScriptStep::Kind::AltKey, KeyStroke::extended(46)},
        {ScriptStep::Kind::AltKey, KeyStroke::extended(120)}, {ScriptStep::Kind::AltKey, KeyStroke::extended(129)}}},
      {"{AltDown}{AltUp}{Wait}",
       {{ScriptStep::Kind::AltDown, {}}, {ScriptStep::Kind::AltUp, {}}, {ScriptStep::Kind::Wait, {}}}},
      {"{Chr 176}{chr 1}{LBrace}",
       {key(KeyStroke::character(176)), key(KeyStroke::character(1)), key(KeyStroke::character('{'))}},
      {"a\nb\r\nc", {key(KeyStroke::character('a')), key(KeyStroke::character('b')), key(KeyStroke::character('c'))}},
      {"°", {key(KeyStroke::character(248))}},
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
