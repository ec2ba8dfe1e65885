#pragma once
// The screens of the Stats. menu; each runs until the user returns to the menu.

namespace travo {

void functions_screen();
void compare_data_screen();
void compare_raw_data_screen();

}  // namespace travo
