#pragma once
// The point-mass trajectory engine: the bullet as a point under gravity and the drag of a standard
// drag function scaled by its ballistic coefficient, integrated numerically, beside the closed-form
// zone engine of trajectory.h. It takes the same entries and fills the same table (a RangePoint per
// range point and the path for every zero range), so the callers show either through the same rows.
//
// The model, in U.S. units (feet, seconds, ft/s):
// - Retardation a = 2.08551e-4 * Cd(M) * v^2 / C ft/s^2 against the velocity relative to the air,
//   with C = bc * atmos_factor as in the closed form, Cd(M) the drag function at the Mach number of
//   that velocity, and 2.08551e-4 = rho0 * pi / (8 * 144) for the ICAO sea-level density rho0 of
//   0.0764742 lb/ft^3 (1.225 kg/m^3): the constant of the published point-mass solvers for
//   coefficients in lb/in^2.
// - The air is ICAO standard sea level (59 F, 29.92 inHg, dry): speed of sound 1116.45 ft/s. The
//   atmospheric factor only scales the coefficient; it does not move the speed of sound.
// - Gravity 32.174 ft/s^2 downwards; the crosswind a full-value wind across the line of fire, part
//   of the relative velocity, so the drift is the bullet's own sideways motion.
//
// The integrator: classical fourth-order Runge-Kutta with a fixed grid of steps in range (the
// distance downrange is the independent variable, the state time, height, drift and the three
// velocities). Why:
// - the grid has a mark every half interval, so every range point and every half-way point (the
//   mid-range) is a step end and is read off without interpolation;
// - every flight of a table steps on the same grid, so the height at a zero range is a smooth
//   function of the launch angle, which the zero search relies on (an adaptive step would change
//   its steps with the angle and add noise);
// - for flat fire RK4's error at steps of tens of feet is parts in 10^7, far below the figures
//   shown, and four drag look-ups a step are cheaper than an adaptive method's bookkeeping.
// The step is the longest that is at most 100 ft, at most 1/20 of the distance in which the drag
// at the table's highest Cd slows the bullet by a factor e (small coefficients), and short enough
// that the drag coefficient changes by at most 5% in a step (only near the speed of sound, where
// G7 rises steeply), shortened so that whole steps fill each half interval (83.3 ft for 111 yd
// intervals, 75 ft for 100 yd ones). The level flight chooses the steps of each half interval as
// it goes; every other flight of the table follows them. Halving every step (step_scale 0.5)
// changes velocities by at most 0.002 ft/s, times by 4e-6 s and paths by 1 part in 10^6 in the
// tables the tests check, out to 3000 yd: no figure as shown changes (to 1000 yd the changes are
// below 0.0002 in).
//
// The zeros: the height at a zero range is smooth in the launch angle, so the level flight is
// flown side by side with four more, launched at tangents spread evenly up to a little above the
// steepest zero (from a rough flight with a quarter of the steps). At every mark a quartic in the
// tangent through the five heights gives the height of any launch in between; the zero is its
// root at the zero range (regula falsi, bracketed) and the path its values at that tangent. Where
// the quartic's last term says it may be off by more than 1e-5 ft anywhere on the path (steep or
// slow flights), the zero is found by flying: a bracketed secant search on the launch tangent,
// bisection when a secant step leaves the bracket, to 1e-7 ft at the zero range. Five flights
// side by side instead of ten one after the other: the processor overlaps their steps.
//
// The figures, as the closed form defines them:
// - velocity, time, energy, drift and drop are those of the bullet fired with the bore parallel to
//   the line of sight, on level ground; the velocity is the true speed over the ground, without the
//   closed form's 0.5 ft/s zone-end step (a caller that adds 0.5 ft/s back for the closed form must
//   not add it here);
// - the zero for range point j is the launch angle, relative to a level line of sight, at which the
//   bullet crosses the line of sight at x_j (see the zeros above);
// - the path P[j][i] is the height above the line of sight of the bullet zeroed for x_j, with the
//   drop below its bore line shortened by the cosine of the angle of fire (the sight adjusted on
//   level ground, as in the closed form): P[j][j] is the drop times (1 - cos(angle)), 0 when level;
// - mid_range_i is the height above the line of sight, half-way to x_i, of the bullet zeroed for
//   x_i (level fire); -sight_height / 2 at the muzzle;
// - bore_line_i = sight_height + drop_i * cos(angle).
#include "engines/ballistics/drag_tables.h"
#include "engines/ballistics/outcome.h"
#include "engines/ballistics/trajectory.h"

#include <array>
#include <string>

namespace travo::ballistics {

// The limits of the engine. At most 20 intervals (the table's room); a total range of at most
// 9000 ft (3000 yd), three times the 1000 yd the long-range tables need and twice the closed form's
// 4500 ft: the step and the zeros are tested out to it, and it bounds the work of one table. A
// flight that falls steeper than 45 degrees is beyond flat fire and refused; the zero search
// launches no steeper than 45 degrees.
inline constexpr int kPointMassMaxIntervals = static_cast<int>(kMaxRangePoints) - 1;
inline constexpr double kPointMassMaxRangeFeet = 9000.0;
inline constexpr int kPointMassMaxAngle = 89;
// A bullet that slows to this speed (ft/s) or less fails, as in the closed form.
inline constexpr double kPointMassVelocityFloor = 200.0;

inline constexpr double kGravity = 32.174;                // ft/s^2
inline constexpr double kStandardSpeedOfSound = 1116.45;  // ft/s, ICAO sea level, 59 F
inline constexpr double kRetardationConstant = 2.08551e-4;

// The bullet's energy (ft-lbf) for its weight (gr) and velocity (ft/s).
double energy_ft_lbf(double weight_gr, double velocity_fps);

// A distance for a message: "<feet> ft (<yards> yd)", whole numbers.
std::string feet_text(double feet);

enum class PointMassError {
  InvalidInput,      // an entry outside the engine's limits
  OutsideDragTable,  // the bullet's Mach number leaves the Mach numbers the drag table covers
  VelocityFloor,     // the bullet slows to 200 ft/s or less before the last range point
  BeyondReach,       // a range the bullet cannot reach in flat fire, or a zero no angle gives
  NoConvergence,     // the zero search did not settle (not expected; reported rather than guessed)
};

struct PointMassFailure {
  PointMassError error = PointMassError::InvalidInput;
  std::string message;  // what was wrong, for the user
};

struct PointMassPath {
  BulletPathTable table;
  // zero_angle[j]: the launch angle (radians, above the line of sight) that zeroes range point j.
  std::array<double, kMaxRangePoints> zero_angle{};
};

// The path, or why there is none; never a partial table.
using PointMassResult = EngineOutcome<PointMassPath, PointMassFailure>;

struct PointMassOptions {
  double step_scale = 1.0;        // every step times this (0.5 halves them all)
  bool interpolate_zeros = true;  // false: fly every zero's flight on its own
};

// The table for the entries (U.S. units, as for compute_bullet_path) over a drag table. The entries
// are checked here: intervals 1..20, interval > 0, total range <= 9000 ft, angle -89..89, sight
// height >= 0, weight, bc and atmos_factor > 0, muzzle velocity above 200 ft/s and within the drag
// table, all finite.
PointMassResult compute_point_mass_path(const BulletPathInput& input, const DragTable& drag,
                                        const PointMassOptions& options = {});

// The same over a standard drag function.
PointMassResult compute_point_mass_path(const BulletPathInput& input, DragFunction function,
                                        const PointMassOptions& options = {});

}  // namespace travo::ballistics
