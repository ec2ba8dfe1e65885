#pragma once
// What each menu entry does: the action its entry in the menu tree carries.
#include "shell/menu_tree.h"

namespace travo {

ActionEnd perform_menu_action(int menu, int item);

}  // namespace travo
