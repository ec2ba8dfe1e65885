#pragma once
// The trajectory engine: remaining velocity, time of flight, drop and drift at equally spaced
// ranges, from a four-zone drag model whose distance and time integrals have closed forms.
// Everything is in U.S. customary units (feet, ft/s, inches, grains, mph).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace travo::ballistics {

// The program limits the callers check before computing: intervals, total range in feet (1500 yd,
// about 1371.6 m, whatever the unit system), angle of fire in degrees, muzzle velocity in ft/s.
inline constexpr int kMaxIntervals = 9;
inline constexpr float kMaxRangeFeet = 4500.0f;
inline constexpr int kMaxAngle = 89;
inline constexpr float kMinMuzzleVelocity = 400.0f;

// Room for range points 0..20; the path screens ask for at most 9 intervals.
inline constexpr std::size_t kMaxRangePoints = 21;

struct BulletPathInput {
  float atmos_factor = 1.0f;     // air-density correction, 1 = standard air
  std::int16_t intervals = 0;    // number of range intervals n (range points 0..n)
  float interval = 0.0f;         // feet between range points
  float sight_height = 0.0f;     // inches of line of sight above the bore axis
  int angle = 0;                 // degrees of fire, uphill or downhill (0 = level)
  float weight = 0.0f;           // grains
  float muzzle_velocity = 0.0f;  // ft/s
  float bc = 0.0f;               // ballistic coefficient as entered
  float crosswind = 0.0f;        // mph, full value
};

struct RangePoint {
  double range = 0.0;      // feet
  double velocity = 0.0;   // ft/s, still carrying the 0.5 ft/s step of the last zone
  double time = 0.0;       // s
  double energy = 0.0;     // ft-lbf
  double drift = 0.0;      // inches
  double mid_range = 0.0;  // inches
  double drop = 0.0;       // inches below the bore line
  double bore_line = 0.0;  // inches below the line of sight with sight and bore parallel
};

struct BulletPathTable {
  std::array<RangePoint, kMaxRangePoints> points{};
  // path[j][i]: inches above the line of sight at range point i for zero range j (j = 1..n).
  std::array<std::array<double, kMaxRangePoints>, kMaxRangePoints> path{};
  int intervals = 0;
};

struct SingleRangeResult {
  double muzzle_energy = 0.0;  // ft-lbf
  double time = 0.0;           // s
  double velocity = 0.0;       // ft/s, with the 0.5 ft/s step
  double energy = 0.0;         // ft-lbf
  double mid_range = 0.0;      // inches, 48 T^2 without a sight-height term
  double drop = 0.0;           // inches
  double drift = 0.0;          // inches
};

// Preconditions (checked by the screens): intervals 1..9, interval > 0, total range <= 4500 ft,
// angle 0..89, muzzle velocity >= 400 ft/s, bc > 0, atmos_factor > 0.
// Returns nullopt when some range point slows to 200 ft/s or less (the caller shows the velocity-floor limit message).
std::optional<BulletPathTable> compute_bullet_path(const BulletPathInput& input);

// One range, no atmospheric correction. Same preconditions and failure as compute_bullet_path.
std::optional<SingleRangeResult> compute_single_range(float weight_gr, float muzzle_velocity_fps,
                                                      float range_ft, float bc,
                                                      float crosswind_mph);

}  // namespace travo::ballistics
