#pragma once
// The message for an exceeded program limit, shared by the path screens.

namespace travo {

// Which program limit an entry exceeded; selects the second line of the limit message.
enum class LimitCode : int {
  None = 0,
  Intervals = 2,
  Range = 3,
  Angle = 5,
  MuzzleVelocity = 7,
  VelocityFloor = 10,
};

// Shows the two lines on rows 22-23 for 60 ticks, resets the code to None and shades the rows.
void show_limit_message(LimitCode& code);

}  // namespace travo
