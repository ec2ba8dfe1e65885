#pragma once
// The range card: the zero of the rifle, the rows of the card at its ranges with the sight's
// corrections in MOA, mil and clicks, the maximum point-blank range for a vital zone, and truing
// the muzzle velocity or the ballistic coefficient to a drop seen at a range. Everything is in
// the ballistics' working units (feet, inches, ft/s, grains, F, inHg, mph); a search that cannot
// find what it looks for says so in a refusal, and every search is bracketed and bounded.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/refusal.h"
#include "engines/ballistics/flight.h"

namespace travo::calculations {

inline constexpr std::size_t kMaxCardRows = 1000;
// The farthest range of a card: 3000 yd, or 2750 m when its ranges are in metres (ft).
inline constexpr double kCardMaxRangeFeet = 9000.0;
inline constexpr double kMetricCardMaxRangeFeet = ballistics::kFlightMaxRangeFeet;
constexpr double card_max_range(bool metric) {
  return metric ? kMetricCardMaxRangeFeet : kCardMaxRangeFeet;
}

enum class CardProblem {
  InvalidEntry,      // an entry no search can take (the entry table refuses it first)
  OutsideDragTable,  // the bullet's Mach number leaves the drag function's
  ZeroNotFound,      // no barrel elevation up to 45 degrees zeroes the rifle
  BeyondReach,       // a range the bullet does not reach
  CannotClimb,       // a range up a line of sight the bullet cannot climb
  PointBlankBeyond,  // the point-blank range passes the card's farthest range
  TruingNotFound,    // no velocity or coefficient in the searched span gives the drop
  NotSettled,        // a search that did not settle (not expected; said rather than guessed)
};

struct CardRefusal {
  CardProblem problem = CardProblem::InvalidEntry;
  std::string message;  // for the user, in the card's units
};

template <typename Result>
using CardOutcome = Outcome<Result, CardRefusal>;

// --- angles and clicks ----------------------------------------------------------------------

enum class AngleUnit { Moa, Mil };  // 1/60 degree; 1/1000 radian

// The angle of an offset (inches, up or right positive) seen at a range (ft): atan(offset /
// range) in the unit; 0 at the muzzle.
double offset_angle(AngleUnit unit, double offset_in, double range_ft);
// The offset (inches) an angle in the unit spans at a range (ft).
double angle_offset(AngleUnit unit, double angle, double range_ft);

// A correction in the click's unit as clicks: over the click's value, rounded half away from 0.
double clicks(double correction, double click_value);

struct Click {
  double value = 0.25;
  AngleUnit unit = AngleUnit::Moa;
};

enum class Regime { Supersonic, Transonic, Subsonic };
Regime regime_of(double mach);  // supersonic from Mach 1.2, transonic from 1.0
std::string_view regime_name(Regime regime);

// The rows' ranges START, START + STEP, ... up to the last at or below END, in whatever unit the
// three are in; at most kMaxCardRows.
CardOutcome<std::vector<double>> card_ranges(double start, double step, double end);

// --- the card's entries ---------------------------------------------------------------------

struct CardSpin {
  double twist_in = 0.0;  // inches per turn: positive right-hand, negative left-hand
  double length_in = 0.0;
  double diameter_in = 0.0;
};

struct CardInput {
  const ballistics::DragTable* drag = nullptr;
  // The ballistic coefficient: one point for a constant one (its velocity is not looked at), or
  // the bands' points (ft/s and coefficient, velocities rising).
  std::vector<ballistics::CoefficientPoint> bc;
  double weight_gr = 0.0;
  double muzzle_velocity = 0.0;  // ft/s
  double sight_height = 1.5;     // in
  ballistics::FiringPointAir air;
  double zero_range = 300.0;   // ft
  std::vector<double> ranges;  // ft along the line of sight, rising
  double wind_mph = 0.0;
  double wind_clock = 9.0;  // where the wind comes from: 12 the target, 3 the right
  double look_angle = 0.0;  // degrees, uphill positive
  std::optional<CardSpin> spin;
  std::optional<ballistics::EarthRotation> earth;
  Click click;
  bool metric = false;  // the refusals name ranges in metres and velocities in m/s, else yd, ft/s
};

// --- the card -------------------------------------------------------------------------------

struct CardRow {
  double range = 0.0;          // ft along the line of sight
  double velocity = 0.0;       // ft/s over the ground
  double mach = 0.0;           // through the air, over the local speed of sound
  double energy = 0.0;         // ft-lbf
  double time = 0.0;           // s
  double path = 0.0;           // in above the line of sight: wind, spin and the Earth included
  double elevation_moa = 0.0;  // the correction, up positive
  double elevation_mil = 0.0;
  double elevation_clicks = 0.0;
  double drift = 0.0;        // in, right positive: wind, spin drift and the Earth included
  double windage_moa = 0.0;  // the correction, right positive
  double windage_mil = 0.0;
  double windage_clicks = 0.0;
  double spin_drift = 0.0;           // in: the part of the drift the spin gives
  double coriolis_vertical = 0.0;    // in: the part of the path the Earth's rotation gives
  double coriolis_horizontal = 0.0;  // in: the part of the drift it gives
  Regime regime = Regime::Supersonic;
};

struct CardSolution {
  std::vector<CardRow> rows;
  double zero_elevation = 0.0;  // radians: the bore above the line of sight
  double zero_elevation_moa = 0.0;
  std::optional<double> stability;  // Miller's factor, when the spin entries are given
};

// The barrel elevation (radians above the line of sight) that puts the level shot on the line of
// sight at the zero range: no wind, no Earth rotation, the card's air.
CardOutcome<double> card_zero(const CardInput& input);

// The card: the zero, then the flight in the card's conditions out to every range.
CardOutcome<CardSolution> solve_card(const CardInput& input);

// --- the maximum point-blank range ------------------------------------------------------------

struct PointBlank {
  double zero = 0.0;       // ft: where the path crosses the line of sight falling
  double near_zero = 0.0;  // ft: where it crosses rising (0 when it starts on it)
  double far_zero = 0.0;   // ft: = zero
  double max_range = 0.0;  // ft: where it first falls below -vital / 2
  double start = 0.0;      // ft: where it first comes within -vital / 2 (0 for the muzzle)
  double elevation = 0.0;  // radians: the bore above the line of sight
};

// The zero that keeps the level shot (no wind, no Earth rotation, the card's air) within half
// the vital zone's height of the line of sight out to the farthest range: its apex half the zone
// above the line.
CardOutcome<PointBlank> point_blank_range(const CardInput& input, double vital_in);

// --- truing ---------------------------------------------------------------------------------

enum class TrueBy { MuzzleVelocity, Coefficient };

struct TrueDrop {
  double range = 0.0;  // ft
  double value = 0.0;  // the elevation correction that hit, up positive
  enum class Unit { Inches, Moa, Mil } unit = Unit::Moa;
};

struct Truing {
  TrueBy by = TrueBy::MuzzleVelocity;
  double value = 0.0;   // the trued muzzle velocity (ft/s) or coefficient
  double factor = 1.0;  // the trued quantity over the given one (every band's, for bands)
  CardInput trued;      // the entries with the trued value, for solve_card
};

// The muzzle velocity (or the coefficient, every band by one factor) with which the card's own
// conditions give the elevation correction seen at the range, the zero re-solved for each value
// tried.
CardOutcome<Truing> true_card(const CardInput& input, const TrueDrop& drop, TrueBy by);

}  // namespace travo::calculations
