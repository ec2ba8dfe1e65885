#include "programs/travo_program.h"

#include <memory>

#include "forms/screen_services.h"
#include "screens/ballistics/ballistics_screens.h"
#include "screens/calculator/calculator.h"
#include "screens/capture/save_screen.h"
#include "screens/capture/showscreen.h"
#include "screens/help/show_help.h"
#include "screens/misc/misc_screens.h"
#include "screens/settings/colour_screens.h"
#include "screens/stats/stats_screens.h"
#include "shell/actions.h"
#include "shell/app.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

// F1 the screen's help page, F3 the calculator in the Calculator colour of the moment, F9 the
// screen kept in a screen file.
class TravoScreenServices final : public ScreenServices {
 public:
  void show_help(HelpTopic topic) override { travo::show_help(topic); }
  void calculator(int row, int col) override { travo::calculator(row, col, settings().calculator); }
  void save_screen() override { travo::save_screen(); }
};

}  // namespace

const MenuTree& travo_menu_tree() {
  using H = HelpTopic;
  static const MenuTree tree = {{
      {"Path", 'P', " Calculate bullet trajectories..............",
       {screen_entry("Bullet Path", bullet_path_screen, H::BulletPath),
        screen_entry("Compare Paths", compare_paths_screen, H::ComparePaths)}},
      {"Coeff.", 'C', " Calculate ballistic coefficients...........",
       {screen_entry("Velocity Drop", velocity_drop_screen, H::VelocityDrop),
        screen_entry("Compare Bullets", compare_bullets_screen, H::CompareBullets),
        screen_entry("Bullet Shape", bullet_shape_screen, H::BulletShape)}},
      {"Stats.", 'S', " Statistical comparisons....................",
       {screen_entry("Functions", functions_screen, H::Functions),
        screen_entry("Compare Data", compare_data_screen, H::CompareData),
        screen_entry("Compare Raw Data", compare_raw_data_screen, H::CompareRawData, 'R'), separator_entry(),
        overview_entry(H::StatsOverview)}},
      {"Misc.", 'M', " Miscellaneous computations.................",
       {screen_entry("Energy", energy_screen, H::Energy), screen_entry("Twist", twist_screen, H::Twist),
        screen_entry("Vel/Brl/Temp.", velocity_barrel_temperature_screen, H::VelBrlTemp),
        screen_entry("Convert Count", convert_count_screen, H::ConvertCount), separator_entry(),
        overview_entry(H::MiscOverview)}},
      {"Balls", 'B', " Weights, diameters, etc. of lead balls.....",
       {screen_entry("Lead Ball Info.", lead_ball_screen), separator_entry(), overview_entry(H::BallsOverview)}},
      {"seTtings", 'T', " Sets units of measure and screen colours...",
       {shell_entry("miXed", choose_mixed, 'X'), shell_entry("Metric", choose_metric),
        shell_entry("U.S.A.", choose_usa), separator_entry(),
        screen_entry("Atmos. Corr.", atmospheric_correction_screen, H::AtmosphericCorrection), separator_entry(),
        screen_entry("Colours", colours_screen), screen_entry("Border", border_screen), separator_entry(),
        shell_entry("Error Level", error_level_prompt), separator_entry(),
        shell_entry("Save Settings", save_settings_action), separator_entry(), overview_entry(H::SettingsOverview)}},
      {"scrN.", 'N', " Redisplays saved screens...................",
       {screen_entry("Showscreen", showscreen_browser), separator_entry(), overview_entry(H::ScreensOverview)}},
      {"sheLl", 'L', " Exits to D.O.S., use with care.............",
       {shell_entry("D.O.S.", shell_action), separator_entry(), overview_entry(H::ShellOverview)}},
      {"Quit", 'Q', " Ends the program...........................",
       {shell_entry("No", quit_no), shell_entry("Yes", quit_yes)}},
  }};
  return tree;
}

int run_travo_program(int argc, char** argv, platform::RunEnding ending) {
  use_screen_services(std::make_unique<TravoScreenServices>());
  return run_travo(argc, argv, travo_menu_tree(), ending);
}

}  // namespace travo
