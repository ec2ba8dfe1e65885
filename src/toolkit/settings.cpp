#include "toolkit/settings.h"

#include "toolkit/context.h"

namespace travo {

void use_builtin_colours(Settings& s) {
  const Settings defaults{};
  s.screen = defaults.screen;
  s.border = defaults.border;
  s.help_screen = defaults.help_screen;
  s.calculator = defaults.calculator;
  s.menu = defaults.menu;
  s.menu_hot = defaults.menu_hot;
  s.menu_highlight = defaults.menu_highlight;
  s.highlight_hot = defaults.highlight_hot;
  s.inactive = defaults.inactive;
  s.shadow = defaults.shadow;
  s.message_box = defaults.message_box;
  s.message_shadow = defaults.message_shadow;
  s.bottom_line = defaults.bottom_line;
}

Settings& settings() { return context().settings; }

}  // namespace travo
