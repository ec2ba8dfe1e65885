// Every entry of the menu tree does something in TRAVO: each screen entry has its screen.
#include "programs/screen_registry.h"

#include <gtest/gtest.h>

#include "shell/menu_tree.h"
#include "toolkit/context.h"

namespace travo {
namespace {

TEST(ScreenRegistry, EveryMenuEntryThatOpensAScreenHasOne) {
  reset_context();
  register_travo_screens();
  int screens = 0;
  for (const MenuDefinition& menu : menu_tree()) {
    for (const MenuEntry& entry : menu.entries) {
      SCOPED_TRACE(std::string(menu.title) + " / " + std::string(entry.text));
      if (entry.text == "-") {
        EXPECT_EQ(entry.action.kind, MenuAction::Kind::None);
        continue;
      }
      ASSERT_NE(entry.action.kind, MenuAction::Kind::None);
      if (entry.action.kind == MenuAction::Kind::Screen) {
        ++screens;
        EXPECT_TRUE(screen_registered(entry.action.screen));
      } else {
        EXPECT_NE(entry.action.shell, nullptr);
      }
    }
  }
  EXPECT_EQ(screens, 23);
}

}  // namespace
}  // namespace travo
