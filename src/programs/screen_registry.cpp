#include "programs/screen_registry.h"

#include "screens/ballistics/ballistics_screens.h"
#include "screens/stats/stats_screens.h"
#include "shell/menu_tree.h"

namespace travo {

void register_travo_screens() {
  register_screen(ScreenId::BulletPath, bullet_path_screen);
  register_screen(ScreenId::ComparePaths, compare_paths_screen);
  register_screen(ScreenId::VelocityDrop, velocity_drop_screen);
  register_screen(ScreenId::CompareBullets, compare_bullets_screen);
  register_screen(ScreenId::BulletShape, bullet_shape_screen);
  register_screen(ScreenId::Functions, functions_screen);
  register_screen(ScreenId::CompareData, compare_data_screen);
  register_screen(ScreenId::CompareRawData, compare_raw_data_screen);
}

}  // namespace travo
