// Screens not built yet return straight to their pull-down.
#include "shell/screens.h"

namespace travo {
void compare_paths_screen() {}
void velocity_drop_screen() {}
void compare_bullets_screen() {}
void bullet_shape_screen() {}
}  // namespace travo
