#pragma once
// The program limits of the trajectory screens and the messages that say which was exceeded.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calculations/refusal.h"
#include "numbers/entry.h"

namespace travo::calculations {

// Which program limit an entry exceeded; selects the second line of the limit message.
enum class LimitCode : int {
  None = 0,
  Intervals = 2,
  Range = 3,
  Angle = 5,
  MuzzleVelocity = 7,
  MaxMuzzleVelocity = 8,
  Coefficient = 9,
  VelocityFloor = 10,
};

// Where the closed form stops giving figures that can be. Its fastest zone finds the velocity to
// within 0.4 ft/s and every zone takes 0.5 ft/s off the velocity it ends with; the time those
// make (up to 0.9 ft/s over the zone's retardation, which falls as the coefficient grows) is
// small beside a bullet's flight at the usual coefficients, and above these it is not: at
// 100 yd. (or 100 m) steps a first range point comes out sooner than the muzzle velocity allows,
// with its drift below 0, and below 1200 ft/s the muzzle row shows a drop. The coefficient is
// limited by the muzzle velocity's band, the muzzle velocity by its own limit (the fastest
// cartridges reach about 4500 ft/s).
inline constexpr double kMaxMuzzleVelocity = 5000.0;        // ft/s
inline constexpr double kMaxMuzzleVelocityMetric = 1524.0;  // m/s
inline constexpr LimitBand kCoefficientBands[] = {
    {600, 183, 0.2}, {800, 244, 0.4}, {1200, 366, 0.6}, {2500, 762, 1.0},
    {3000, 914, 0.85}, {3500, 1067, 0.75}, {kMaxMuzzleVelocity, kMaxMuzzleVelocityMetric, 0.6},
};
inline constexpr BandedLimit kCoefficientLimit{kCoefficientBands, Quantity::Velocity, "in the closed form"};

// The first line of every limit message.
inline constexpr std::string_view kLimitsExceeded = " The Program Limits have been exceeded. ";

// The second line that the code selects, and the column it is shown from.
struct LimitLine {
  std::string text;
  int col = 0;
};
LimitLine limit_line(LimitCode code);
// The second line of the coefficient's limit in the band of the muzzle velocity.
LimitLine coefficient_limit_line(const LimitBand& band);

// A refusal of the trajectory screens: a program limit with the entry that exceeded it (its
// message both lines of the limit message), or, with no limit, another refusal: the notice that
// not every entry is complete, or why the point-mass engine cannot give a table.
struct LimitRefusal : Refusal {
  LimitCode limit = LimitCode::None;
  LimitLine line;  // the second line of the limit message

  LimitRefusal() = default;
  LimitRefusal(LimitCode code, int which);
  LimitRefusal(LimitCode code, int which, LimitLine second);
  LimitRefusal(std::string_view why, int which) : Refusal(why, which) {}
};

// The refusal of a coefficient above the most of its muzzle velocity's band (the velocity in its
// unit system's unit), if it is.
std::optional<LimitRefusal> check_coefficient(float bc, float velocity, bool metric, int entry);

}  // namespace travo::calculations
