#pragma once
// The program limits of the trajectory screens and the messages that say which was exceeded.
#include <string>
#include <string_view>

#include "calculations/refusal.h"

namespace travo::calculations {

// Which program limit an entry exceeded; selects the second line of the limit message.
enum class LimitCode : int {
  None = 0,
  Intervals = 2,
  Range = 3,
  Angle = 5,
  MuzzleVelocity = 7,
  VelocityFloor = 10,
};

// The first line of every limit message.
inline constexpr std::string_view kLimitsExceeded = " The Program Limits have been exceeded. ";

// The second line that the code selects, and the column it is shown from.
struct LimitLine {
  std::string_view text;
  int col = 0;
};
LimitLine limit_line(LimitCode code);

// A refusal of the trajectory screens: a program limit with the entry that exceeded it (its
// message both lines of the limit message), or, with no limit, another refusal: the notice that
// not every entry is complete, or why the point-mass engine cannot give a table.
struct LimitRefusal : Refusal {
  LimitCode limit = LimitCode::None;

  LimitRefusal() = default;
  LimitRefusal(LimitCode code, int which);
  LimitRefusal(std::string_view why, int which) : Refusal(why, which) {}
};

}  // namespace travo::calculations
