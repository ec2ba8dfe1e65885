#pragma once
// Shows a help page until Esc is pressed.
#include "toolkit/help_topic.h"

namespace travo {

// A context page gives the screen under it back exactly as it was, cells and cursor; an overview
// page leaves the screen for the menu to redraw.
void show_help(HelpTopic topic);

}  // namespace travo
