#pragma once
// A vertical pick list in a double-line box at the cursor position.
#include <string>
#include <vector>

namespace travo {

// The item "─" (196) is a separator. Returns the key that closed the list, Enter (13) with
// `choice` the highlighted item (1-based) or Esc (27); the screen under the list is given back.
int list_chooser(const std::vector<std::string>& items, int& choice);

struct ListColours {
  int frame;
  int items;
  int highlight;
};
// The list's own colours: not the settings, but the display kind and the "/B" switch.
ListColours list_colours(int display_kind, bool builtin_colours);

}  // namespace travo
