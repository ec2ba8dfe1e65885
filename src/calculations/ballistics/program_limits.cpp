#include "calculations/ballistics/program_limits.h"

#include "codepage/cp437_literal.h"
#include "codepage/text.h"

namespace travo::calculations {

LimitLine limit_line(LimitCode code) {
  switch (code) {
    case LimitCode::Intervals: return {" The maximum Number of Intervals is 9 ", 21};
    case LimitCode::Range: return {" The maximum range is 1500 yds / 1350 mtr. ", 18};
    case LimitCode::Angle: return {" The maximum angle allowed is 89°. "_cp, 24};
    case LimitCode::MuzzleVelocity: return {" The minimum Muzzle Velocity is 400 f/s or 122 m/s. ", 14};
    case LimitCode::VelocityFloor:
      return {" A bullet velocity of less than 200 f/s or 61 m/s has been calculated ", 5};
    case LimitCode::None: break;
  }
  return {"", 0};
}

LimitRefusal::LimitRefusal(LimitCode code, int which)
    : Refusal(trim_text(kLimitsExceeded) + " " + trim_text(limit_line(code).text), which), limit(code) {}

}  // namespace travo::calculations
