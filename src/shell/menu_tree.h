#pragma once
// The menu tree: nine titles, their entries with hot letters, and what each entry does. An entry
// carries its action, so reordering or adding entries cannot run another entry's action.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace travo {

enum class ActionEnd {
  SamePullDown,  // back to the same pull-down on the same entry
  MainScreen,    // back to the full main screen with no pull-down open
};

// The screens and pages that menu entries open. The program that links them registers each one
// (register_screen); the shell only names them.
enum class ScreenId {
  BulletPath, ComparePaths,
  VelocityDrop, CompareBullets, BulletShape,
  Functions, CompareData, CompareRawData, StatsOverview,
  Energy, Twist, VelocityBarrelTemperature, ConvertCount, MiscOverview,
  LeadBalls, BallsOverview,
  AtmosphericCorrection, Colours, Border, SettingsOverview,
  Showscreen, ScreensOverview,
  ShellOverview,
};

void register_screen(ScreenId id, std::function<void()> run);
// Runs the screen registered for id; nothing when none is.
void run_screen(ScreenId id);
bool screen_registered(ScreenId id);

// What choosing an entry does: open a screen, or one of the shell's own actions.
struct MenuAction {
  enum class Kind { None, Screen, Shell };
  Kind kind = Kind::None;
  ScreenId screen = ScreenId::BulletPath;
  ActionEnd (*shell)() = nullptr;

  static MenuAction opens(ScreenId id) { return {Kind::Screen, id, nullptr}; }
  static MenuAction does(ActionEnd (*action)()) { return {Kind::Shell, ScreenId::BulletPath, action}; }
};

struct MenuEntry {
  std::string_view text;
  char hot = 0;  // the hot letter; 0: the first letter
  MenuAction action;
};

struct MenuDefinition {
  std::string_view title;
  char title_hot;
  std::vector<MenuEntry> entries;
};

inline constexpr int kMenuCount = 9;
const std::array<MenuDefinition, kMenuCount>& menu_tree();

}  // namespace travo
