#pragma once
// The two screens that change the colour settings for the run; "Save Settings" keeps them.

namespace travo {

// Samples of every coloured element and a picker for each of the twelve colours.
void colours_screen();
// The sixteen colours offered as the border, each shown at once.
void border_screen();

}  // namespace travo
