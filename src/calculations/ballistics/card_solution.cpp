/*
 * Turns a rifle's entries into range card results by flying trial shots through the point-mass
 * engine and searching for the launch or the entry that fits. card_zero, solve_card,
 * point_blank_range and true_card each run check_input first, and the unchecked use of
 * coefficient_of after it relies on that. The zero, the point-blank elevation and truing share one
 * search, increasing_root, each handing it a lambda that flies a shot and gives back a signed miss
 * or a refusal. solve_card then flies the zero found in the card's own conditions, and row_of
 * turns each flight point into sight corrections.
 */
#include "calculations/ballistics/card_solution.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <utility>

#include "engines/ballistics/point_mass.h"
#include "engines/ballistics/spin.h"
#include "numbers/unit_factors.h"

namespace travo::calculations {
namespace {

using ballistics::Coefficient;
using ballistics::Flight;
using ballistics::FlightError;
using ballistics::FlightFailure;
using ballistics::FlightGrid;
using ballistics::FlightResult;
using ballistics::FlightStep;
using ballistics::Shot;

using unit_factors::kCentimetresPerInchExact;
using unit_factors::kFeetPerSecondPerMph;
using unit_factors::kFeetPerYardExact;
using unit_factors::kInchesPerFoot;
using unit_factors::kMetresPerFoot;
// Converts both ways: offset_angle multiplies by it and angle_offset divides. One MOA is 1 /
// 3437.75 radian, so at 300 ft (3600 in) it spans about 1.047 in.
constexpr double kMoaPerRadian = 180.0 / std::numbers::pi * 60.0;
constexpr double kMilPerRadian = 1000.0;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The searches: the zero is found to within this of the line of sight (in), a trued value to
// within this of the drop seen (in), and no search flies more than so many flights.
constexpr double kPathTolerance = 1e-6;
constexpr int kMaxSearchFlights = 100;
// The zero and point-blank searches run over the tangent of the elevation, not the angle, so this
// is their upper end; a value still below 0 here comes back as NotBracketed.
constexpr double kSteepestTangent = 1.0;  // 45 degrees above the line of sight
// The point-blank flights are marked every so many feet, the stretches their steps are chosen in.
constexpr double kPointBlankMark = 150.0;
// The spans truing searches, about the value given.
constexpr double kSlowestTrueVelocity = 0.5;
constexpr double kFastestTrueVelocity = 2.0;
constexpr double kSmallestTrueFactor = 0.2;
constexpr double kLargestTrueFactor = 5.0;

// --- texts ------------------------------------------------------------------------------------

std::string number_text(double value, int decimals) {
  // Fixed decimals first, then the zeros at the end are cut: 100 at one decimal goes "100.0",
  // "100.", "100".
  std::ostringstream text;
  text.precision(decimals);
  text << std::fixed << value;
  std::string s = text.str();
  // Zeros are cut only after a decimal point; without this test "100" printed with no decimals
  // would shrink to "1".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // A small negative value can round to nothing: -0.04 at one decimal prints "-0.0", is cut to
  // "-0", and is shown as "0".
  return s == "-0" ? "0" : s;
}

std::string range_text(double feet, bool metric) {
  return metric ? number_text(feet * kMetresPerFoot, 1) + " m" : number_text(feet / kFeetPerYardExact, 1) + " yd";
}

std::string velocity_text(double fps, bool metric) {
  return metric ? number_text(fps * kMetresPerFoot, 1) + " m/s" : number_text(fps, 1) + " ft/s";
}

std::string length_text(double inches, bool metric) {
  return metric ? number_text(inches * kCentimetresPerInchExact, 2) + " cm" : number_text(inches, 2) + " in";
}

CardRefusal refusal(CardProblem problem, std::string message) {
  return {problem, std::move(message)};
}

CardRefusal invalid(std::string message) {
  return refusal(CardProblem::InvalidEntry, std::move(message));
}

// What a flight that failed means for the card.
CardRefusal flight_refusal(const FlightFailure& failure, const CardInput& in, double look_angle) {
  const std::string range = range_text(failure.range, in.metric);
  switch (failure.error) {
    case FlightError::InvalidInput:
      return invalid(failure.message);
    case FlightError::OutsideDragTable: {
      // At range 0 the failure is at the muzzle, where "before 0 yd" would say nothing, so the
      // flight's own message is passed on.
      if (failure.range == 0.0) return refusal(CardProblem::OutsideDragTable, failure.message);
      return refusal(CardProblem::OutsideDragTable,
                     "the bullet's Mach number leaves " + ballistics::drag_table_words(*in.drag) + " before " + range);
    }
    case FlightError::FallsAway:
      // The same failure is told in two ways by the look angle. Callers flying the level shot pass
      // 0, so they get BeyondReach and never CannotClimb.
      if (look_angle > 0.0) {
        return refusal(CardProblem::CannotClimb,
                       "the bullet cannot climb to " + range + " up a line of sight " +
                           number_text(look_angle, 2) +
                           " degrees uphill: it turns away from the line of sight before it");
      }
      return refusal(CardProblem::BeyondReach,
                     range +
                         " is beyond the bullet's reach: it turns away from the line of "
                         "sight before it");
    case FlightError::TooLong:
      return refusal(CardProblem::BeyondReach,
                     range +
                         " is beyond the bullet's reach: it is still short of it after 60 s "
                         "of flight");
  }
  // Reached only by an error value outside the cases above; it keeps the function returning a
  // refusal for it.
  return invalid(failure.message);
}

// A flight that fell short (not a fault of the entries): the searches count it as below.
bool fell_short(const FlightFailure& failure) {
  return failure.error == FlightError::FallsAway || failure.error == FlightError::TooLong;
}

// --- checks -----------------------------------------------------------------------------------

bool finite(double value) { return std::isfinite(value); }

// One point means a constant coefficient; every other count, an empty list included, is left to
// Coefficient::bands to accept or not. check_input turns an empty result into a refusal, so
// callers may dereference this only after that check.
std::optional<Coefficient> coefficient_of(const CardInput& in) {
  if (in.bc.size() == 1) return Coefficient::constant(in.bc.front().bc);
  return Coefficient::bands(in.bc);
}

std::optional<CardRefusal> check_input(const CardInput& in) {
  if (in.drag == nullptr) return invalid("no drag function");
  if (!coefficient_of(in)) {
    return invalid("the ballistic coefficient must be above 0, and the bands' velocities rise");
  }
  // The comparisons are written as !(x > 0) beside a finite test, so NaN and infinity are refused
  // along with 0 and negative values.
  if (!finite(in.weight_gr) || !(in.weight_gr > 0.0)) return invalid("the weight must be above 0");
  if (!finite(in.muzzle_velocity) || !(in.muzzle_velocity > 0.0)) {
    return invalid("the muzzle velocity must be above 0");
  }
  if (!finite(in.sight_height) || in.sight_height < 0.0) {
    return invalid("the sight height must be 0 or more");
  }
  if (!finite(in.zero_range) || !(in.zero_range > 0.0) ||
      in.zero_range > card_max_range(in.metric)) {
    return invalid("the zero range must be above 0 and at most " +
                   range_text(card_max_range(in.metric), in.metric));
  }
  if (!finite(in.wind_mph) || in.wind_mph < 0.0) return invalid("the wind must be 0 or more");
  // Wind from straight ahead is entered as 12, never as 0, so each direction has a single clock
  // value.
  if (!finite(in.wind_clock) || !(in.wind_clock > 0.0) || in.wind_clock > 12.0) {
    return invalid("the wind's clock direction must be above 0 and at most 12");
  }
  if (!finite(in.look_angle) || std::fabs(in.look_angle) > ballistics::kMaxLookAngle) {
    return invalid("the look angle must be within 60 degrees of level");
  }
  // Only a twist of exactly 0 is refused, since a negative one stands for left-hand rifling.
  // Without spin entries nothing is checked, and the card later carries no spin drift.
  if (in.spin && (!finite(in.spin->twist_in) || in.spin->twist_in == 0.0 ||
                  !finite(in.spin->length_in) || !(in.spin->length_in > 0.0) ||
                  !finite(in.spin->diameter_in) || !(in.spin->diameter_in > 0.0))) {
    return invalid("the twist must not be 0, and the bullet's length and diameter above 0");
  }
  if (in.earth && (!finite(in.earth->latitude_deg) || std::fabs(in.earth->latitude_deg) > 90.0 ||
                   !finite(in.earth->azimuth_deg) || in.earth->azimuth_deg < 0.0 ||
                   in.earth->azimuth_deg > 360.0)) {
    return invalid("the latitude must be within 90 degrees and the azimuth 0 to 360");
  }
  if (!finite(in.click.value) || !(in.click.value > 0.0)) {
    return invalid("the click must be above 0");
  }
  return std::nullopt;
}

std::optional<CardRefusal> check_ranges(const CardInput& in) {
  if (in.ranges.empty()) return invalid("the card has no range");
  if (in.ranges.size() > kMaxCardRows) return invalid("the card has more than 1000 rows");
  // Starting below 0 lets the first range be 0, the muzzle. After that each range must be strictly
  // above the one before, so a duplicate is refused; the separate test for range < 0 is needed
  // because -0.5 would pass as above -1.
  double last = -1.0;
  for (const double range : in.ranges) {
    if (!finite(range) || !(range > last) || range < 0.0 || range > card_max_range(in.metric)) {
      return invalid("the ranges must rise from 0 or more to at most " +
                     range_text(card_max_range(in.metric), in.metric));
    }
    last = range;
  }
  return std::nullopt;
}

// --- the shots --------------------------------------------------------------------------------

// The zero's shot: level, no wind, no Earth rotation, the card's air.
Shot zero_shot(const CardInput& in, const Coefficient& coefficient) {
  Shot shot;
  shot.drag = in.drag;
  shot.coefficient = coefficient;
  shot.muzzle_velocity = in.muzzle_velocity;
  shot.sight_height = in.sight_height;
  shot.air = in.air;
  return shot;
}

// The card's shot: its look angle, wind and Earth.
Shot card_shot(const CardInput& in, const Coefficient& coefficient, double elevation) {
  // Built on the zero's shot so that rifle, bullet and air are the same in both; only the
  // conditions below differ. The elevation is measured from the line of sight, so the zero found
  // on the level carries over to a sloping one unchanged.
  Shot shot = zero_shot(in, coefficient);
  shot.look_angle = in.look_angle;
  shot.elevation = elevation;
  shot.wind = ballistics::wind_from_clock(in.wind_mph * kFeetPerSecondPerMph, in.wind_clock);
  shot.earth = in.earth;
  return shot;
}

// --- one search for every quantity ------------------------------------------------------------

// A value of a searched function: a number, or a refusal that ends the search. A flight that fell
// short gives -infinity.
struct Probe {
  // Not to be read when a refusal is set; the search looks at the refusal first.
  double value = 0.0;
  std::optional<CardRefusal> refusal;
};

// NotBracketed is kept apart from Refused because each caller words it in its own way: no zero, no
// point-blank elevation or no trued value.
enum class RootStatus { Found, NotBracketed, Refused };

struct Root {
  // x is the answer only for Found, and refusal is filled only for Refused.
  RootStatus status = RootStatus::Found;
  double x = 0.0;
  CardRefusal refusal;
};

// The root of an increasing function on [low, high], given its value below 0 at low: steps of the
// secant (regula falsi, with the Illinois halving, once a value above 0 closes the bracket) kept
// inside the bracket, bisection when a step would leave it. Found when a value lies within
// f_tolerance of 0 or the bracket is narrower than x_tolerance; NotBracketed when even high gives
// a value below 0.
template <typename F>
Root increasing_root(F&& f, double low, double f_low, double high, double first, double x_tolerance,
                     double f_tolerance) {
  // The root is kept between a and b. Until closed is set, b is just the end of the span, and its
  // infinite fb stands for a value not yet known.
  double a = low, fa = f_low;
  double b = high, fb = kInfinity;
  bool closed = false;  // a value above 0 is known, at b
  int replaced = 0;     // the end the last value replaced: -1 a, +1 b
  double last_x = low, last_f = f_low;
  double x = std::clamp(first, low, high);
  // The value at low is already known, so a first guess that clamps to low would waste a flight;
  // the middle of the span is tried instead.
  if (!(x > low)) x = low + 0.5 * (high - low);
  for (int flights = 1; flights <= kMaxSearchFlights; ++flights) {
    const Probe probe = f(x);
    if (probe.refusal) return {RootStatus::Refused, x, *probe.refusal};
    const double fx = probe.value;
    if (std::isnan(fx)) break;  // not expected of a flight: said below rather than guessed
    if (std::fabs(fx) <= f_tolerance) return {RootStatus::Found, x, {}};
    if (fx < 0.0) {
      // Tested before a moves: with high itself below 0, an increasing function has no root in the
      // span.
      if (x >= high) return {RootStatus::NotBracketed, x, {}};
      a = x;
      fa = fx;
      if (replaced == -1) fb *= 0.5;  // b kept twice: the Illinois halving
      replaced = -1;
    } else {
      b = x;
      fb = fx;
      if (replaced == 1 && finite(fa)) fa *= 0.5;
      replaced = 1;
      closed = true;
    }
    // Needs a closed bracket, since an open one holds no known sign change. The x returned is the
    // value just tried, one end of the bracket, so it lies within x_tolerance of the root.
    if (closed && b - a <= x_tolerance) return {RootStatus::Found, x, {}};
    // Infinity fails the bracket test further down, so whenever neither secant applies the
    // fallback step is taken.
    double next = kInfinity;
    // The secant needs two finite ends; while a still stands for a flight that fell short, fa is
    // -infinity and the bracket is bisected.
    if (closed && finite(fa) && flights % 4 != 0) {  // every fourth, a bisection all the same
      // Where the chord between the ends crosses 0: with a = 0, fa = -3, b = 1, fb = 1 it gives 3
      // / 4 = 0.75, nearer the end with the smaller miss.
      next = (a * fb - b * fa) / (fb - fa);
    } else if (!closed && finite(fx) && finite(last_f) && fx != last_f) {
      // Past every value tried and still below: on along the secant, a little beyond its root.
      next = x - 1.1 * fx * (x - last_x) / (fx - last_f);
    }
    // Written as a negation so that a NaN step also falls through to the fallback. Both bounds are
    // strict, which keeps the search from flying an end again.
    if (!(next > a && next < b)) {
      // While the bracket is open the distance from low triples, plus a thousandth of the span so
      // that it can leave low: on [0, 1] a value of 0.01 is followed by 0.031. std::min makes the
      // last such step land exactly on high, which the NotBracketed test needs.
      next = closed ? 0.5 * (a + b) : std::min(high, a + 2.0 * (a - low) + 1e-3 * (high - low));
    }
    // Saved before x moves on, since the open secant runs through the last two values tried.
    last_x = x;
    last_f = fx;
    x = next;
  }
  // Reached when the flights run out or a value was NaN.
  return {RootStatus::Refused, x,
          refusal(CardProblem::NotSettled, "a search of the card did not settle")};
}

// --- the zero ---------------------------------------------------------------------------------

CardOutcome<double> zero_with(const CardInput& in, const Coefficient& coefficient) {
  // Searches the tangent of the elevation at which the level shot's path at the zero range is 0.
  // The lambda changes only the elevation of this one shot, so the rest stays fixed during the
  // search.
  Shot shot = zero_shot(in, coefficient);
  const std::array<double, 1> ranges{in.zero_range};
  // Handed to every flight of this search, so the path changes with the tangent and not with a
  // fresh choice of steps.
  FlightGrid grid;
  const auto path_at = [&](double tangent) -> Probe {
    shot.elevation = std::atan(tangent);
    const FlightResult flight = ballistics::fly(shot, ranges, {.grid = &grid});
    if (!flight) {
      // A launch too low to arrive counts as infinitely far below the line, which sends the search
      // upward instead of ending it.
      if (fell_short(flight.failure())) return {-kInfinity, {}};
      return {0.0, flight_refusal(flight.failure(), in, 0.0)};
    }
    return {flight->points.back().path, {}};
  };
  // The flight with the bore along the line of sight gives both the lower end of the bracket and
  // the first guess: 13.5 in low at 300 ft gives 13.5 / 3600 = 0.00375. If it fell short there is
  // no height to use, and 0.01 is tried.
  const Probe level = path_at(0.0);
  if (level.refusal) return *level.refusal;
  // increasing_root needs a value below 0 at its lower end, so a path already on the line is
  // answered here with elevation 0.
  if (level.value >= -kPathTolerance) return 0.0;
  // The tangent that lifts the bullet by what it falls below the line is all but the zero.
  const double guess = finite(level.value) ? -level.value / (in.zero_range * kInchesPerFoot) : 0.01;
  // The path tolerance is meant to end this search: even at 9000 ft a change of 1e-15 in the
  // tangent moves the line of launch by only about 1e-10 in.
  const Root root =
      increasing_root(path_at, 0.0, level.value, kSteepestTangent, guess, 1e-15, kPathTolerance);
  switch (root.status) {
    case RootStatus::Refused:
      return root.refusal;
    case RootStatus::NotBracketed:
      return refusal(CardProblem::ZeroNotFound,
                     "no barrel elevation up to 45 degrees puts the bullet on the line of sight "
                     "at " +
                         range_text(in.zero_range, in.metric) + ": the zero is beyond its reach");
    case RootStatus::Found:
      break;
  }
  // The search ran over tangents, while callers want the angle in radians.
  return std::atan(root.x);
}

// --- the rows ---------------------------------------------------------------------------------

double click_count(double correction_moa, double correction_mil, const Click& click) {
  // Takes both corrections and counts the one in the sight's own unit, so no angle is converted
  // from one unit to the other.
  return clicks(click.unit == AngleUnit::Moa ? correction_moa : correction_mil, click.value);
}

CardRow row_of(const ballistics::FlightPoint& p, const ballistics::FlightPoint* still,
               std::optional<double> stability, const CardInput& in) {
  CardRow row;
  row.range = p.range;
  row.velocity = p.velocity;
  row.mach = p.mach;
  row.energy = ballistics::energy_ft_lbf(in.weight_gr, p.velocity);
  row.time = p.time;
  // stability_of gives a value only when the spin entries exist, so in.spin may be dereferenced on
  // this branch.
  row.spin_drift =
      stability ? ballistics::spin_drift_in(*stability, p.time, in.spin->twist_in) : 0.0;
  row.path = p.path;
  // The spin drift is added to the flight's drift here, and must be in before the windage is
  // worked out below.
  row.drift = p.drift + row.spin_drift;
  if (still != nullptr) {
    // Both flights have a point at this same range, so subtracting them leaves the rotation's
    // share: -40.3 in with it and -40.0 in without gives -0.3 in. Without Earth entries both parts
    // stay 0.
    row.coriolis_vertical = p.path - still->path;
    // Uses the flight's drift, not row.drift, or the spin drift would be counted as the Earth's.
    row.coriolis_horizontal = p.drift - still->drift;
  }
  // The correction is opposite to the miss: a path of -10.47 in at 300 ft gives about 10 MOA up,
  // or 40 clicks of 0.25. Adding 0.0 turns the -0 that negating a zero leaves into a plain 0.
  row.elevation_moa = -offset_angle(AngleUnit::Moa, row.path, row.range) + 0.0;
  row.elevation_mil = -offset_angle(AngleUnit::Mil, row.path, row.range) + 0.0;
  row.elevation_clicks = click_count(row.elevation_moa, row.elevation_mil, in.click);
  // Same sign rule as the elevation: a bullet drifting right needs a correction to the left, shown
  // as negative.
  row.windage_moa = -offset_angle(AngleUnit::Moa, row.drift, row.range) + 0.0;
  row.windage_mil = -offset_angle(AngleUnit::Mil, row.drift, row.range) + 0.0;
  row.windage_clicks = click_count(row.windage_moa, row.windage_mil, in.click);
  row.regime = regime_of(p.mach);
  return row;
}

// Worked out once from the muzzle velocity and the card's air, and then used for the spin drift of
// every row.
std::optional<double> stability_of(const CardInput& in) {
  if (!in.spin) return std::nullopt;
  return ballistics::miller_stability(
      {in.weight_gr, in.spin->diameter_in, in.spin->length_in}, in.spin->twist_in,
      {in.muzzle_velocity, in.air.temperature_f, in.air.pressure_inhg});
}

// --- the point-blank range ----------------------------------------------------------------------

// The path over one step as the cubic through its ends' heights and slopes.
class StepCubic {
 public:
  // Position within the step is t, from 0 at its start to 1 at its end. The slopes are per unit of
  // range, so they are multiplied by the step's length to become slopes per unit of t.
  StepCubic(const FlightStep& from, const FlightStep& to)
      : s0_(from.range),
        length_(to.range - from.range),
        q0_(from.path),
        q1_(to.path),
        m0_(from.slope * length_),
        m1_(to.slope * length_) {}

  // Hermite form: at(0) is the first height and at(1) the second. Halfway it gives the mean height
  // plus (m0 - m1) / 8, so ends at 3 in with m0 = 0.8 and m1 = -0.8 peak at 3.2 in.
  double at(double t) const {
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * q0_ + (t3 - 2 * t2 + t) * m0_ + (-2 * t3 + 3 * t2) * q1_ +
           (t3 - t2) * m1_;
  }
  // The derivative by t, not by range. That is enough for finding the apex, where only its sign
  // matters.
  double slope(double t) const {
    const double t2 = t * t;
    return (6 * t2 - 6 * t) * q0_ + (3 * t2 - 4 * t + 1) * m0_ + (-6 * t2 + 6 * t) * q1_ +
           (3 * t2 - 2 * t) * m1_;
  }
  double range(double t) const { return s0_ + t * length_; }

  // Where g(t) changes its sign on [0, 1], by bisection (g(0) and g(1) on either side).
  template <typename G>
  static double root(G&& g) {
    // Sixty halvings shrink the interval to 2^-60, beyond what a double near 1 can resolve. The
    // sign of g(0) decides the direction, so rising and falling functions both work.
    double low = 0.0, high = 1.0;
    const bool rising = g(0.0) < 0.0;
    for (int i = 0; i < 60; ++i) {
      const double middle = 0.5 * (low + high);
      ((g(middle) < 0.0) == rising ? low : high) = middle;
    }
    return 0.5 * (low + high);
  }

 private:
  double s0_, length_, q0_, q1_, m0_, m1_;
};

struct Apex {
  // Starts at -infinity so that the first step of a trace replaces it, even though the muzzle is
  // usually below the line of sight.
  double path = -kInfinity;
  std::size_t step = 0;  // the step it lies in (or ends)
};

Apex apex_of(const std::vector<FlightStep>& trace) {
  Apex apex;
  // Takes the highest of the step ends and of the peaks inside steps. A bullet launched without
  // any climb has its apex at the first point.
  for (std::size_t k = 0; k < trace.size(); ++k) {
    if (trace[k].path > apex.path) apex = {trace[k].path, k};
    // The slope going from positive to 0 or below marks a peak inside this step that its two ends
    // would miss.
    if (k + 1 < trace.size() && trace[k].slope > 0.0 && trace[k + 1].slope <= 0.0) {
      const StepCubic cubic(trace[k], trace[k + 1]);
      const double t = StepCubic::root([&](double u) { return -cubic.slope(u); });
      // Records the step's start, so a falling search begun there still covers the stretch just
      // after the peak.
      if (cubic.at(t) > apex.path) apex = {cubic.at(t), k};
    }
  }
  return apex;
}

// The first range from step `from` on where the path crosses a level, rising or falling.
std::optional<double> crossing(const std::vector<FlightStep>& trace, double level, bool rising,
                               std::size_t from) {
  // Looks at the step ends alone, then places the crossing inside the step with the cubic; a path
  // that crosses and comes back within one step is not seen.
  for (std::size_t k = from; k + 1 < trace.size(); ++k) {
    const double a = trace[k].path - level;
    const double b = trace[k + 1].path - level;
    // The start must lie strictly on one side while the end may touch the level, so a point
    // exactly on it is counted once, by the step that ends there. A path that begins on the level
    // has not crossed it.
    if (rising ? (a < 0.0 && b >= 0.0) : (a > 0.0 && b <= 0.0)) {
      const StepCubic cubic(trace[k], trace[k + 1]);
      return cubic.range(StepCubic::root([&](double t) { return cubic.at(t) - level; }));
    }
  }
  return std::nullopt;
}

// --- truing -------------------------------------------------------------------------------------

std::string correction_text(const TrueDrop& drop) {
  switch (drop.unit) {
    case TrueDrop::Unit::Inches:
      return number_text(drop.value, 3) + " in";
    case TrueDrop::Unit::Moa:
      return number_text(drop.value, 3) + " MOA";
    case TrueDrop::Unit::Mil:
      return number_text(drop.value, 3) + " mil";
  }
  return number_text(drop.value, 3);
}

// The path at the range that the correction seen there stands for (in).
double seen_path(const TrueDrop& drop) {
  // The sign turns because an upward correction answers a low bullet: 10 MOA up at 300 ft stands
  // for a path of -10.47 in.
  switch (drop.unit) {
    case TrueDrop::Unit::Inches:
      return -drop.value;
    case TrueDrop::Unit::Moa:
      return -angle_offset(AngleUnit::Moa, drop.value, drop.range);
    case TrueDrop::Unit::Mil:
      return -angle_offset(AngleUnit::Mil, drop.value, drop.range);
  }
  return -drop.value;
}

CardInput with_trial(const CardInput& in, TrueBy by, double x) {
  // Works on a copy, so the given entries stay untouched between trials. What x means depends on
  // by: a velocity in ft/s, or a factor on the coefficient.
  CardInput trial = in;
  if (by == TrueBy::MuzzleVelocity) {
    trial.muzzle_velocity = x;
  } else {
    // All bands take the same factor, which keeps their ratios and leaves their velocities rising;
    // a positive factor also keeps each coefficient above 0.
    for (ballistics::CoefficientPoint& point : trial.bc) point.bc *= x;
  }
  return trial;
}

}  // namespace

// --- angles, clicks, regimes, ranges ------------------------------------------------------------

double offset_angle(AngleUnit unit, double offset_in, double range_ft) {
  // An angle has no meaning at the muzzle, and the division below would be by zero.
  if (range_ft == 0.0) return 0.0;
  const double radians = std::atan(offset_in / (range_ft * kInchesPerFoot));
  return unit == AngleUnit::Moa ? radians * kMoaPerRadian : radians * kMilPerRadian;
}

double angle_offset(AngleUnit unit, double angle, double range_ft) {
  // Undoes offset_angle for ranges above 0, with tan against its atan; truing relies on the two
  // agreeing.
  const double radians = unit == AngleUnit::Moa ? angle / kMoaPerRadian : angle / kMilPerRadian;
  return std::tan(radians) * range_ft * kInchesPerFoot;
}

double clicks(double correction, double click_value) {
  // At 0.25 a click, -0.1 is -0.4 clicks, which rounds to -0; adding 0.0 makes it a plain 0. A
  // correction of 2.125 is 8.5 clicks and becomes 9.
  return std::round(correction / click_value) + 0.0;  // std::round takes halves away from 0
}

Regime regime_of(double mach) {
  // Tested from the top down, so each bound belongs to the faster regime: Mach 1.2 is supersonic
  // and Mach 1.0 transonic.
  if (mach >= 1.2) return Regime::Supersonic;
  if (mach >= 1.0) return Regime::Transonic;
  return Regime::Subsonic;
}

std::string_view regime_name(Regime regime) {
  switch (regime) {
    case Regime::Supersonic:
      return "supersonic";
    case Regime::Transonic:
      return "transonic";
    case Regime::Subsonic:
      return "subsonic";
  }
  return "subsonic";
}

CardOutcome<std::vector<double>> card_ranges(double start, double step, double end) {
  // A step of 0 or less has to be refused before the division below. END equal to START is allowed
  // and gives one row.
  if (!finite(start) || !finite(step) || !finite(end) || start < 0.0 || !(step > 0.0) ||
      end < start) {
    return invalid(
        "the ranges must be START:STEP:END with START 0 or more, STEP above 0 and END "
        "not below START");
  }
  // A last row that the division puts a hair below END is still a row.
  const double intervals = std::floor((end - start) / step * (1.0 + 1e-12) + 1e-9);
  // Compared as a double before the cast, because a tiny step can give a count too large for an
  // integer. 0:1:999 gives 1000 rows and passes; 0:1:1000 is refused.
  if (intervals + 1.0 > double(kMaxCardRows)) {
    return invalid("the ranges give more than 1000 rows");
  }
  std::vector<double> ranges;
  // For 0:0.1:0.3 the quotient comes out just under 3; the slack above lifts it over, so the count
  // is 4 and the row at 0.3 is kept.
  const auto count = static_cast<std::size_t>(intervals) + 1;
  ranges.reserve(count);
  // Each range is multiplied out from the start instead of added to the last, so rounding errors
  // do not pile up along the card.
  for (std::size_t k = 0; k < count; ++k) ranges.push_back(start + step * double(k));
  return ranges;
}

// --- the card -----------------------------------------------------------------------------------

CardOutcome<double> card_zero(const CardInput& input) {
  // Must come before the dereference of coefficient_of below. The card's ranges are not checked,
  // since the zero does not use them.
  if (auto problem = check_input(input)) return *problem;
  return zero_with(input, *coefficient_of(input));
}

CardOutcome<CardSolution> solve_card(const CardInput& in) {
  if (auto problem = check_input(in)) return *problem;
  if (auto problem = check_ranges(in)) return *problem;
  const Coefficient coefficient = *coefficient_of(in);
  const CardOutcome<double> zero = zero_with(in, coefficient);
  // Without a zero there is no elevation to fly the card at, so its refusal becomes the card's.
  if (zero.refused()) return zero.refusal();

  // With the Earth's rotation the same flight without it, side by side on the same steps: the
  // difference is the rotation's part.
  const Shot shot = card_shot(in, coefficient, *zero);
  // Holds the flight the rows are made from in either branch; still stays empty without Earth
  // entries, which later gives row_of a null pointer.
  Flight full;
  std::optional<Flight> still;
  if (in.earth) {
    // A copy that differs in the rotation alone, or the difference of the two flights would
    // contain something else as well.
    Shot without = shot;
    without.earth.reset();
    const ballistics::FlightPairResult pair = ballistics::fly_pair(shot, without, in.ranges);
    if (!pair) return flight_refusal(pair.failure(), in, in.look_angle);
    full = pair->lead;
    still = pair->other;
  } else {
    const FlightResult flight = ballistics::fly(shot, in.ranges);
    // Here a range the bullet does not reach refuses the whole card, unlike in the searches, where
    // it only counts as low.
    if (!flight) return flight_refusal(flight.failure(), in, in.look_angle);
    full = *flight;
  }

  CardSolution solution;
  solution.zero_elevation = *zero;
  solution.zero_elevation_moa = *zero * kMoaPerRadian;
  solution.stability = stability_of(in);
  solution.rows.reserve(in.ranges.size());
  // Points are matched by index, which holds because both flights of the pair were flown to the
  // same ranges.
  for (std::size_t i = 0; i < full.points.size(); ++i) {
    const ballistics::FlightPoint* without = still ? &still->points[i] : nullptr;
    solution.rows.push_back(row_of(full.points[i], without, solution.stability, in));
  }
  return solution;
}

CardOutcome<PointBlank> point_blank_range(const CardInput& in, double vital_in) {
  if (auto problem = check_input(in)) return *problem;
  if (!finite(vital_in) || !(vital_in > 0.0)) return invalid("the vital zone must be above 0");
  const double half = vital_in / 2.0;
  Shot shot = zero_shot(in, *coefficient_of(in));
  std::vector<double> marks;
  const double farthest = card_max_range(in.metric);
  // Stops strictly short of the farthest range, which is then added once as the last mark: at 9000
  // ft that is 150 to 8850 and then 9000, 60 marks in all.
  for (double s = kPointBlankMark; s < farthest; s += kPointBlankMark) marks.push_back(s);
  marks.push_back(farthest);
  FlightGrid grid;
  // The flight most recently flown by fly_at. The lambdas and the code after the search read it,
  // so it has to be the flight of the elevation they mean.
  Flight last;
  const auto fly_at = [&](double tangent) -> std::optional<CardRefusal> {
    shot.elevation = std::atan(tangent);
    // The trace is kept for the apex and the crossings, and the flight ends once the path falls
    // below the lower edge of the zone, beyond which nothing is needed.
    FlightResult flight =
        ballistics::fly(shot, marks, {.grid = &grid, .keep_trace = true, .stop_below = -half});
    // Any failed flight ends this search with a refusal; falling short is not counted as low here,
    // as it is in zero_with.
    if (!flight) return flight_refusal(flight.failure(), in, 0.0);
    last = *flight;
    return std::nullopt;
  };
  // How far the apex lies above the upper edge of the zone. It rises with the tangent, as
  // increasing_root requires.
  const auto apex_above = [&](double tangent) -> Probe {
    if (auto problem = fly_at(tangent)) return {0.0, *problem};
    return {apex_of(last.trace).path - half, {}};
  };
  // Known without a flight: with a sight 1.5 in high and an 8 in zone it is -1.5 - 4 = -5.5.
  const double level = -in.sight_height - half;  // the bore parallel: the apex is the muzzle
  // The launch whose vacuum parabola rises from the muzzle to the apex, as a first guess.
  const double rise_ft = (in.sight_height + half) / kInchesPerFoot;
  // The upward speed needed for the rise, over the muzzle speed: 5.5 in is 0.458 ft, which takes
  // about 5.43 ft/s, and at 2800 ft/s that is a tangent near 0.00194.
  const double guess = std::sqrt(2.0 * ballistics::kGravity * rise_ft) / in.muzzle_velocity;
  const Root root = increasing_root(apex_above, 0.0, level, kSteepestTangent, guess, 1e-15, 1e-6);
  if (root.status == RootStatus::Refused) return root.refusal;
  if (root.status == RootStatus::NotBracketed) {
    return refusal(CardProblem::PointBlankBeyond,
                   "no barrel elevation up to 45 degrees lifts the bullet " +
                       length_text(half, in.metric) + " above the line of sight");
  }
  // Flown at the root so that last surely holds the flight that the results below are read from.
  if (auto problem = fly_at(root.x)) return *problem;
  // The bullet was still above the lower edge at the card's farthest range, so the end of the
  // point-blank range was not seen.
  if (!last.stopped) {
    return refusal(CardProblem::PointBlankBeyond,
                   "the point-blank range for a vital zone of " + length_text(vital_in, in.metric) +
                       " reaches past " + range_text(card_max_range(in.metric), in.metric) +
                       ", the farthest range of a card");
  }
  const Apex apex = apex_of(last.trace);
  PointBlank result;
  result.elevation = std::atan(root.x);
  // With the sight height 0 the path starts on the line, which crossing does not count, so 0 is
  // given directly.
  result.near_zero = in.sight_height > 0.0 ? crossing(last.trace, 0.0, true, 0).value_or(0.0) : 0.0;
  result.far_zero = crossing(last.trace, 0.0, false, apex.step).value_or(0.0);
  result.zero = result.far_zero;
  // Searched from the apex on, so that only the final fall out of the zone counts. If no step end
  // shows the crossing, the range where the stopped flight ended is used.
  result.max_range =
      crossing(last.trace, -half, false, apex.step).value_or(last.trace.back().range);
  // Only a bore lower than half the zone starts outside it: with a 1.5 in sight height and a 2 in
  // zone, the bullet begins at -1.5 and comes in when it passes -1.
  result.start = in.sight_height > half ? crossing(last.trace, -half, true, 0).value_or(0.0) : 0.0;
  return result;
}

CardOutcome<Truing> true_card(const CardInput& in, const TrueDrop& drop, TrueBy by) {
  if (auto problem = check_input(in)) return *problem;
  // The muzzle is refused because an angle there spans no offset and every trial would give the
  // same path.
  if (!finite(drop.range) || !(drop.range > 0.0) || drop.range > card_max_range(in.metric)) {
    return invalid("the range of the drop seen must be above 0 and at most " +
                   range_text(card_max_range(in.metric), in.metric));
  }
  if (!finite(drop.value)) return invalid("the drop seen must be a number");
  const double target = seen_path(drop);
  const std::array<double, 1> ranges{drop.range};
  // Each value tried flies on steps of its own: one grid would fit the first value tried, far
  // from the one found, and leave the found value a trace away from what its own card gives.
  const auto miss = [&](double x) -> Probe {
    // The trial goes through the whole chain a card does: its own coefficient, its own zero, then
    // the flight in the card's conditions. Keeping the old zero would match the drop for a rifle
    // sighted in with another load.
    const CardInput trial = with_trial(in, by, x);
    const Coefficient coefficient = *coefficient_of(trial);
    const CardOutcome<double> zero = zero_with(trial, coefficient);
    if (zero.refused()) {
      // A trial too weak to be zeroed counts as far too low, so the search moves to higher values;
      // other refusals end it.
      if (zero.refusal().problem == CardProblem::ZeroNotFound ||
          zero.refusal().problem == CardProblem::BeyondReach) {
        return {-kInfinity, {}};
      }
      return {0.0, zero.refusal()};
    }
    const FlightResult flight = ballistics::fly(card_shot(trial, coefficient, *zero), ranges);
    if (!flight) {
      if (fell_short(flight.failure())) return {-kInfinity, {}};
      return {0.0, flight_refusal(flight.failure(), trial, trial.look_angle)};
    }
    return {flight->points.back().path - target, {}};
  };

  double low = 0.0, high = 0.0, given = 1.0;
  if (by == TrueBy::MuzzleVelocity) {
    given = in.muzzle_velocity;
    // Within the drag table's Mach numbers at the muzzle, with a margin for the wind.
    const double sound = ballistics::AirColumn(in.air).at(0.0).speed_of_sound;
    // The air speed at the muzzle can differ from the ground speed by at most the wind, so the
    // full wind is taken off both ends whatever its direction.
    const double wind = in.wind_mph * kFeetPerSecondPerMph;
    // The narrower of the two limits holds: from 2800 ft/s the span is 1400 to 5600 unless the
    // drag table covers less.
    low = std::max(given * kSlowestTrueVelocity, in.drag->lowest_mach() * sound * 1.001 + wind);
    high = std::min(given * kFastestTrueVelocity, in.drag->highest_mach() * sound * 0.999 - wind);
  } else {
    low = kSmallestTrueFactor;
    high = kLargestTrueFactor;
  }
  // Captures low and high by reference, so it must be called after they are set; the message then
  // names the span really searched.
  const auto not_found = [&] {
    const std::string span = by == TrueBy::MuzzleVelocity
                                 ? "no muzzle velocity from " + velocity_text(low, in.metric) +
                                       " to " + velocity_text(high, in.metric)
                                 : "no ballistic coefficient from " + number_text(low, 1) + " to " +
                                       number_text(high, 1) + " times the one given";
    return refusal(CardProblem::TruingNotFound,
                   span + " gives an elevation correction of " + correction_text(drop) + " at " +
                       range_text(drop.range, in.metric) + " in the card's conditions");
  };
  // The drag table's limits can leave nothing of the span about the given velocity.
  if (!(low < high)) return not_found();
  const Probe at_low = miss(low);
  if (at_low.refusal) return *at_low.refusal;
  // The lowest value tried already puts the bullet as high as the drop seen, or higher, and larger
  // values would only raise it.
  if (at_low.value >= 0.0) return not_found();
  // Starting from the given value means a drop that already agrees ends the search on its first
  // flight.
  const double first = std::clamp(given, low, high);
  // In the units of x: ft/s for a velocity, a bare factor for the coefficient.
  const double x_tolerance = by == TrueBy::MuzzleVelocity ? 1e-7 : 1e-10;
  const Root root =
      increasing_root(miss, low, at_low.value, high, first, x_tolerance, kPathTolerance);
  if (root.status == RootStatus::Refused) return root.refusal;
  if (root.status == RootStatus::NotBracketed) return not_found();

  Truing truing;
  truing.by = by;
  // Built the same way as each trial, so solve_card on these entries works from the value the
  // search settled on.
  truing.trued = with_trial(in, by, root.x);
  if (by == TrueBy::MuzzleVelocity) {
    truing.value = root.x;
    truing.factor = root.x / in.muzzle_velocity;
  } else {
    truing.factor = root.x;
    // A single coefficient is given as the new number, 0.45 with a factor of 1.02 as 0.459. Bands
    // have no one number, so the factor stands in both fields.
    truing.value = in.bc.size() == 1 ? truing.trued.bc.front().bc : root.x;
  }
  return truing;
}

}  // namespace travo::calculations
