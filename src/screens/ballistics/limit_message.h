#pragma once
// The program-limit message of the trajectory screens: two lines on rows 22 and 23.
#include "calculations/ballistics/program_limits.h"

namespace travo {

// Shows the two lines of the refusal for 60 ticks (the second may carry its own figures, a
// band's coefficient), then shades the rows over again.
void show_limit_message(const calculations::LimitRefusal& refusal);

}  // namespace travo
