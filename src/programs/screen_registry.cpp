#include "programs/screen_registry.h"

#include "forms/standard_keys.h"
#include "screens/ballistics/ballistics_screens.h"
#include "screens/calc/calculator.h"
#include "screens/capture/save_screen.h"
#include "screens/capture/showscreen.h"
#include "screens/help/show_help.h"
#include "screens/misc/misc_screens.h"
#include "screens/settings/colour_screens.h"
#include "screens/stats/stats_screens.h"
#include "shell/menu_tree.h"
#include "toolkit/settings.h"

namespace travo {

void register_travo_screens() {
  // F3 on the entry screens: the calculator in the Calculator colour of the moment.
  entry_hooks().calculator = [](int row, int col) { calculator(row, col, settings().calculator); };

  register_screen(ScreenId::BulletPath, bullet_path_screen);
  register_screen(ScreenId::ComparePaths, compare_paths_screen);
  register_screen(ScreenId::VelocityDrop, velocity_drop_screen);
  register_screen(ScreenId::CompareBullets, compare_bullets_screen);
  register_screen(ScreenId::BulletShape, bullet_shape_screen);
  register_screen(ScreenId::Energy, energy_screen);
  register_screen(ScreenId::Twist, twist_screen);
  register_screen(ScreenId::VelocityBarrelTemperature, velocity_barrel_temperature_screen);
  register_screen(ScreenId::ConvertCount, convert_count_screen);
  register_screen(ScreenId::LeadBalls, lead_ball_screen);
  register_screen(ScreenId::AtmosphericCorrection, atmospheric_correction_screen);
  register_screen(ScreenId::Showscreen, showscreen_browser);
  register_screen(ScreenId::Colours, colours_screen);
  register_screen(ScreenId::Border, border_screen);

  // F9 keeps the screen as it is in a screen file.
  entry_hooks().save_screen = save_screen;

  // F1 shows each entry screen's help page; the Overview entries show theirs.
  entry_hooks().show_help = show_help;
  const std::pair<ScreenId, HelpTopic> overviews[] = {
      {ScreenId::StatsOverview, HelpTopic::StatsOverview},     {ScreenId::MiscOverview, HelpTopic::MiscOverview},
      {ScreenId::BallsOverview, HelpTopic::BallsOverview},     {ScreenId::SettingsOverview, HelpTopic::SettingsOverview},
      {ScreenId::ScreensOverview, HelpTopic::ScreensOverview}, {ScreenId::ShellOverview, HelpTopic::ShellOverview},
  };
  for (const auto& [id, topic] : overviews) register_screen(id, [topic = topic] { show_help(topic); });
  register_screen(ScreenId::Functions, functions_screen);
  register_screen(ScreenId::CompareData, compare_data_screen);
  register_screen(ScreenId::CompareRawData, compare_raw_data_screen);
}

}  // namespace travo
