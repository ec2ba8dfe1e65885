#include "calculations/ballistics/compare_paths.h"

#include <utility>

#include "engines/ballistics/trajectory.h"
#include "numbers/unit_factors.h"

namespace travo::calculations {
namespace {

// The crosswind of every line, in the unit system's crosswind unit (10 mph, or 10 kph).
constexpr float kCrosswindSpeed = 10.0f;

constexpr EntryDef kEntries[] = {
    {.option = "weight", .key = "bullet_weight", .label = "B Wt.", .help = "bullet weight",
     .quantity = Quantity::BulletWeight, .width = 5},
    {.option = "velocity", .key = "muzzle_velocity", .label = "M.V.", .help = "muzzle velocity",
     .quantity = Quantity::Velocity, .width = 5, .limit = {LimitKind::AtLeast, ballistics::kMinMuzzleVelocity},
     .upper_limit = {LimitKind::AtMost, kMaxMuzzleVelocity, kMaxMuzzleVelocityMetric, kCoefficientLimit.scope}},
    {.option = "range", .key = "range", .label = "Range", .help = "range", .quantity = Quantity::Range, .width = 5,
     .limit = {LimitKind::AtMost, ballistics::kMaxRangeFeet / unit_factors::kFeetPerYard}},
    {.option = "bc", .key = "ballistic_coefficient", .label = "BalCo", .help = "ballistic coefficient", .width = 5,
     .banded = kCoefficientLimit},
};

ShownRow shown_results(const ballistics::SingleRangeResult& r, UnitSystem units) {
  const Unit velocity = unit_of(Quantity::Velocity, units);
  const Unit energy = unit_of(Quantity::Energy, units);
  const Unit length = unit_of(Quantity::PathLength, units);
  // The remaining velocity as the engine gives it: unlike Bullet Path's table, without the 0.5 ft/s
  // of the last zone's step added back.
  return {shown_at(energy.from_us(r.muzzle_energy), "####", 35), shown_at(r.time, "#.###", 41),
          shown_at(velocity.from_us(r.velocity), "####", 48),    shown_at(energy.from_us(r.energy), "####", 54),
          shown_at(length.from_us(r.mid_range), "###.#", 60),    shown_at(length.from_us(r.drop), "###.#", 67),
          shown_at(length.from_us(r.drift), "###.#", 74)};
}

}  // namespace

EntryTable compare_paths_entries() { return kEntries; }

std::optional<LimitRefusal> check_line_entry(int entry, float value, UnitSystem units, float velocity) {
  const bool metric = metric_for(Quantity::Velocity, units);
  if (entry == kLineVelocity && unit_of(Quantity::Velocity, units).to_us(value) < kEntries[kLineVelocity].limit.value)
    return LimitRefusal{LimitCode::MuzzleVelocity, kLineVelocity};
  if (entry == kLineVelocity && above_most(kEntries[kLineVelocity].upper_limit, value, metric))
    return LimitRefusal{LimitCode::MaxMuzzleVelocity, kLineVelocity};
  if (entry == kLineCoefficient) return check_coefficient(value, velocity, metric, kLineCoefficient);
  // The range limit is in yards, checked in feet.
  const double furthest_feet = kEntries[kLineRange].limit.value * unit_factors::kFeetPerYard;
  if (entry == kLineRange && unit_of(Quantity::Range, units).to_us(value) > furthest_feet)
    return LimitRefusal{LimitCode::Range, kLineRange};
  return std::nullopt;
}

Outcome<ShownRow, LimitRefusal> compare_paths_line(const ComparePathsLine& line) {
  for (const auto& [entry, value] :
       {std::pair{kLineVelocity, line.velocity}, {kLineRange, line.range}, {kLineCoefficient, line.bc}})
    if (const auto why = check_line_entry(entry, value, line.units, line.velocity)) return *why;
  const float weight = unit_of(Quantity::BulletWeight, line.units).to_us(line.weight);
  const float velocity = unit_of(Quantity::Velocity, line.units).to_us(line.velocity);
  const float range = unit_of(Quantity::Range, line.units).to_us(line.range);
  const float crosswind = unit_of(Quantity::Crosswind, line.units).to_us(kCrosswindSpeed);
  const auto result = ballistics::compute_single_range(weight, velocity, range, line.bc, crosswind);
  if (!result) return LimitRefusal{LimitCode::VelocityFloor, kNoEntry};
  return shown_results(*result, line.units);
}

}  // namespace travo::calculations
