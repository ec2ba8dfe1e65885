#pragma once
// The 3-D point-mass flight: the bullet as a point under gravity, the drag of a drag function
// scaled by its ballistic coefficient and the local air, the wind, and the Earth's rotation,
// from the muzzle out to a list of ranges along a line of sight that may climb or fall.
//
// The frame is the line of sight's: the distance along it (the range of a row), the path
// perpendicular to it in the vertical plane (above positive), and the drift across that plane
// (right positive). The line of sight passes the sight, the sight height above the muzzle
// (perpendicular to the line of sight); the bore is raised by the elevation above it, in the
// vertical plane, and the muzzle is where the heights of the air are counted from.
//
// The model, in the working units (feet, seconds, ft/s; path and drift in inches):
// - The state is the bullet's position and its velocity relative to the air, which the wind
//   (one vector, horizontal) carries; the velocity over the ground is the two added.
// - Drag: a = 2.08551e-4 (rho / rho0) Cd(M) |u| u / C, with u the velocity through the air,
//   rho / rho0 the local density over ICAO sea-level density (the coefficient is referred to that
//   air, as the standard drag functions' coefficients are), M = |u| over the local speed of
//   sound, and C the coefficient at |u| (constant, or in bands).
// - The air is the firing point's, following the ICAO lapse with height (see air.h).
// - Gravity 32.174 ft/s^2, straight down; Coriolis -2 Omega x v, with v the velocity over the
//   ground and Omega the Earth's rate (7.292115e-5 rad/s) about its axis, seen at the latitude
//   and the azimuth of fire. The centrifugal part of the Earth's rotation is in gravity.
//
// The integrator: classical fourth-order Runge-Kutta over the distance along the line of sight,
// so that every range asked for is a step end and is read off without interpolation. The
// distance between two ranges is cut into stretches of at most 300 ft, and the steps of each
// stretch are chosen at its start: at most 100 ft; short enough that the bullet's speed along
// the line of sight changes by at most 5% in a step (slow bullets, steep paths); and short
// enough that the drag coefficient changes by at most 5% (near the speed of sound). A flight
// given a grid that another flight filled takes its steps instead, so that flights that differ a
// little (the zero search's, or with and without the Earth's rotation) differ by that alone.
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engines/ballistics/air.h"
#include "engines/ballistics/drag_tables.h"
#include "engines/ballistics/outcome.h"
#include "numbers/unit_factors.h"

namespace travo::ballistics {

inline constexpr double kEarthRate = 7.292115e-5;  // rad/s
// The farthest range flown: 2750 m (9022 ft), a card's farthest in metres (3000 yd is 9000 ft).
inline constexpr double kFlightMaxRangeFeet = 2750.0 / unit_factors::kMetresPerFoot;
inline constexpr double kMaxLookAngle = 60.0;                    // degrees up or down
inline constexpr double kMaxElevation = std::numbers::pi / 4.0;  // the bore above the sight line
// A flight that has not reached its last range after this long is refused (s).
inline constexpr double kMaxTimeOfFlight = 60.0;

// A ballistic coefficient at a velocity (ft/s).
struct CoefficientPoint {
  double velocity = 0.0;
  double bc = 0.0;
};

// A ballistic coefficient, constant or in bands: linear in velocity between the points, held at
// the first point's below it and at the last one's above it.
class Coefficient {
 public:
  Coefficient() = default;  // none: a flight with it is refused
  // Nothing when bc is not finite and above 0.
  static std::optional<Coefficient> constant(double bc);
  // Nothing when there is no point, the velocities do not rise strictly, or a value is not
  // finite or not above 0.
  static std::optional<Coefficient> bands(std::span<const CoefficientPoint> points);

  bool valid() const { return !points_.empty(); }
  std::span<const CoefficientPoint> points() const { return points_; }
  double lowest() const;
  // Every band's coefficient times the factor (above 0).
  Coefficient scaled(double factor) const;

  double at(double velocity) const {
    if (points_.size() == 1 || velocity <= points_.front().velocity) return points_.front().bc;
    if (velocity >= points_.back().velocity) return points_.back().bc;
    std::size_t k = 1;
    while (points_[k].velocity < velocity) ++k;
    const CoefficientPoint& a = points_[k - 1];
    const CoefficientPoint& b = points_[k];
    return a.bc + (b.bc - a.bc) * (velocity - a.velocity) / (b.velocity - a.velocity);
  }

 private:
  std::vector<CoefficientPoint> points_;
};

// The wind, horizontal, as the way it blows (ft/s): downrange positive (a tail wind) and across
// the line of fire, to the right positive.
struct Wind {
  double downrange = 0.0;
  double cross = 0.0;
};

// A wind of a speed from a clock direction: 12 from the target, 3 from the right, 6 from behind,
// 9 from the left (which blows the bullet to the right).
Wind wind_from_clock(double speed, double clock);

struct EarthRotation {
  double latitude_deg = 0.0;  // north positive
  double azimuth_deg = 0.0;   // direction of fire, 0 north, 90 east
};

struct Shot {
  const DragTable* drag = nullptr;
  Coefficient coefficient;
  double muzzle_velocity = 0.0;  // ft/s
  double sight_height = 0.0;     // inches
  double look_angle = 0.0;       // degrees, the line of sight above level (downhill negative)
  double elevation = 0.0;        // radians, the bore above the line of sight
  FiringPointAir air;
  Wind wind;
  std::optional<EarthRotation> earth;  // none: the Earth does not turn
};

// The bullet where its distance along the line of sight is a range.
struct FlightPoint {
  double range = 0.0;     // ft along the line of sight
  double time = 0.0;      // s
  double path = 0.0;      // inches above the line of sight, perpendicular to it
  double drift = 0.0;     // inches right of the vertical plane of the line of sight
  double velocity = 0.0;  // ft/s over the ground
  double mach = 0.0;      // speed through the air over the local speed of sound
  double height = 0.0;    // ft above the muzzle
};

// The bullet at the end of a step, for finding where the path turns or crosses a level.
struct FlightStep {
  double range = 0.0;  // ft
  double path = 0.0;   // inches
  double slope = 0.0;  // of the path, inches per foot of range
  double drift = 0.0;  // inches
};

struct Flight {
  std::vector<FlightPoint> points;  // one for each range reached, in order
  std::vector<FlightStep> trace;    // every step end from the muzzle on, when asked for
  bool stopped = false;             // ended where the options' stop_below said
};

enum class FlightError {
  InvalidInput,      // an entry outside the engine's limits
  OutsideDragTable,  // the bullet's Mach number leaves the drag table
  FallsAway,         // the bullet turns away from the line of sight before the range
  TooLong,           // still flying after kMaxTimeOfFlight, or after more steps than allowed
};

struct FlightFailure {
  FlightError error = FlightError::InvalidInput;
  double range = 0.0;  // ft: the range the bullet did not reach (0 for an entry)
  std::string message;
};

// A drag table as a message names it: "the G7 drag table (Mach 0.00 to 5.00)".
std::string drag_table_words(const DragTable& drag);

// A flight, or why there is none; never a part of one.
using FlightResult = EngineOutcome<Flight, FlightFailure>;

struct FlightPair {
  Flight lead, other;
};

using FlightPairResult = EngineOutcome<FlightPair, FlightFailure>;

// The steps of each stretch: empty until a flight fills it, then followed by the flights given it
// for the same ranges.
struct FlightGrid {
  std::vector<int> steps;
};

struct FlightOptions {
  double step_scale = 1.0;     // every step times this (0.5 halves them all)
  FlightGrid* grid = nullptr;  // filled, or followed when already filled for these ranges
  bool keep_trace = false;
  // The flight ends where its path, falling, first lies below this many inches.
  double stop_below = -std::numeric_limits<double>::infinity();
};

// The flight out to each range (ft, rising, from 0 to kFlightMaxRangeFeet). Checked here: the
// drag table and the coefficient given, the muzzle velocity above 0 and within the table, the
// sight height 0 or more, the look angle within kMaxLookAngle, the elevation within
// kMaxElevation, the air possible (above -200 F, a pressure above its vapour's, humidity 0..100),
// all finite.
FlightResult fly(const Shot& shot, std::span<const double> ranges,
                 const FlightOptions& options = {});

// Two shots of one drag table that differ a little (with and without the Earth's rotation, say),
// flown side by side on the steps the lead chooses (or the grid gives), each as fly() would fly
// it on those steps; a failure of either is the pair's. The trace and stop_below follow the lead.
FlightPairResult fly_pair(const Shot& lead, const Shot& other, std::span<const double> ranges,
                          const FlightOptions& options = {});

}  // namespace travo::ballistics
