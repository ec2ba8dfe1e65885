#include "programs/screen_registry.h"

#include "screens/ballistics/ballistics_screens.h"
#include "screens/misc/misc_screens.h"
#include "shell/menu_tree.h"

namespace travo {

void register_travo_screens() {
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
}

}  // namespace travo
