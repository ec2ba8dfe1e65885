#pragma once
// What each menu entry does.

namespace travo {

enum class ActionEnd {
  SamePullDown,  // back to the same pull-down on the same entry
  MainScreen,    // back to the full main screen with no pull-down open
};

ActionEnd perform_menu_action(int menu, int item);

}  // namespace travo
