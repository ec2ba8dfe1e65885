#pragma once
// The menu bar on row 1 with its nine titles and the pull-down list under each.
#include <array>
#include <string>

#include "shell/menu_tree.h"
#include "toolkit/keyboard.h"

namespace travo {

inline constexpr int kMenuItems = 17;

struct MenuTables {
  // Item 0 of each menu is its title; entries follow up to the first empty text; "-" separates.
  // (no "{}" here: clang 14 crashes on value-initialising nested arrays of strings)
  std::array<std::array<std::string, kMenuItems>, kMenuCount> text;
  // High byte: 0-based position of the hot letter. Low byte: inactive when non-zero (entries),
  // extra blank columns in front (titles).
  std::array<std::array<int, kMenuItems>, kMenuCount> flags{};
  std::array<int, kMenuCount> hot_key{};  // the Alt scan code of each title's hot letter
  std::array<int, kMenuCount> column{};   // where each title begins in the bar
  std::string bar_line;
};

// Menu numbers and the entries the main loop acts on.
enum Menu { kPathMenu, kCoeffMenu, kStatsMenu, kMiscMenu, kBallsMenu, kSettingsMenu, kScreensMenu, kShellMenu, kQuitMenu };

// The tables afresh; "Border" is active only on display kind 3.
MenuTables build_menu_tables(int display_kind);

int entry_count(const MenuTables& tables, int menu);
int hot_position(const MenuTables& tables, int menu, int item);
bool entry_active(const MenuTables& tables, int menu, int item);

void draw_menu_bar(MenuTables& tables);

// One pass of the idle or active bar: the key just read (possibly empty; it may be consumed or
// turned into Esc). Returns the menu chosen, or -1.
int menu_bar_key(KeyCode& key, MenuTables& tables);

// Alt pressed and released alone: what F10 stands for on terminals that cannot report it.
void menu_alt_tap(KeyCode& key, MenuTables& tables);

// Opens the pull-down of `menu` on `item`; returns the chosen entry (menu may have changed with
// Left and Right), or 0 when left with Esc.
int pull_down(MenuTables& tables, int& menu, int item);

// The menu state that lives for the whole run.
struct MenuState {
  bool bar_active = false;
  bool alt_seen = false;
  bool alt_cancelled = false;
  bool alt_from_pick = false;
  bool description_shown_once = false;
  int bar_current = 9;
  int last_menu = 0;
  int last_item = 0;
};
MenuState& menu_state();

// The description of a title as row 25 shows it while the bar is active.
std::string menu_description(int menu);

}  // namespace travo
