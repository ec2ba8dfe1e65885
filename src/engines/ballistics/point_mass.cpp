#include "engines/ballistics/point_mass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "numbers/unit_factors.h"

namespace travo::ballistics {
namespace {

using unit_factors::kFeetPerSecondPerMph;
using unit_factors::kFeetPerYardExact;
using unit_factors::kInchesPerFoot;
constexpr double kGrainsPerPound = unit_factors::kGrainsPerPound;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// The zero search: the height at the zero range must come within this of the line of sight (ft).
constexpr double kZeroTolerance = 1e-7;
constexpr double kFloorSquared = kPointMassVelocityFloor * kPointMassVelocityFloor;
// The quartics of the zeros must be trusted to this at every mark (ft).
constexpr double kInterpolationTolerance = 1e-5;
constexpr int kMaxZeroRuns = 60;
// The steepest launch the search tries: 45 degrees above the line of sight.
constexpr double kSteepestLaunch = 1.0;
// Brackets narrower than this (in the tangent of the angle) hold no reachable zero.
constexpr double kNarrowestBracket = 1e-12;
// The limits of a step (times the options' scale): a longest step; a fraction of the distance in
// which the drag could slow the bullet by a factor e; and a step in which the drag coefficient
// changes by no more than a fraction of itself, which only matters near the speed of sound.
constexpr double kLongestStep = 100.0;
constexpr double kStepsPerDragLength = 20.0;
constexpr double kCoefficientChangePerStep = 0.05;
// A bound on the work of one table, for a very short step asked through the options.
constexpr double kMaxStepsPerMark = 1e5;

// Marks every half interval: mark k is at k * interval / 2, so range point i is mark 2i and the
// half-way point of range point i is mark i.
constexpr std::size_t kMarks = 2 * kMaxRangePoints - 1;
// The flights that give every zero: the level flight and four more (see interpolated_zero).
constexpr std::size_t kNodes = 5;
// Flights flown side by side, at most.
constexpr std::size_t kLanes = kNodes;

// The bullet at a distance x downrange: time, height above the line of sight, sideways offset
// (downwind positive) and the velocity over the ground, in feet and seconds.
struct State {
  double t, y, z, vx, vy, vz;
};

double speed(const State& s) { return std::sqrt(s.vx * s.vx + s.vy * s.vy + s.vz * s.vz); }

// What stays fixed over one table.
struct Flight {
  const DragTable* drag;
  double drag_factor;      // 2.08551e-4 / C: retardation = drag_factor * Cd * v^2
  double inverse_sound;    // 1 / speed of sound
  double wind;             // crosswind, ft/s
  double muzzle_velocity;  // ft/s
  double sight_height;     // ft
  double half_interval;    // ft, from one mark to the next
  double longest_step;     // ft
  double coefficient_change;  // the largest relative change of the drag coefficient in a step
  int last_mark;           // 2 * intervals
};

// The steps of each half interval. The level flight chooses them as it goes and every other flight
// takes the same, so that all flights share one grid in range.
struct Schedule {
  std::array<int, kMarks> steps{};
};

enum class RunStatus { Flying, OutsideTable, BelowFloor, TooSteep };

// The states of all lanes, one array per quantity, so that a loop over the lanes runs the
// same arithmetic on independent data.
struct LaneStates {
  std::array<double, kLanes> t, y, z, vx, vy, vz;
};

// Up to kLanes flights launched at different angles and stepped together, each to a mark of its
// own. The flights do not depend on each other, so the processor overlaps their steps, where a
// single flight would wait on each square root, division and table look-up in turn.
class Flights {
 public:
  // Lane k (at most kLanes) is launched at tangents[k] above the line of sight and flies to
  // marks[k]. With `level`, lane 0 is the level flight: its states are kept and it chooses the
  // steps of the schedule as it goes; otherwise the flights follow the schedule.
  Flights(const Flight& flight, Schedule& schedule, std::span<const double> tangents,
          std::span<const int> marks, bool level = false)
      : flight_(flight), schedule_(schedule), count_(tangents.size()), level_(level) {
    for (std::size_t k = 0; k < count_; ++k) {
      const double cos_launch = 1.0 / std::sqrt(1.0 + tangents[k] * tangents[k]);
      now_.t[k] = 0.0;
      now_.y[k] = -flight.sight_height;
      now_.z[k] = 0.0;
      now_.vx[k] = flight.muzzle_velocity * cos_launch;
      now_.vy[k] = flight.muzzle_velocity * tangents[k] * cos_launch;
      now_.vz[k] = 0.0;
      target_[k] = marks[k];
      status_[k] = RunStatus::Flying;
    }
    record(0);
  }

  // Flies every lane on to its mark, or to where its bullet fails.
  void fly() {
    for (;;) {
      std::size_t first = 0;
      while (first < count_ && !active(first)) ++first;
      if (first == count_) return;
      const auto m = static_cast<std::size_t>(mark_);
      if (level_) schedule_.steps[m] = steps_from_here();
      const int steps = schedule_.steps[m];
      const double h = flight_.half_interval / steps;
      for (int i = 0; i < steps; ++i) step(first, h);
      record(++mark_);
    }
  }

  // Sends a lane further, for the next fly().
  void extend(std::size_t lane, int mark) { target_[lane] = std::max(target_[lane], mark); }

  RunStatus status(std::size_t lane) const { return status_[lane]; }
  // The mark a failed lane did not reach.
  int failed_before(std::size_t lane) const { return failed_before_[lane]; }
  double height(std::size_t lane, int mark) const {
    return heights_[static_cast<std::size_t>(mark)][lane];
  }
  const State& level_state(int mark) const { return states_[static_cast<std::size_t>(mark)]; }

 private:
  bool active(std::size_t lane) const {
    return status_[lane] == RunStatus::Flying && mark_ < target_[lane];
  }

  // The rates of change per foot downrange of lanes [first, count_) at `s`. Each lane's values
  // are read before any is written, so that the writes need not be assumed to change them.
  void rates(std::size_t first, const LaneStates& s, LaneStates& d) {
    const DragTable& drag = *flight_.drag;
    const double wind = flight_.wind;
    const double inverse_sound = flight_.inverse_sound;
    const double drag_factor = flight_.drag_factor;
    const double lowest = drag.lowest_mach();
    const double highest = drag.highest_mach();
    for (std::size_t k = first; k < count_; ++k) {
      const double vx = s.vx[k];
      const double vy = s.vy[k];
      const double vz = s.vz[k];
      const double rz = vz - wind;
      const double air_speed = std::sqrt(vx * vx + vy * vy + rz * rz);
      const double mach = air_speed * inverse_sound;
      outside_[k] |= static_cast<int>(mach < lowest) | static_cast<int>(mach > highest);
      const double retardation = drag_factor * drag.cd(mach) * air_speed;
      const double per_foot = 1.0 / vx;
      d.t[k] = per_foot;
      d.y[k] = vy * per_foot;
      d.z[k] = vz * per_foot;
      d.vx[k] = -retardation;  // -retardation * vx / vx
      d.vy[k] = (-retardation * vy - kGravity) * per_foot;
      d.vz[k] = -retardation * rz * per_foot;
    }
  }

  // next = now + h * d, for lanes [first, count_).
  void advance(std::size_t first, double h, const LaneStates& d, LaneStates& next) const {
    for (std::size_t k = first; k < count_; ++k) {
      next.t[k] = now_.t[k] + h * d.t[k];
      next.y[k] = now_.y[k] + h * d.y[k];
      next.z[k] = now_.z[k] + h * d.z[k];
      next.vx[k] = now_.vx[k] + h * d.vx[k];
      next.vy[k] = now_.vy[k] + h * d.vy[k];
      next.vz[k] = now_.vz[k] + h * d.vz[k];
    }
  }

  // The steps of the next half interval, from the level lane's Mach number: the longest step, or
  // shorter where the drag coefficient changes fast over the Mach numbers the bullet will pass.
  // The coefficient's rate of change per foot is |dCd/dM| * dM/dx, and dM/dx = -K Cd M: a step of
  // h changes it by a fraction K |dCd/dM| M h of itself.
  int steps_from_here() const {
    const double rz = now_.vz[0] - flight_.wind;
    const double mach =
        std::sqrt(now_.vx[0] * now_.vx[0] + now_.vy[0] * now_.vy[0] + rz * rz) *
        flight_.inverse_sound;
    const DragTable& drag = *flight_.drag;
    const double slowest =
        mach * std::exp(-flight_.drag_factor * drag.highest_cd() * flight_.half_interval);
    const double steepest = drag.steepest_slope(slowest, mach);
    double h = flight_.longest_step;
    if (steepest > 0.0) {
      h = std::min(h, flight_.coefficient_change / (flight_.drag_factor * steepest * mach));
    }
    return static_cast<int>(std::clamp(std::ceil(flight_.half_interval / h), 1.0, kMaxStepsPerMark));
  }

  // One classical Runge-Kutta step of every flying lane from `first` on; a lane that is done or
  // has failed keeps its state.
  void step(std::size_t first, double h) {
    for (std::size_t k = first; k < count_; ++k) outside_[k] = 0;
    rates(first, now_, k1_);
    advance(first, 0.5 * h, k1_, probe_);
    rates(first, probe_, k2_);
    advance(first, 0.5 * h, k2_, probe_);
    rates(first, probe_, k3_);
    advance(first, h, k3_, probe_);
    rates(first, probe_, k4_);
    const double sixth = h / 6.0;
    for (std::size_t k = first; k < count_; ++k) {
      if (!active(k)) continue;
      const double vx = now_.vx[k] + sixth * (k1_.vx[k] + 2.0 * (k2_.vx[k] + k3_.vx[k]) + k4_.vx[k]);
      const double vy = now_.vy[k] + sixth * (k1_.vy[k] + 2.0 * (k2_.vy[k] + k3_.vy[k]) + k4_.vy[k]);
      const double vz = now_.vz[k] + sixth * (k1_.vz[k] + 2.0 * (k2_.vz[k] + k3_.vz[k]) + k4_.vz[k]);
      if (outside_[k] != 0) {
        status_[k] = RunStatus::OutsideTable;
      } else if (!(vx * vx + vy * vy + vz * vz > kFloorSquared)) {
        status_[k] = RunStatus::BelowFloor;
      } else if (vy < -vx) {
        status_[k] = RunStatus::TooSteep;
      }
      if (status_[k] != RunStatus::Flying) {
        failed_before_[k] = mark_ + 1;
        continue;
      }
      now_.t[k] += sixth * (k1_.t[k] + 2.0 * (k2_.t[k] + k3_.t[k]) + k4_.t[k]);
      now_.y[k] += sixth * (k1_.y[k] + 2.0 * (k2_.y[k] + k3_.y[k]) + k4_.y[k]);
      now_.z[k] += sixth * (k1_.z[k] + 2.0 * (k2_.z[k] + k3_.z[k]) + k4_.z[k]);
      now_.vx[k] = vx;
      now_.vy[k] = vy;
      now_.vz[k] = vz;
    }
  }

  void record(int mark) {
    const auto m = static_cast<std::size_t>(mark);
    for (std::size_t k = 0; k < count_; ++k) heights_[m][k] = now_.y[k];
    if (level_) {
      states_[m] = {now_.t[0], now_.y[0], now_.z[0], now_.vx[0], now_.vy[0], now_.vz[0]};
    }
  }

  const Flight& flight_;
  Schedule& schedule_;
  std::size_t count_;
  bool level_;
  int mark_ = 0;
  LaneStates now_, probe_, k1_, k2_, k3_, k4_;
  std::array<int, kLanes> target_;
  std::array<RunStatus, kLanes> status_;
  std::array<int, kLanes> failed_before_;
  std::array<int, kLanes> outside_;  // int, not bool: a char store would alias the table
  std::array<std::array<double, kLanes>, kMarks> heights_;
  std::array<State, kMarks> states_;
};

PointMassFailure failure(PointMassError error, std::string message) {
  return {error, std::move(message)};
}

PointMassFailure run_failure(RunStatus status, double range, const DragTable& drag) {
  switch (status) {
    case RunStatus::OutsideTable:
      return failure(PointMassError::OutsideDragTable,
                     "the bullet's Mach number leaves the " + drag.name() +
                         " drag table before " + feet_text(range));
    case RunStatus::BelowFloor:
      return failure(PointMassError::VelocityFloor,
                     "the bullet slows to 200 ft/s or less before " + feet_text(range));
    case RunStatus::TooSteep:
    case RunStatus::Flying:
      break;
  }
  return failure(PointMassError::BeyondReach,
                 "the bullet falls steeper than 45 degrees before " + feet_text(range) +
                     ": the range is beyond its reach in flat fire");
}

bool finite(double value) { return std::isfinite(value); }

std::optional<PointMassFailure> check_input(const BulletPathInput& in, const DragTable& drag,
                                            const PointMassOptions& options) {
  const auto invalid = [](std::string message) {
    return failure(PointMassError::InvalidInput, std::move(message));
  };
  if (in.intervals < 1 || in.intervals > kPointMassMaxIntervals) {
    return invalid("the number of intervals must be 1 to " +
                   std::to_string(kPointMassMaxIntervals));
  }
  if (!finite(in.interval) || !(in.interval > 0.0f)) {
    return invalid("the interval must be a distance above 0");
  }
  if (double(in.interval) * in.intervals > kPointMassMaxRangeFeet) {
    return invalid("the total range must not exceed " + feet_text(kPointMassMaxRangeFeet));
  }
  if (in.angle < -kPointMassMaxAngle || in.angle > kPointMassMaxAngle) {
    return invalid("the angle of fire must be within 89 degrees of level");
  }
  if (!finite(in.sight_height) || in.sight_height < 0.0f) {
    return invalid("the sight height must be 0 or more");
  }
  if (!finite(in.weight) || !(in.weight > 0.0f)) return invalid("the weight must be above 0");
  if (!finite(in.bc) || !(in.bc > 0.0f)) {
    return invalid("the ballistic coefficient must be above 0");
  }
  if (!finite(in.atmos_factor) || !(in.atmos_factor > 0.0f)) {
    return invalid("the atmospheric correction must be above 0");
  }
  if (!finite(in.crosswind)) return invalid("the crosswind must be a number");
  if (!finite(in.muzzle_velocity) || !(in.muzzle_velocity > kPointMassVelocityFloor)) {
    return invalid("the muzzle velocity must be above 200 ft/s");
  }
  if (!finite(options.step_scale) || !(options.step_scale > 0.0)) {
    return invalid("the step scale must be above 0");
  }
  const double wind = double(in.crosswind) * kFeetPerSecondPerMph;
  const double muzzle_air_speed = std::hypot(double(in.muzzle_velocity), wind);
  if (!drag.covers(muzzle_air_speed / kStandardSpeedOfSound)) {
    std::ostringstream text;
    text.precision(2);
    text << std::fixed << "the muzzle velocity is Mach " << muzzle_air_speed / kStandardSpeedOfSound
         << ", outside the " << drag.name() << " drag table (Mach " << drag.lowest_mach()
         << " to " << drag.highest_mach() << ")";
    return failure(PointMassError::OutsideDragTable, text.str());
  }
  return std::nullopt;
}

// The zero of one range point: the launch tangent at which the bullet crosses the line of sight
// at the range point's mark, and its heights at every mark out to the last.
struct ZeroPath {
  double tangent = 0.0;
  std::array<double, kMarks> height{};
};

ZeroPath zero_path(const Flights& flights, std::size_t lane, double tangent, int last_mark) {
  ZeroPath path;
  path.tangent = tangent;
  for (int m = 0; m <= last_mark; ++m) path.height[static_cast<std::size_t>(m)] = flights.height(lane, m);
  return path;
}

// The careful search, for a zero the quick one did not settle: secant steps inside a bracket
// [low, high] of tangents whose heights at the mark lie below and above the line of sight, and
// bisection whenever a secant step would leave it. A flight that fails before the mark counts as
// too steep and closes the bracket from above.
std::variant<ZeroPath, PointMassFailure> search_zero(const Flight& flight, Schedule& schedule,
                                                     int mark, double guess,
                                                     double height_at_level, double range) {
  double low = 0.0;
  double high = kSteepestLaunch;
  bool high_known = false;  // whether a flight at `high` came out above the line of sight
  double last_tangent = 0.0;
  double last_height = height_at_level;
  double tangent = std::clamp(guess, 0.0, kSteepestLaunch);
  RunStatus steeper_fails = RunStatus::Flying;  // why a steeper launch failed, if one did
  const int one_mark[] = {mark};
  for (int attempt = 0; attempt < kMaxZeroRuns; ++attempt) {
    const double tangents[] = {tangent};
    Flights run(flight, schedule, tangents, one_mark);
    run.fly();
    if (run.status(0) != RunStatus::Flying) {
      steeper_fails = run.status(0);
      high = tangent;
      high_known = false;
      tangent = 0.5 * (low + high);
    } else {
      const double height = run.height(0, mark);
      if (std::fabs(height) <= kZeroTolerance) {
        run.extend(0, flight.last_mark);
        run.fly();
        if (const RunStatus rest = run.status(0); rest != RunStatus::Flying) {
          return run_failure(rest, flight.half_interval * run.failed_before(0), *flight.drag);
        }
        return zero_path(run, 0, tangent, flight.last_mark);
      }
      if (height < 0.0) {
        if (tangent >= kSteepestLaunch) break;  // even 45 degrees falls short
        low = tangent;
      } else {
        high = tangent;
        high_known = true;
      }
      double next = tangent - height * (tangent - last_tangent) / (height - last_height);
      if (!std::isfinite(next) || next <= low || next >= high) {
        next = high_known ? 0.5 * (low + high) : std::min(2.0 * tangent + 1e-6, high);
      }
      last_tangent = tangent;
      last_height = height;
      tangent = next;
    }
    if (high - low < kNarrowestBracket) break;
  }
  if (high - low < kNarrowestBracket || !high_known) {
    std::string why;
    switch (steeper_fails) {
      case RunStatus::BelowFloor: why = " (launched steeper, it slows to 200 ft/s or less)"; break;
      case RunStatus::TooSteep: why = " (launched steeper, it falls steeper than 45 degrees)"; break;
      case RunStatus::OutsideTable: why = " (launched steeper, it leaves the drag table)"; break;
      case RunStatus::Flying: break;
    }
    return failure(PointMassError::BeyondReach,
                   "no launch angle up to 45 degrees carries the bullet to the line of sight at " +
                       feet_text(range) + ": the zero is beyond its reach" + why);
  }
  return failure(PointMassError::NoConvergence,
                 "the zero search for " + feet_text(range) + " did not settle");
}

// The flights of the zeros are not flown one by one. The height at a mark is a smooth function of
// the launch tangent (for flat fire all but linear), so the level flight and four more, launched
// at tangents spread evenly up to a little beyond the steepest zero, are flown side by side; at
// each mark a quartic through their five heights gives the height for any tangent in between.
// The zero is the root of the quartic at the zero range, and the path the quartics' values at it.
// Where a quartic cannot be trusted to kInterpolationTolerance at any mark (what its last node
// adds bounds its error), or the root is not inside the spread, the zero is searched for directly.
constexpr double kSpreadMargin = 1.1;

// The steepest tangent the zeros will need, roughly: a flight with a quarter of the steps, and the
// tangent that would lift its level-bore drop at each range point, with a margin. 0 when the rough
// flight fails (the level flight then says why, or the zeros are searched for directly).
double zero_spread(const Flight& flight) {
  Schedule rough;
  rough.steps.fill(static_cast<int>(
      std::clamp(std::ceil(flight.half_interval / (4.0 * flight.longest_step)), 1.0,
                 kMaxStepsPerMark)));
  const double level_tangent[] = {0.0};
  const int last_mark[] = {flight.last_mark};
  Flights run(flight, rough, level_tangent, last_mark);
  run.fly();
  if (run.status(0) != RunStatus::Flying) return 0.0;
  double steepest = 0.0;
  for (int m = 2; m <= flight.last_mark; m += 2) {
    steepest = std::max(steepest, -run.height(0, m) / (flight.half_interval * m));
  }
  if (!(steepest > 0.0) || steepest * kSpreadMargin > kSteepestLaunch) return 0.0;
  return steepest * kSpreadMargin;
}

// The heights at one mark as a quartic of the launch tangent, in Newton's form over the nodes
// 0, s/4, s/2, 3s/4 and s.
class HeightQuartic {
 public:
  HeightQuartic(const std::array<double, kNodes>& heights, double spread) : spread_(spread) {
    a_ = heights;
    const double step = spread / double(kNodes - 1);
    for (std::size_t order = 1; order < kNodes; ++order) {
      for (std::size_t k = kNodes - 1; k >= order; --k) {
        a_[k] = (a_[k] - a_[k - 1]) / (double(order) * step);
      }
    }
  }

  double operator()(double u) const {
    double value = a_[kNodes - 1];
    for (std::size_t k = kNodes - 1; k-- > 0;) value = a_[k] + (u - node(k)) * value;
    return value;
  }

  // What the last node adds at u: a bound on how far the quartic is from the heights.
  double doubt(double u) const {
    double product = a_[kNodes - 1];
    for (std::size_t k = 0; k + 1 < kNodes; ++k) product *= u - node(k);
    return std::fabs(product);
  }

 private:
  double node(std::size_t k) const { return spread_ * double(k) / double(kNodes - 1); }

  double spread_;
  std::array<double, kNodes> a_;
};

// The root of q in [0, spread], where q(0) < 0 < q(spread): regula falsi with the Illinois
// halving, which keeps the bracket and converges superlinearly.
double quartic_root(const HeightQuartic& q, double spread) {
  double low = 0.0;
  double high = spread;
  double q_low = q(low);
  double q_high = q(high);
  int kept_side = 0;
  double u = low;
  for (int i = 0; i < 100 && high - low > 1e-15; ++i) {
    u = (low * q_high - high * q_low) / (q_high - q_low);
    const double value = q(u);
    if (value == 0.0) return u;
    if (value < 0.0) {
      low = u;
      q_low = value;
      if (kept_side == -1) q_high *= 0.5;
      kept_side = -1;
    } else {
      high = u;
      q_high = value;
      if (kept_side == 1) q_low *= 0.5;
      kept_side = 1;
    }
  }
  return u;
}

// The quartics of every mark, from the five flights.
std::vector<HeightQuartic> height_quartics(const Flights& flights, double spread, int last_mark) {
  std::vector<HeightQuartic> quartics;
  quartics.reserve(static_cast<std::size_t>(last_mark) + 1);
  std::array<double, kNodes> heights{};
  for (int m = 0; m <= last_mark; ++m) {
    for (std::size_t k = 0; k < kNodes; ++k) heights[k] = flights.height(k, m);
    quartics.emplace_back(heights, spread);
  }
  return quartics;
}

// The zero of the range point at a mark from the quartics. When they cannot be trusted with the
// path, the path's heights are left out (`trusted` false) and the tangent serves as a guess.
struct InterpolatedZero {
  ZeroPath path;
  bool trusted = false;
};

std::optional<InterpolatedZero> interpolated_zero(const std::vector<HeightQuartic>& quartics,
                                                  double spread, int zero_mark) {
  const HeightQuartic& at_zero = quartics[static_cast<std::size_t>(zero_mark)];
  if (!(at_zero(0.0) < 0.0 && at_zero(spread) > 0.0)) return std::nullopt;
  InterpolatedZero zero;
  zero.path.tangent = quartic_root(at_zero, spread);
  for (std::size_t m = 0; m < quartics.size(); ++m) {
    if (quartics[m].doubt(zero.path.tangent) > kInterpolationTolerance) return zero;
    zero.path.height[m] = quartics[m](zero.path.tangent);
  }
  zero.trusted = true;
  return zero;
}

}  // namespace

double energy_ft_lbf(double weight_gr, double velocity_fps) {
  return weight_gr / kGrainsPerPound * velocity_fps * velocity_fps / (2.0 * kGravity);
}

std::string feet_text(double feet) {
  std::ostringstream text;
  text.precision(0);
  text << std::fixed << feet << " ft (" << feet / kFeetPerYardExact << " yd)";
  return text.str();
}

PointMassResult compute_point_mass_path(const BulletPathInput& input, const DragTable& drag,
                                        const PointMassOptions& options) {
  if (auto problem = check_input(input, drag, options)) return *problem;

  const double coefficient = double(input.bc) * double(input.atmos_factor);
  const double interval = input.interval;
  const double half_interval = interval / 2.0;
  double longest_step = kLongestStep;
  if (drag.highest_cd() > 0.0) {
    longest_step = std::min(longest_step, coefficient / (kRetardationConstant * drag.highest_cd()) /
                                              kStepsPerDragLength);
  }
  const Flight flight{&drag,
                      kRetardationConstant / coefficient,
                      1.0 / kStandardSpeedOfSound,
                      double(input.crosswind) * kFeetPerSecondPerMph,
                      double(input.muzzle_velocity),
                      double(input.sight_height) / kInchesPerFoot,
                      half_interval,
                      longest_step * options.step_scale,
                      kCoefficientChangePerStep * options.step_scale,
                      2 * input.intervals};
  Schedule schedule;

  const int n = input.intervals;
  const auto count = static_cast<std::size_t>(n);
  const double h = flight.sight_height;
  const double cos_angle = std::cos(double(input.angle) * kRadiansPerDegree);

  // The level flight (the bore parallel to the line of sight: velocity, time, drift and drop),
  // with the four flights of the zeros beside it when the rough flight says how steep they go.
  const double spread = options.interpolate_zeros ? zero_spread(flight) : 0.0;
  std::array<double, kNodes> tangents{};
  for (std::size_t k = 0; k < kNodes; ++k) tangents[k] = spread * double(k) / double(kNodes - 1);
  std::array<int, kNodes> last_marks{};
  last_marks.fill(flight.last_mark);
  const std::size_t flown = spread > 0.0 ? kNodes : 1;
  Flights level(flight, schedule, std::span<const double>(tangents.data(), flown),
                std::span<const int>(last_marks.data(), flown), true);
  level.fly();
  if (const RunStatus status = level.status(0); status != RunStatus::Flying) {
    return run_failure(status, half_interval * level.failed_before(0), drag);
  }
  bool interpolating = spread > 0.0;
  for (std::size_t k = 1; k < flown; ++k) {
    interpolating = interpolating && level.status(k) == RunStatus::Flying;
  }
  const std::vector<HeightQuartic> quartics =
      interpolating ? height_quartics(level, spread, flight.last_mark)
                    : std::vector<HeightQuartic>{};

  PointMassPath result;
  BulletPathTable& table = result.table;
  table.intervals = n;
  for (std::size_t i = 0; i <= count; ++i) {
    const State& s = level.level_state(static_cast<int>(2 * i));
    RangePoint& point = table.points[i];
    point.range = interval * static_cast<double>(i);
    point.velocity = speed(s);
    point.time = s.t;
    point.energy = energy_ft_lbf(input.weight, point.velocity);
    point.drift = s.z * kInchesPerFoot;
    point.drop = (-h - s.y) * kInchesPerFoot;
    point.bore_line = double(input.sight_height) + point.drop * cos_angle;
  }
  table.points[0].mid_range = -double(input.sight_height) / 2.0;

  for (std::size_t j = 1; j <= count; ++j) {
    const int zero_mark = static_cast<int>(2 * j);
    std::optional<InterpolatedZero> interpolated;
    if (interpolating) interpolated = interpolated_zero(quartics, spread, zero_mark);
    if (!interpolated || !interpolated->trusted) {
      const double level_height = level.height(0, zero_mark);
      const double range = table.points[j].range;
      const double guess = interpolated ? interpolated->path.tangent : -level_height / range;
      auto found = search_zero(flight, schedule, zero_mark, guess, level_height, range);
      if (auto* problem = std::get_if<PointMassFailure>(&found)) return *problem;
      interpolated = InterpolatedZero{std::get<ZeroPath>(found), true};
    }
    const ZeroPath& zero = interpolated->path;
    result.zero_angle[j] = std::atan(zero.tangent);
    table.points[j].mid_range = zero.height[j] * kInchesPerFoot;
    for (std::size_t i = 0; i <= count; ++i) {
      const double x = table.points[i].range;
      const double bore_height = -h + x * zero.tangent;
      const double drop_below_bore = bore_height - zero.height[2 * i];
      // At its own zero range only what the angle takes off the drop is left; the residue of the
      // search would otherwise show (and a "-0.0" for level fire).
      table.path[j][i] = i == j ? bore_height * (1.0 - cos_angle) * kInchesPerFoot
                                : (bore_height - drop_below_bore * cos_angle) * kInchesPerFoot;
    }
  }
  return result;
}

PointMassResult compute_point_mass_path(const BulletPathInput& input, DragFunction function,
                                        const PointMassOptions& options) {
  return compute_point_mass_path(input, standard_drag_table(function), options);
}

}  // namespace travo::ballistics
