#pragma once
// The ballistics screens the Path and Coeff. menus start; each runs until the user returns to the menu.

namespace travo {

void bullet_path_screen();
void compare_paths_screen();
void velocity_drop_screen();
void compare_bullets_screen();
void bullet_shape_screen();

}  // namespace travo
