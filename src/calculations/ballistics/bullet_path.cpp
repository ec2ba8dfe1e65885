#include "calculations/ballistics/bullet_path.h"

#include <cstdint>

#include "codepage/cp437_literal.h"
#include "engines/ballistics/point_mass.h"
#include "engines/ballistics/trajectory.h"
#include "numbers/number_text.h"
#include "numbers/unit_factors.h"

namespace travo::calculations {
namespace {

constexpr EntryDef kEntries[] = {
    {.option = "factor", .key = "atmospheric_correction", .label = "Atmospheric Correction",
     .help = "atmospheric correction", .default_text = {.words = "the factor of TRAVO.INI", .atmos_factor = true}},
    {.option = "intervals", .key = "intervals", .label = "Number of Intervals", .help = "number of intervals",
     .default_text = {.us = "9"}, .limit = {LimitKind::AtMost, ballistics::kMaxIntervals}},
    {.option = "interval", .key = "interval", .label = "Interval Distance", .help = "interval distance",
     .quantity = Quantity::Range,
     .limit = {LimitKind::AtMost, ballistics::kMaxRangeFeet / unit_factors::kFeetPerYard, {}, "over all the intervals"}},
    {.option = "sight-height", .key = "sight_height", .label = "Height of Sight", .help = "height of sight",
     .quantity = Quantity::PathLength},
    {.option = "angle", .key = "angle", .label = "Angle of Fire", .help = "angle of fire", .fixed_unit = "  °  "_cp,
     .default_text = {.us = "0"}, .zero_allowed = true,
     .limit = {LimitKind::AtMost, ballistics::kMaxAngle}},
    {.option = "weight", .key = "bullet_weight", .label = "Bullet Weight", .help = "bullet weight",
     .quantity = Quantity::BulletWeight},
    {.option = "velocity", .key = "muzzle_velocity", .label = "Muzzle Velocity", .help = "muzzle velocity",
     .quantity = Quantity::Velocity, .limit = {LimitKind::AtLeast, ballistics::kMinMuzzleVelocity},
     .upper_limit = {LimitKind::AtMost, kMaxMuzzleVelocity, kMaxMuzzleVelocityMetric, kCoefficientLimit.scope}},
    {.option = "bc", .key = "ballistic_coefficient", .label = "Ballistic Coefficient", .help = "ballistic coefficient",
     .banded = kCoefficientLimit},
    {.option = "crosswind", .key = "crosswind", .label = "Cross Wind Velocity", .help = "cross wind velocity",
     .quantity = Quantity::Crosswind, .default_text = {.us = "10"}},
};

double limit_of(BulletPathEntry entry) { return kEntries[entry].limit.value; }

struct PathUnits {
  Unit range, length, weight, velocity, crosswind, energy;
};

PathUnits path_units(UnitSystem system) {
  return {unit_of(Quantity::Range, system),    unit_of(Quantity::PathLength, system),
          unit_of(Quantity::BulletWeight, system), unit_of(Quantity::Velocity, system),
          unit_of(Quantity::Crosswind, system), unit_of(Quantity::Energy, system)};
}

// The first entry that is not complete: one a division needs that is not above 0, or intervals
// that round to none.
int incomplete_entry(const BulletPathEntries& e) {
  if (!(e.factor > 0)) return kPathFactor;
  if (!(round_to_integer(e.intervals) >= 1)) return kPathIntervals;
  if (!(e.interval > 0)) return kPathInterval;
  if (!(e.bc > 0)) return kPathCoefficient;
  return kNoEntry;
}

// The checks of processing, in the screen's order, and the conversion to U.S. units.
Outcome<ballistics::BulletPathInput, LimitRefusal> working_input(const BulletPathEntries& e, const PathUnits& u) {
  if (const int entry = incomplete_entry(e); entry != kNoEntry) return LimitRefusal{kAllEntries, entry};
  ballistics::BulletPathInput in;
  in.atmos_factor = e.factor;
  const double intervals = round_to_integer(e.intervals);
  if (intervals > limit_of(kPathIntervals)) return LimitRefusal{LimitCode::Intervals, kPathIntervals};
  in.intervals = static_cast<std::int16_t>(intervals);
  in.interval = u.range.to_us(e.interval);
  if (in.intervals * in.interval > ballistics::kMaxRangeFeet) return LimitRefusal{LimitCode::Range, kPathInterval};
  in.sight_height = u.length.to_us(e.sight_height);
  const double angle = round_to_integer(e.angle);
  if (angle > limit_of(kPathAngle)) return LimitRefusal{LimitCode::Angle, kPathAngle};
  in.angle = static_cast<int>(angle);
  in.weight = u.weight.to_us(e.weight);
  in.muzzle_velocity = u.velocity.to_us(e.velocity);
  if (in.muzzle_velocity < limit_of(kPathVelocity)) return LimitRefusal{LimitCode::MuzzleVelocity, kPathVelocity};
  // The closed form's figures hold only so far; the point-mass engines integrate any coefficient,
  // and refuse a velocity their drag table does not reach.
  const bool closed_form = e.drag == DragModel::ClosedForm;
  const bool metric = metric_for(Quantity::Velocity, e.units);
  if (closed_form && above_most(kEntries[kPathVelocity].upper_limit, e.velocity, metric))
    return LimitRefusal{LimitCode::MaxMuzzleVelocity, kPathVelocity};
  in.bc = e.bc;
  if (closed_form)
    if (const auto why = check_coefficient(e.bc, e.velocity, metric, kPathCoefficient)) return *why;
  in.crosswind = u.crosswind.to_us(e.crosswind);
  return in;
}

std::array<ShownRow, 2> header_rows(const ballistics::BulletPathInput& in, const PathUnits& u, bool metric) {
  return {{
      {shown_at(in.atmos_factor, " Atmospheric Correction = #.### ", 2),
       shown_at(u.length.from_us(in.sight_height), " Sight height = #.# ", 35), {metric ? "cm " : "in ", 55},
       shown_at(in.angle, "Angle of fire = ##°"_cp, 60)},
      {shown_at(u.weight.from_us(in.weight), metric ? "Bullet weight = ##.#" : "Bullet weight = ###", 2),
       {std::string(u.weight.label), metric ? 22 : 21}, shown_at(in.bc, "  Ballistic Coefficient = #.###", 27),
       shown_at(u.crosswind.from_us(in.crosswind), "  Crosswind = ## ", 60), {metric ? "kph" : "mph", 77}},
  }};
}

constexpr int kCellWidth = 6;

// A figure of the table at a range point's column.
ShownFigure cell(double value, std::string_view picture, int point) {
  return shown_figure(value, picture, table_col(point));
}

// The fixed text of the muzzle column, and the figure the data give for it.
ShownFigure muzzle_cell(std::string text, std::string figure) {
  return fixed_figure(0.0, std::move(text), kCellWidth, table_col(0), std::move(figure));
}

// velocity_step: what the engine's velocities leave out (the closed form's last 0.5 ft/s zone step).
std::vector<TableLine> table_lines(const ballistics::BulletPathTable& table, const PathUnits& u, double velocity_step) {
  const int n = table.intervals;
  const auto point = [&](int i) -> const ballistics::RangePoint& { return table.points[static_cast<std::size_t>(i)]; };
  const std::string range(u.range.symbol);
  const std::string length(u.length.symbol);
  std::vector<TableLine> lines;
  const auto add = [&](std::string label, std::string key, std::string unit, auto figure) {
    TableLine line{std::move(label), std::move(key), std::move(unit), {}};
    for (int i = 0; i <= n; ++i) line.cells.push_back(figure(i));
    lines.push_back(std::move(line));
  };
  // The muzzle column of range, time, mid-range and drift holds fixed texts. The closed form's
  // 0.5 ft/s step is added back before converting, so the muzzle shows the entered velocity.
  add("RANGE    ", "range", range, [&](int i) {
    return i == 0 ? muzzle_cell("MUZZLE", "0") : cell(u.range.from_us(point(i).range), "  ####", i);
  });
  add("VELOCITY ", "velocity", std::string(u.velocity.symbol),
      [&](int i) { return cell(u.velocity.from_us(point(i).velocity + velocity_step), "  ####", i); });
  add("ENERGY   ", "energy", std::string(u.energy.symbol),
      [&](int i) { return cell(u.energy.from_us(point(i).energy), "  ####", i); });
  add("TIME     ", "time", "s",
      [&](int i) { return i == 0 ? muzzle_cell(" 0.000", " 0.000") : cell(point(i).time, "##.###", i); });
  add("MID-RANGE", "mid_range", length, [&](int i) {
    return i == 0 ? muzzle_cell("   0.0", "   0.0") : cell(u.length.from_us(point(i).mid_range), " ###.#", i);
  });
  add("DRIFT    ", "drift", length, [&](int i) {
    return i == 0 ? muzzle_cell("   0.0", "   0.0") : cell(u.length.from_us(point(i).drift), "####.#", i);
  });
  add("PATH    0", "below_sight_bore_parallel", length,
      [&](int i) { return cell(u.length.from_us(point(i).bore_line), "####.#", i); });
  for (int j = 1; j <= n; ++j) {
    const auto& path = table.path[static_cast<std::size_t>(j)];
    const ShownFigure& zero_range = lines[kPathRangeLine].cells[static_cast<std::size_t>(j)];
    add(shown(zero_range.value, "PATH ####"), "path_" + data_value(zero_range.figure), length,
        [&](int i) { return cell(u.length.from_us(path[static_cast<std::size_t>(i)]), "####.#", i); });
  }
  return lines;
}

// The table of the entries' engine, and what its velocities leave out.
struct EngineTable {
  ballistics::BulletPathTable table;
  double velocity_step = 0.0;
};

Outcome<EngineTable, LimitRefusal> engine_table(const ballistics::BulletPathInput& in, DragModel drag) {
  if (drag == DragModel::ClosedForm) {
    const auto table = ballistics::compute_bullet_path(in);
    if (!table) return LimitRefusal{LimitCode::VelocityFloor, kNoEntry};
    return EngineTable{*table, 0.5};
  }
  const auto path = ballistics::compute_point_mass_path(
      in, drag == DragModel::G1 ? ballistics::DragFunction::G1 : ballistics::DragFunction::G7);
  if (path) return EngineTable{path->table, 0.0};
  if (path.failure().error == ballistics::PointMassError::VelocityFloor)
    return LimitRefusal{LimitCode::VelocityFloor, kNoEntry};
  return LimitRefusal{path.failure().message, kNoEntry};
}

}  // namespace

EntryTable bullet_path_entries() { return kEntries; }

BulletPathEntries bullet_path_values(UnitSystem units, const EntryTexts& t) {
  const auto v = [&](BulletPathEntry entry) { return entry_value(t[entry]); };
  return {units,
          v(kPathFactor),
          v(kPathIntervals),
          v(kPathInterval),
          v(kPathSightHeight),
          v(kPathAngle),
          v(kPathWeight),
          v(kPathVelocity),
          v(kPathCoefficient),
          v(kPathCrosswind)};
}

Outcome<BulletPathResult, LimitRefusal> bullet_path(const BulletPathEntries& entries) {
  const PathUnits units = path_units(entries.units);
  const auto in = working_input(entries, units);
  if (in.refused()) return in.refusal();
  const auto table = engine_table(*in, entries.drag);
  if (table.refused()) return table.refusal();
  const bool metric = entries.units == UnitSystem::Metric;
  return BulletPathResult{header_rows(*in, units, metric),
                          table_lines(table->table, units, table->velocity_step), units.range, units.length};
}

}  // namespace travo::calculations
