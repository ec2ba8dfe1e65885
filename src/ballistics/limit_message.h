#pragma once
// The message for an exceeded program limit, shared by the path screens.
#include "ballistics/trajectory.h"

namespace travo::ballistics {

// Shows the two lines on rows 22-23 for 60 ticks, resets the code to None and shades the rows.
void show_limit_message(LimitCode& code);

}  // namespace travo::ballistics
