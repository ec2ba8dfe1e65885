#pragma once
// The screens of the Misc., Balls and seTtings menus that compute: each runs until the user
// returns to the menu.

namespace travo {

void atmospheric_correction_screen();
void energy_screen();
void twist_screen();
void velocity_barrel_temperature_screen();
void convert_count_screen();
void lead_ball_screen();

}  // namespace travo
