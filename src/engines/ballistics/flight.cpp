#include "engines/ballistics/flight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <sstream>

#include "engines/ballistics/point_mass.h"
#include "numbers/unit_factors.h"

namespace travo::ballistics {
namespace {

using unit_factors::kInchesPerFoot;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// The steps: stretches of at most this (ft), each with its own steps, of at most the longest
// step, and short enough that the speed along the line of sight and the drag coefficient each
// change by at most a fraction of themselves in one.
constexpr double kLongestStretch = 300.0;
constexpr double kLongestStep = 100.0;
constexpr double kSpeedChangePerStep = 0.05;
constexpr double kCoefficientChangePerStep = 0.05;
constexpr double kMaxSteps = 2e5;  // over the whole flight
// A bullet whose speed along the line of sight falls below this fraction of its speed no longer
// makes its way along it (its path is more than 84 degrees off the line): the ranges beyond are
// out of its reach.
constexpr double kLeastAdvance = 0.1;

struct Vector3 {
  double d, n, z;  // along the line of sight, perpendicular to it (up), across (right)
};

// The bullet at a distance along the line of sight: time, path and drift (ft), and its velocity
// through the air.
struct State {
  double t, q, z, ud, un, uz;
};

State add(const State& a, double h, const State& b) {
  return {a.t + h * b.t,   a.q + h * b.q,   a.z + h * b.z,
          a.ud + h * b.ud, a.un + h * b.un, a.uz + h * b.uz};
}

// The rates of a state per foot along the line of sight, and what the step choice and the checks
// need of the same evaluation.
struct Rates {
  State per_foot;
  double advance;    // speed over the ground along the line of sight, ft/s
  double air_speed;  // through the air, ft/s
  double mach;
  double retardation;           // the drag's deceleration, ft/s^2
  double acceleration_squared;  // of the whole acceleration, (ft/s^2)^2
  double cd;
  double sound;
  bool outside;     // the Mach number lies outside the drag table
  bool falls_away;  // the bullet no longer advances along the line of sight
};

// What stays the same over one flight.
class Model {
 public:
  explicit Model(const Shot& shot)
      : drag_(*shot.drag),
        coefficient_(shot.coefficient),
        air_(shot.air),
        sin_look_(std::sin(shot.look_angle * kRadiansPerDegree)),
        cos_look_(std::cos(shot.look_angle * kRadiansPerDegree)),
        sight_(shot.sight_height / kInchesPerFoot) {
    gravity_ = {-kGravity * sin_look_, -kGravity * cos_look_, 0.0};
    wind_ = {shot.wind.downrange * cos_look_, -shot.wind.downrange * sin_look_, shot.wind.cross};
    if (shot.earth) {
      const double latitude = shot.earth->latitude_deg * kRadiansPerDegree;
      const double azimuth = shot.earth->azimuth_deg * kRadiansPerDegree;
      // The Earth's rate in the level frame (downrange, up, right), then turned by the look angle.
      const double downrange = kEarthRate * std::cos(latitude) * std::cos(azimuth);
      const double up = kEarthRate * std::sin(latitude);
      const double right = -kEarthRate * std::cos(latitude) * std::sin(azimuth);
      twice_omega_ = {2.0 * (downrange * cos_look_ + up * sin_look_),
                      2.0 * (-downrange * sin_look_ + up * cos_look_), 2.0 * right};
      rotating_ = true;
    }
  }

  const Vector3& wind() const { return wind_; }
  double sight() const { return sight_; }
  const DragTable& drag() const { return drag_; }

  // Height above the muzzle of the point at distance s along the line of sight and q off it.
  double height(double s, double q) const { return (sight_ + q) * cos_look_ + s * sin_look_; }

  double sound_at(double s, double q) const { return air_.at(height(s, q)).speed_of_sound; }

  Rates rates(double s, const State& x) const {
    Rates r;
    const double vd = x.ud + wind_.d;
    const double vn = x.un + wind_.n;
    const double vz = x.uz + wind_.z;
    const LocalAir air = air_.at(height(s, x.q));
    r.air_speed = std::sqrt(x.ud * x.ud + x.un * x.un + x.uz * x.uz);
    r.advance = vd;
    r.sound = air.speed_of_sound;
    r.mach = r.air_speed / air.speed_of_sound;
    r.outside = r.mach < drag_.lowest_mach() || r.mach > drag_.highest_mach();
    r.falls_away =
        !(vd > 0.0 && vd * vd > kLeastAdvance * kLeastAdvance * (vd * vd + vn * vn + vz * vz));
    r.cd = drag_.cd(r.mach);
    const double k = kRetardationConstant * air.density_ratio * r.cd * r.air_speed /
                     coefficient_.at(r.air_speed);
    r.retardation = k * r.air_speed;
    Vector3 a{-k * x.ud + gravity_.d, -k * x.un + gravity_.n, -k * x.uz + gravity_.z};
    if (rotating_) {
      // -2 Omega x v
      a.d -= twice_omega_.n * vz - twice_omega_.z * vn;
      a.n -= twice_omega_.z * vd - twice_omega_.d * vz;
      a.z -= twice_omega_.d * vn - twice_omega_.n * vd;
    }
    r.acceleration_squared = a.d * a.d + a.n * a.n + a.z * a.z;
    const double per_foot = 1.0 / vd;
    r.per_foot = {per_foot,       vn * per_foot,  vz * per_foot,
                  a.d * per_foot, a.n * per_foot, a.z * per_foot};
    return r;
  }

 private:
  const DragTable& drag_;
  const Coefficient& coefficient_;
  AirColumn air_;
  double sin_look_, cos_look_;
  double sight_;  // ft
  Vector3 gravity_{}, wind_{}, twice_omega_{};
  bool rotating_ = false;
};

FlightFailure invalid(std::string message) {
  return {FlightError::InvalidInput, 0.0, std::move(message)};
}

bool finite(double value) { return std::isfinite(value); }

std::optional<FlightFailure> check_shot(const Shot& shot, std::span<const double> ranges) {
  if (shot.drag == nullptr) return invalid("no drag function");
  if (!shot.coefficient.valid()) return invalid("no ballistic coefficient");
  if (!finite(shot.muzzle_velocity) || !(shot.muzzle_velocity > 0.0)) {
    return invalid("the muzzle velocity must be above 0");
  }
  if (!finite(shot.sight_height) || shot.sight_height < 0.0) {
    return invalid("the sight height must be 0 or more");
  }
  if (!finite(shot.look_angle) || std::fabs(shot.look_angle) > kMaxLookAngle) {
    return invalid("the look angle must be within 60 degrees of level");
  }
  if (!finite(shot.elevation) || std::fabs(shot.elevation) > kMaxElevation) {
    return invalid("the bore must be within 45 degrees of the line of sight");
  }
  const FiringPointAir& air = shot.air;
  if (!finite(air.temperature_f) || !(air.temperature_f > -200.0) || air.temperature_f > 400.0) {
    return invalid("the temperature must be above -200 F and at most 400 F");
  }
  if (!finite(air.humidity_percent) || air.humidity_percent < 0.0 || air.humidity_percent > 100.0) {
    return invalid("the humidity must be 0 to 100 percent");
  }
  if (!finite(air.pressure_inhg) || !(air.pressure_inhg > AirColumn(air).vapour_pressure_inhg()) ||
      air.pressure_inhg > 100.0) {
    return invalid("the pressure must be above the water vapour's and at most 100 inHg");
  }
  if (!finite(shot.wind.downrange) || !finite(shot.wind.cross)) {
    return invalid("the wind must be a number");
  }
  if (shot.earth && (!finite(shot.earth->latitude_deg) || !finite(shot.earth->azimuth_deg) ||
                     std::fabs(shot.earth->latitude_deg) > 90.0)) {
    return invalid("the latitude must be within 90 degrees and the azimuth a number");
  }
  double last = 0.0;
  for (const double range : ranges) {
    if (!finite(range) || range < last || range > kFlightMaxRangeFeet) {
      return invalid("the ranges must rise from 0 to at most " + feet_text(kFlightMaxRangeFeet));
    }
    last = range;
  }
  return std::nullopt;
}

// The integration of one flight, or of a few side by side on the first one's steps: their
// arithmetic does not depend on each other's, so the processor overlaps it.
template <std::size_t Lanes>
class Integrator {
 public:
  Integrator(std::array<const Model*, Lanes> models, const FlightOptions& options,
             std::array<Flight*, Lanes> flights)
      : models_(models), options_(options), flights_(flights) {}

  // From the launch states out to every range; a failure says where.
  std::optional<FlightFailure> run(const std::array<State, Lanes>& launch,
                                   std::span<const double> ranges) {
    now_ = launch;
    std::size_t stretches = 0;
    double from = 0.0;
    for (const double range : ranges) {
      stretches += stretch_count(range - from);
      from = range;
    }
    FlightGrid* grid = options_.grid;
    following_ = grid != nullptr && grid->steps.size() == stretches && stretches > 0;
    if (grid != nullptr && !following_) grid->steps.assign(stretches, 0);
    if (options_.keep_trace) lead().trace.push_back(step_here());

    std::size_t stretch = 0;
    from = 0.0;
    for (const double range : ranges) {
      const std::size_t count = stretch_count(range - from);
      for (std::size_t k = 1; k <= count; ++k, ++stretch) {
        const double end = from + (range - from) * double(k) / double(count);
        if (auto failure = fly_stretch(end, stretch)) return failure;
        if (lead().stopped) return std::nullopt;
      }
      from = range;
      s_ = range;  // exactly, whatever the sums of the steps left
      for (std::size_t lane = 0; lane < Lanes; ++lane) record(lane, range);
    }
    return std::nullopt;
  }

 private:
  Flight& lead() { return *flights_[0]; }

  static std::size_t stretch_count(double length) {
    if (!(length > 0.0)) return 0;
    return static_cast<std::size_t>(std::ceil(length / kLongestStretch));
  }

  // The steps of a stretch of the given length, from the lead bullet's rates at its start.
  int choose_steps(double length, const Rates& r) const {
    const double scale = options_.step_scale;
    double h = kLongestStep * scale;
    const double acceleration = std::sqrt(r.acceleration_squared);
    if (acceleration > 0.0) {
      h = std::min(h, kSpeedChangePerStep * scale * r.advance * r.advance / acceleration);
    }
    if (r.retardation > 0.0 && r.cd > 0.0) {
      // The Mach number falls by at most a factor exp(-length a / v^2) over the stretch; the
      // drag coefficient changes at |dCd/dM| |dM/ds|, with |dM/ds| = a_drag / (c v_along).
      const double slowest = r.mach * std::exp(-length * acceleration / (r.advance * r.advance));
      const double steepest = models_[0]->drag().steepest_slope(slowest, r.mach);
      if (steepest > 0.0) {
        h = std::min(h, kCoefficientChangePerStep * scale * r.sound * r.advance * r.cd /
                            (steepest * r.retardation));
      }
    }
    return static_cast<int>(std::clamp(std::ceil(length / h), 1.0, kMaxSteps));
  }

  std::array<Rates, Lanes> rates_here() const {
    std::array<Rates, Lanes> r;
    for (std::size_t lane = 0; lane < Lanes; ++lane) r[lane] = models_[lane]->rates(s_, now_[lane]);
    return r;
  }

  std::optional<FlightFailure> fly_stretch(double end, std::size_t stretch) {
    const double length = end - s_;
    // The rates here choose the steps and start the first one.
    const std::array<Rates, Lanes> here = rates_here();
    // A stretch the grid's flight never reached (it stopped short) is chosen here, and kept.
    int steps = following_ ? options_.grid->steps[stretch] : 0;
    if (steps == 0) {
      if (auto failure = check(here[0], end)) return failure;
      steps = choose_steps(length, here[0]);
      if (options_.grid != nullptr) options_.grid->steps[stretch] = steps;
    }
    const double h = length / steps;
    for (int i = 0; i < steps; ++i) {
      if (auto failure = step(h, end, i == 0 ? here : rates_here())) return failure;
      if (lead().stopped) return std::nullopt;
    }
    return std::nullopt;
  }

  std::optional<FlightFailure> check(const Rates& r, double range) const {
    if (r.outside) {
      return FlightFailure{FlightError::OutsideDragTable, range,
                           "the bullet's Mach number leaves " + drag_table_words(models_[0]->drag()) +
                               " before " + feet_text(range)};
    }
    if (r.falls_away) {
      return FlightFailure{FlightError::FallsAway, range,
                           "the bullet turns away from the line of sight before " +
                               feet_text(range) + ": the range is beyond its reach"};
    }
    return std::nullopt;
  }

  std::optional<FlightFailure> check_all(const std::array<Rates, Lanes>& r, double range) const {
    for (const Rates& lane : r) {
      if (lane.outside || lane.falls_away) return check(lane, range);
    }
    return std::nullopt;
  }

  // One classical Runge-Kutta step of every lane from here, whose rates are r1.
  std::optional<FlightFailure> step(double h, double range, const std::array<Rates, Lanes>& r1) {
    if (++steps_taken_ > kMaxSteps || now_[0].t > kMaxTimeOfFlight) {
      return FlightFailure{FlightError::TooLong, range,
                           "the bullet is still short of " + feet_text(range) +
                               " after 60 s of flight: the range is beyond its reach"};
    }
    std::array<Rates, Lanes> r2{}, r3{}, r4{};
    for (std::size_t k = 0; k < Lanes; ++k) {
      r2[k] = models_[k]->rates(s_ + 0.5 * h, add(now_[k], 0.5 * h, r1[k].per_foot));
    }
    for (std::size_t k = 0; k < Lanes; ++k) {
      r3[k] = models_[k]->rates(s_ + 0.5 * h, add(now_[k], 0.5 * h, r2[k].per_foot));
    }
    for (std::size_t k = 0; k < Lanes; ++k) {
      r4[k] = models_[k]->rates(s_ + h, add(now_[k], h, r3[k].per_foot));
    }
    for (const auto& r : {std::cref(r1), std::cref(r2), std::cref(r3), std::cref(r4)}) {
      if (auto failure = check_all(r.get(), range)) return failure;
    }
    const double sixth = h / 6.0;
    for (std::size_t k = 0; k < Lanes; ++k) {
      const State& a = r1[k].per_foot;
      const State& b = r2[k].per_foot;
      const State& c = r3[k].per_foot;
      const State& d = r4[k].per_foot;
      State& x = now_[k];
      x.t += sixth * (a.t + 2.0 * (b.t + c.t) + d.t);
      x.q += sixth * (a.q + 2.0 * (b.q + c.q) + d.q);
      x.z += sixth * (a.z + 2.0 * (b.z + c.z) + d.z);
      x.ud += sixth * (a.ud + 2.0 * (b.ud + c.ud) + d.ud);
      x.un += sixth * (a.un + 2.0 * (b.un + c.un) + d.un);
      x.uz += sixth * (a.uz + 2.0 * (b.uz + c.uz) + d.uz);
    }
    s_ += h;
    if (options_.keep_trace || options_.stop_below > -std::numeric_limits<double>::infinity()) {
      const FlightStep end = step_here();
      if (options_.keep_trace) lead().trace.push_back(end);
      if (end.path < options_.stop_below && end.slope < 0.0) lead().stopped = true;
    }
    return std::nullopt;
  }

  // The lead bullet at the end of a step.
  FlightStep step_here() const {
    const Vector3& w = models_[0]->wind();
    const State& x = now_[0];
    const double vd = x.ud + w.d;
    return {s_, x.q * kInchesPerFoot, (x.un + w.n) / vd * kInchesPerFoot, x.z * kInchesPerFoot};
  }

  void record(std::size_t lane, double range) {
    const Model& model = *models_[lane];
    const State& x = now_[lane];
    const Vector3& w = model.wind();
    const double vd = x.ud + w.d;
    const double vn = x.un + w.n;
    const double vz = x.uz + w.z;
    FlightPoint point;
    point.range = range;
    point.time = x.t;
    point.path = x.q * kInchesPerFoot;
    point.drift = x.z * kInchesPerFoot;
    point.velocity = std::sqrt(vd * vd + vn * vn + vz * vz);
    point.mach = std::sqrt(x.ud * x.ud + x.un * x.un + x.uz * x.uz) / model.sound_at(range, x.q);
    point.height = model.height(range, x.q);
    flights_[lane]->points.push_back(point);
  }

  std::array<const Model*, Lanes> models_;
  const FlightOptions& options_;
  std::array<Flight*, Lanes> flights_;
  std::array<State, Lanes> now_{};
  double s_ = 0.0;
  double steps_taken_ = 0.0;
  bool following_ = false;
};

// The launch of a shot: at the muzzle, the sight height below the line of sight, its velocity
// through the air; or why it cannot be flown.
std::variant<State, FlightFailure> launch_of(const Shot& shot, const Model& model) {
  const Vector3& w = model.wind();
  State launch{};
  launch.q = -model.sight();
  launch.ud = shot.muzzle_velocity * std::cos(shot.elevation) - w.d;
  launch.un = shot.muzzle_velocity * std::sin(shot.elevation) - w.n;
  launch.uz = -w.z;
  const double muzzle_mach =
      std::sqrt(launch.ud * launch.ud + launch.un * launch.un + launch.uz * launch.uz) /
      model.sound_at(0.0, launch.q);
  if (!shot.drag->covers(muzzle_mach)) {
    std::ostringstream text;
    text.precision(2);
    text << std::fixed << "the muzzle velocity is Mach " << muzzle_mach << " through the air, outside "
         << drag_table_words(*shot.drag);
    return FlightFailure{FlightError::OutsideDragTable, 0.0, text.str()};
  }
  return launch;
}

std::optional<FlightFailure> check_options(const FlightOptions& options) {
  if (!finite(options.step_scale) || !(options.step_scale > 0.0)) {
    return invalid("the step scale must be above 0");
  }
  return std::nullopt;
}

}  // namespace

std::optional<Coefficient> Coefficient::constant(double bc) {
  const CoefficientPoint point{0.0, bc};
  return bands(std::span<const CoefficientPoint>(&point, 1));
}

std::optional<Coefficient> Coefficient::bands(std::span<const CoefficientPoint> points) {
  if (points.empty()) return std::nullopt;
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (!finite(points[k].velocity) || !finite(points[k].bc) || !(points[k].bc > 0.0)) {
      return std::nullopt;
    }
    if (k > 0 && !(points[k].velocity > points[k - 1].velocity)) return std::nullopt;
  }
  Coefficient coefficient;
  coefficient.points_.assign(points.begin(), points.end());
  return coefficient;
}

double Coefficient::lowest() const {
  double lowest = points_.front().bc;
  for (const CoefficientPoint& point : points_) lowest = std::min(lowest, point.bc);
  return lowest;
}

Coefficient Coefficient::scaled(double factor) const {
  Coefficient coefficient = *this;
  for (CoefficientPoint& point : coefficient.points_) point.bc *= factor;
  return coefficient;
}

Wind wind_from_clock(double speed, double clock) {
  // The direction it comes from, clockwise from the target; it blows the other way.
  const double from = clock * 30.0 * kRadiansPerDegree;
  return {-speed * std::cos(from), -speed * std::sin(from)};
}

std::string drag_table_words(const DragTable& drag) {
  std::ostringstream text;
  text.precision(2);
  text << std::fixed << "the " << drag.name() << " drag table (Mach " << drag.lowest_mach() << " to "
       << drag.highest_mach() << ")";
  return text.str();
}

FlightResult fly(const Shot& shot, std::span<const double> ranges, const FlightOptions& options) {
  if (auto problem = check_shot(shot, ranges)) return *problem;
  if (auto problem = check_options(options)) return *problem;
  const Model model(shot);
  const auto launch = launch_of(shot, model);
  if (const auto* failure = std::get_if<FlightFailure>(&launch)) return *failure;
  Flight flight;
  flight.points.reserve(ranges.size());
  Integrator<1> integrator({&model}, options, {&flight});
  if (auto failure = integrator.run({std::get<State>(launch)}, ranges)) return *failure;
  return flight;
}

FlightPairResult fly_pair(const Shot& lead, const Shot& other, std::span<const double> ranges,
                          const FlightOptions& options) {
  for (const Shot* shot : {&lead, &other}) {
    if (auto problem = check_shot(*shot, ranges)) return *problem;
  }
  if (auto problem = check_options(options)) return *problem;
  if (other.drag != lead.drag)
    return invalid("the shots flown side by side must share a drag table");
  const Model lead_model(lead);
  const Model other_model(other);
  const auto lead_launch = launch_of(lead, lead_model);
  if (const auto* failure = std::get_if<FlightFailure>(&lead_launch)) return *failure;
  const auto other_launch = launch_of(other, other_model);
  if (const auto* failure = std::get_if<FlightFailure>(&other_launch)) return *failure;
  FlightPair pair;
  pair.lead.points.reserve(ranges.size());
  pair.other.points.reserve(ranges.size());
  Integrator<2> integrator({&lead_model, &other_model}, options, {&pair.lead, &pair.other});
  if (auto failure =
          integrator.run({std::get<State>(lead_launch), std::get<State>(other_launch)}, ranges)) {
    return *failure;
  }
  return pair;
}

}  // namespace travo::ballistics
