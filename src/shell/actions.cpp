#include "shell/actions.h"

#include "screens/stats/stats_screens.h"
#include "shell/lifecycle.h"
#include "shell/menu.h"
#include "shell/numbers.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "shell/settings_store.h"
#include "toolkit/line_input.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

void set_unit_system(int metric, int mixed, int usa) {
  settings().metric = static_cast<std::int16_t>(metric);
  settings().mixed = static_cast<std::int16_t>(mixed);
  settings().usa = static_cast<std::int16_t>(usa);
}

void error_level_prompt() {
  for (;;) {
    show_cursor(false);
    locate(5);
    message_box(" Enter an Error Level between 0 and 255 ", 14, settings().message_box, settings().message_shadow);
    const std::string line = read_line(8, 43, 5, settings().message_box);
    message_box("", 0, 0, 0);
    // The number at the start of the line; an empty or non-numeric line reads as 0.
    const double value = travo::floor(text_to_number(line));
    if (value >= 0 && value <= 255) {
      settings().error_level = static_cast<std::int16_t>(value);
      return;
    }
  }
}

ActionEnd settings_action(int item) {
  switch (item) {
    case 1: set_unit_system(0, 1, 0); break;
    case 2: set_unit_system(1, 0, 0); break;
    case 3: set_unit_system(0, 0, 1); break;
    case 10: error_level_prompt(); break;
    case 12: save_settings(); break;
    default: break;  // screens still to come
  }
  return ActionEnd::SamePullDown;
}

ActionEnd run_screen(void (*screen)()) {
  screen();
  return ActionEnd::SamePullDown;
}

}  // namespace

ActionEnd perform_menu_action(int menu, int item) {
  switch (menu) {
    case kPathMenu:
      if (item == 1) return run_screen(bullet_path_screen);
      if (item == 2) return run_screen(compare_paths_screen);
      break;
    case kCoeffMenu:
      if (item == 1) return run_screen(velocity_drop_screen);
      if (item == 2) return run_screen(compare_bullets_screen);
      if (item == 3) return run_screen(bullet_shape_screen);
      break;
    case kStatsMenu:
      if (item == 1) return run_screen(functions_screen);
      if (item == 2) return run_screen(compare_data_screen);
      if (item == 3) return run_screen(compare_raw_data_screen);
      break;
    case kSettingsMenu:
      return settings_action(item);
    case kShellMenu:
      if (item == 1) {
        dos_shell();
        return ActionEnd::MainScreen;
      }
      break;
    case kQuitMenu:
      if (item == 2) quit_program();
      return ActionEnd::MainScreen;
    default:
      break;
  }
  return ActionEnd::SamePullDown;
}

}  // namespace travo
