#include "engines/ballistics/trajectory.h"

#include "engines/ballistics/drag_model.h"

#include <cmath>

namespace travo::ballistics {
namespace {

using drag::lower_bound;
using drag::next_zone;
using drag::Zone;
using drag::zone_of;

// The model's constants widened to double: all working values are double.
constexpr double kZone1Slope = drag::kZone1Slope;
constexpr double kZone1Offset = drag::kZone1Offset;
constexpr double kZone2Coefficient = drag::kZone2Coefficient;
constexpr double kZone3Coefficient = drag::kZone3Coefficient;
constexpr double kZone4Coefficient = drag::kZone4Coefficient;
constexpr double kZone2Exponent = drag::kZone2Exponent;
constexpr double kZone2TimeExponent = drag::kZone2TimeExponent;
constexpr double kZone4Exponent = drag::kZone4Exponent;
constexpr double kZone4TimeExponent = drag::kZone4TimeExponent;
constexpr double kZone1Bottom = drag::kZone1Bottom;
constexpr double kZone2Bottom = drag::kZone2Bottom;
constexpr double kZone3Bottom = drag::kZone3Bottom;
constexpr double kVelocityFloor = drag::kVelocityFloor;

constexpr double kZone4VelocityExponent = 2.5;
constexpr double kBisectionTolerance = double(0.4f);
constexpr double kZoneEndStep = double(0.5f);
constexpr double kDriftFactor = double(17.6f);
constexpr double kDropFactor = double(64.32f);
constexpr double kRadiansPerDegree = double(0.0174533f);

// C is the effective ballistic coefficient; zone 1 works with A = 0.453 / C and B = -382 / C.
struct DragModel {
  explicit DragModel(double coefficient)
      : c(coefficient), a(kZone1Slope / coefficient), b(kZone1Offset / coefficient) {}
  double c;
  double a;
  double b;
};

// --- zone 1: v > 1200 -------------------------------------------------------------------------

double zone1_distance(const DragModel& m, double v_hi) { return drag::zone1_distance(m.a, m.b, v_hi, kZone1Bottom); }

// The distance formula cannot be inverted, so the velocity is found by halving a step until it
// is below the tolerance; the mismatch grows with v and is zero at the wanted velocity.
double zone1_velocity(const DragModel& m, double v_hi, double x) {
  double step = (v_hi - kZone1Bottom) / 2.0;
  double v = kZone1Bottom + step;
  for (;;) {
    const double mismatch =
        (v - v_hi) + m.a * x + (m.b / m.a) * std::log((m.a * v_hi + m.b) / (m.a * v + m.b));
    step /= 2.0;
    if (mismatch >= 0.0) {
      v -= step;
    } else {
      v += step;
    }
    if (step < kBisectionTolerance) return v;
  }
}

double zone1_time(const DragModel& m, double v_hi, double v, double x) {
  return std::fabs(((v_hi - v) - m.a * x) / m.b);
}

// --- zone 2: 1040 < v <= 1200 -----------------------------------------------------------------

double zone2_distance(const DragModel& m, double v_hi) {
  return m.c * (std::pow(kZone2Bottom, -kZone2Exponent) - std::pow(v_hi, -kZone2Exponent)) /
         (kZone2Exponent * kZone2Coefficient);
}

double zone2_velocity(const DragModel& m, double v_hi, double x) {
  return std::pow(std::pow(v_hi, -kZone2Exponent) + x * kZone2Exponent * kZone2Coefficient / m.c,
                  -1.0 / kZone2Exponent);
}

double zone2_time(const DragModel& m, double v_hi, double v) {
  return m.c * (std::pow(v, -kZone2TimeExponent) - std::pow(v_hi, -kZone2TimeExponent)) /
         (kZone2TimeExponent * kZone2Coefficient);
}

// --- zone 3: 840 < v <= 1040 ------------------------------------------------------------------

double zone3_distance(const DragModel& m, double v_hi) {
  return m.c * (v_hi - kZone3Bottom) / (kZone3Bottom * v_hi * kZone3Coefficient);
}

double zone3_velocity(const DragModel& m, double v_hi, double x) {
  return m.c * v_hi / (kZone3Coefficient * x * v_hi + m.c);
}

double zone3_time(const DragModel& m, double v_hi, double v) {
  return m.c * (std::pow(v, -2.0) - std::pow(v_hi, -2.0)) / (2.0 * kZone3Coefficient);
}

// --- zone 4: 200 < v <= 840 -------------------------------------------------------------------

double zone4_distance(const DragModel& m, double v_hi) {
  return m.c * (std::pow(kVelocityFloor, kZone4Exponent) - std::pow(v_hi, kZone4Exponent)) /
         (-kZone4Exponent * kZone4Coefficient);
}

double zone4_velocity(const DragModel& m, double v_hi, double x) {
  return std::pow(std::pow(v_hi, kZone4Exponent) - kZone4Exponent * kZone4Coefficient * x / m.c,
                  kZone4VelocityExponent);
}

double zone4_time(const DragModel& m, double v_hi, double v) {
  return m.c * (std::pow(v, -kZone4TimeExponent) - std::pow(v_hi, -kZone4TimeExponent)) /
         (kZone4TimeExponent * kZone4Coefficient);
}

// --- dispatch ---------------------------------------------------------------------------------

double distance_to_zone_bottom(Zone zone, const DragModel& m, double v_hi) {
  switch (zone) {
    case Zone::One: return zone1_distance(m, v_hi);
    case Zone::Two: return zone2_distance(m, v_hi);
    case Zone::Three: return zone3_distance(m, v_hi);
    case Zone::Four: return zone4_distance(m, v_hi);
  }
  return 0.0;
}

double velocity_after(Zone zone, const DragModel& m, double v_hi, double x) {
  switch (zone) {
    case Zone::One: return zone1_velocity(m, v_hi, x);
    case Zone::Two: return zone2_velocity(m, v_hi, x);
    case Zone::Three: return zone3_velocity(m, v_hi, x);
    case Zone::Four: return zone4_velocity(m, v_hi, x);
  }
  return 0.0;
}

double time_in_zone(Zone zone, const DragModel& m, double v_hi, double v, double x) {
  switch (zone) {
    case Zone::One: return zone1_time(m, v_hi, v, x);
    case Zone::Two: return zone2_time(m, v_hi, v);
    case Zone::Three: return zone3_time(m, v_hi, v);
    case Zone::Four: return zone4_time(m, v_hi, v);
  }
  return 0.0;
}

struct FlightState {
  double velocity;
  double time;
};

// Walks the bullet from the muzzle down through the zones until `range` feet are used up.
// Each zone below the first is entered at its upper bound, whatever velocity the zone above
// ended with. Only the stepped velocity decides whether the walk goes on: a bullet that stops
// within 0.5 ft/s above a zone's bottom travels its unchanged remaining distance again in the
// next zone.
std::optional<FlightState> walk_to_range(const DragModel& m, double muzzle_velocity,
                                         double range) {
  Zone zone = zone_of(muzzle_velocity);
  double v_hi = muzzle_velocity;
  double remaining = range;
  double time = 0.0;
  for (;;) {
    const double zone_distance = distance_to_zone_bottom(zone, m, v_hi);
    double x = remaining;
    if (remaining > zone_distance) {
      x = zone_distance;
      remaining -= zone_distance;
    }
    const double velocity = velocity_after(zone, m, v_hi, x) - kZoneEndStep;
    time += time_in_zone(zone, m, v_hi, velocity, x);
    if (velocity > lower_bound(zone)) return FlightState{velocity, time};
    if (zone == Zone::Four) return std::nullopt;
    v_hi = lower_bound(zone);
    zone = next_zone(zone);
  }
}

double energy_ft_lbf(double weight_gr, double velocity) {
  return weight_gr * 222.0 * velocity * velocity * 1e-8;
}

double drop_inches(double time, double velocity, double muzzle_velocity) {
  return kDropFactor * time * time * (2.0 * std::sqrt(velocity / muzzle_velocity) + 1.0);
}

double drift_inches(double crosswind, double time, double range, double muzzle_velocity) {
  return crosswind * (time - range / muzzle_velocity) * kDriftFactor;
}

}  // namespace

std::optional<BulletPathTable> compute_bullet_path(const BulletPathInput& input) {
  const DragModel model(double(input.bc) * double(input.atmos_factor));
  const double muzzle_velocity = input.muzzle_velocity;
  const double sight_height = input.sight_height;
  const double cos_angle = std::cos(double(input.angle) * kRadiansPerDegree);

  BulletPathTable table;
  table.intervals = input.intervals;
  for (double counter = 0.0; counter <= double(input.intervals); counter += 1.0) {
    const auto index = static_cast<std::size_t>(std::lround(counter));
    const double range = double(input.interval) * counter;
    const auto flight = walk_to_range(model, muzzle_velocity, range);
    if (!flight) return std::nullopt;

    RangePoint& point = table.points[index];
    point.range = range;
    point.velocity = flight->velocity;
    point.time = flight->time;
    point.energy = energy_ft_lbf(input.weight, flight->velocity);
    point.drift = drift_inches(input.crosswind, flight->time, range, muzzle_velocity);
    point.mid_range = 48.0 * flight->time * flight->time - sight_height / 2.0;
    point.drop = drop_inches(flight->time, flight->velocity, muzzle_velocity);
    point.bore_line = sight_height + point.drop * cos_angle;
  }

  const auto count = static_cast<std::size_t>(input.intervals);
  for (std::size_t zero = 1; zero <= count; ++zero) {
    const RangePoint& zero_point = table.points[zero];
    for (std::size_t i = 0; i <= count; ++i) {
      const RangePoint& point = table.points[i];
      // At its own zero range the line only shows what the angle takes off the drop; the
      // general formula would leave a rounding residue there (and a "-0.0" for level fire).
      table.path[zero][i] =
          i == zero ? zero_point.drop * (1.0 - cos_angle)
                    : point.range * (sight_height + zero_point.drop) / zero_point.range -
                          (sight_height + point.drop * cos_angle);
    }
  }
  return table;
}

std::optional<SingleRangeResult> compute_single_range(float weight_gr, float muzzle_velocity_fps,
                                                      float range_ft, float bc,
                                                      float crosswind_mph) {
  const DragModel model(bc);
  const double muzzle_velocity = muzzle_velocity_fps;
  const double weight = weight_gr;
  const double range = range_ft;
  const auto flight = walk_to_range(model, muzzle_velocity, range);
  if (!flight) return std::nullopt;

  SingleRangeResult result;
  result.muzzle_energy = muzzle_velocity * muzzle_velocity * 1e-8 * weight * 222.0;
  result.time = flight->time;
  result.velocity = flight->velocity;
  result.energy = energy_ft_lbf(weight, flight->velocity);
  result.mid_range = 48.0 * flight->time * flight->time;
  result.drop = drop_inches(flight->time, flight->velocity, muzzle_velocity);
  result.drift = drift_inches(crosswind_mph, flight->time, range, muzzle_velocity);
  return result;
}

}  // namespace travo::ballistics
