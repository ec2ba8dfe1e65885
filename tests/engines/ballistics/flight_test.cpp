#include "engines/ballistics/flight.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "engines/ballistics/point_mass.h"

namespace travo::ballistics {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

const DragTable& vacuum() {
  static const std::array<DragKnot, 2> knots{{{0.0, 0.0}, {5.0, 0.0}}};
  static const DragTable table = *DragTable::from_knots("vacuum", knots);
  return table;
}

// The same drag coefficient at every Mach number: the Mach number, and so the speed of sound,
// plays no part.
const DragTable& constant_drag() {
  static const std::array<DragKnot, 2> knots{{{0.0, 0.4}, {5.0, 0.4}}};
  static const DragTable table = *DragTable::from_knots("constant", knots);
  return table;
}

Shot rifle(const DragTable& drag, double bc = 0.305) {
  Shot shot;
  shot.drag = &drag;
  shot.coefficient = *Coefficient::constant(bc);
  shot.muzzle_velocity = 2710.0;
  shot.sight_height = 1.5;
  return shot;
}

std::vector<double> every(double step, double last) {
  std::vector<double> ranges;
  for (double s = 0.0; s <= last + 1e-9; s += step) ranges.push_back(s);
  return ranges;
}

// --- the vacuum: a parabola on the incline, exactly ---------------------------------------------

// Without drag the bullet keeps the velocity it was launched with, less what gravity takes: along
// a line of sight at look angle a, gravity pulls g sin(a) back along the line and g cos(a) across
// it. At distance R along the line the time is the root of R = V cos(e) t - g sin(a) t^2 / 2, and
// the path -h + V sin(e) t - g cos(a) t^2 / 2.
TEST(FlightVacuum, ParabolaOnAnIncline) {
  for (const double look : {0.0, 30.0, -30.0, 60.0}) {
    SCOPED_TRACE("look angle " + std::to_string(look));
    Shot shot = rifle(vacuum());
    shot.look_angle = look;
    shot.elevation = 0.004;
    shot.wind = wind_from_clock(15.0, 9.0);  // nothing for it to push on
    const std::vector<double> ranges = every(300.0, 9000.0);
    const FlightResult flight = fly(shot, ranges);
    ASSERT_TRUE(flight) << flight.failure().message;
    const double v = shot.muzzle_velocity;
    const double g = kGravity;
    const double along = g * std::sin(look * kRadiansPerDegree);
    const double across = g * std::cos(look * kRadiansPerDegree);
    const double vd = v * std::cos(shot.elevation);
    const double vn = v * std::sin(shot.elevation);
    for (const FlightPoint& p : flight->points) {
      SCOPED_TRACE("range " + std::to_string(p.range));
      const double t =
          along == 0.0 ? p.range / vd : (vd - std::sqrt(vd * vd - 2.0 * along * p.range)) / along;
      EXPECT_NEAR(p.time, t, 1e-9 * (1.0 + t));
      const double path_ft = -1.5 / 12.0 + vn * t - across * t * t / 2.0;
      EXPECT_NEAR(p.path, 12.0 * path_ft, 1e-6 * (1.0 + std::fabs(p.path)));
      EXPECT_NEAR(p.velocity, std::hypot(vd - along * t, vn - across * t), 1e-7 * v);
      EXPECT_NEAR(p.drift, 0.0, 1e-9);
      // The height above the muzzle from the sight line's frame.
      const double rad = look * kRadiansPerDegree;
      EXPECT_NEAR(p.height, (1.5 / 12.0 + path_ft) * std::cos(rad) + p.range * std::sin(rad),
                  1e-6 * (1.0 + std::fabs(p.height)));
    }
  }
}

// --- the drag -----------------------------------------------------------------------------------

// With one drag coefficient at every Mach number the speed falls off as exp(-K Cd s / C), with
// K = 2.08551e-4 and s the distance flown, and the time is (exp(K Cd s / C) - 1) / (K Cd V / C):
// gravity and the longer path add a few parts in 10^4 at 1000 yd.
TEST(FlightDrag, ConstantDragSlowsTheBulletExponentially) {
  const Shot shot = rifle(constant_drag(), 0.5);
  const FlightResult flight = fly(shot, every(300.0, 3000.0));
  ASSERT_TRUE(flight) << flight.failure().message;
  const double decay = kRetardationConstant * 0.4 / 0.5;  // per foot
  for (const FlightPoint& p : flight->points) {
    SCOPED_TRACE("range " + std::to_string(p.range));
    EXPECT_NEAR(p.velocity, 2710.0 * std::exp(-decay * p.range), 3e-4 * p.velocity);
    EXPECT_NEAR(p.time, (std::exp(decay * p.range) - 1.0) / (decay * 2710.0),
                3e-4 * p.time + 1e-12);
  }
}

// The coefficient is referred to ICAO sea-level air: in air of density ratio r the bullet flies
// as one of coefficient C / r does at sea level (a constant drag coefficient leaves the speed of
// sound out; the few feet the bullet falls change the density by parts in 10^5).
TEST(FlightDrag, DragScalesWithTheDensityOfTheAir) {
  Shot high = rifle(constant_drag(), 0.3);
  high.air = {icao_temperature_f(5000.0), icao_pressure_inhg(5000.0), 0.0};
  const double ratio = AirColumn(high.air).at(0.0).density_ratio;
  Shot sea = rifle(constant_drag(), 0.3 / ratio);
  const std::vector<double> ranges = every(300.0, 3000.0);
  const FlightResult a = fly(high, ranges);
  const FlightResult b = fly(sea, ranges);
  ASSERT_TRUE(a && b);
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    EXPECT_NEAR(a->points[i].velocity, b->points[i].velocity, 1e-4 * b->points[i].velocity);
    EXPECT_NEAR(a->points[i].time, b->points[i].time, 1e-4 * b->points[i].time + 1e-12);
  }
}

// In sea-level ICAO air and level fire the flight is the path table's: the same drag functions,
// the same retardation constant; only the density's change over the few feet the bullet falls
// (the path table's air does not change with height) parts them, by a few parts in 10^4 at
// 1000 yd.
TEST(FlightDrag, AgreesWithThePathTableInStandardAir) {
  for (const DragFunction function : {DragFunction::G1, DragFunction::G7}) {
    SCOPED_TRACE(std::string(drag_function_name(function)));
    const float bc = function == DragFunction::G1 ? 0.462f : 0.224f;
    BulletPathInput table_input;
    table_input.atmos_factor = 1.0f;
    table_input.intervals = 10;
    table_input.interval = 300.0f;
    table_input.sight_height = 1.5f;
    table_input.weight = 168.0f;
    table_input.muzzle_velocity = 2650.0f;
    table_input.bc = bc;
    table_input.crosswind = 10.0f;
    const PointMassResult table = compute_point_mass_path(table_input, function);
    ASSERT_TRUE(table.has_value());
    Shot shot = rifle(standard_drag_table(function), bc);
    shot.muzzle_velocity = 2650.0;
    shot.elevation = table->zero_angle[1];
    shot.wind = wind_from_clock(10.0 * 5280.0 / 3600.0, 9.0);
    const FlightResult flight = fly(shot, every(300.0, 3000.0));
    ASSERT_TRUE(flight);
    for (std::size_t i = 0; i <= 10; ++i) {
      SCOPED_TRACE("range point " + std::to_string(i));
      const RangePoint& expected = table->table.points[i];
      const FlightPoint& p = flight->points[i];
      EXPECT_NEAR(p.velocity, expected.velocity, 4e-4 * expected.velocity);
      EXPECT_NEAR(p.time, expected.time, 1e-4 * expected.time + 1e-12);
      EXPECT_NEAR(p.drift, expected.drift, 1e-3 * expected.drift + 1e-9);
      EXPECT_NEAR(p.path, table->table.path[1][i],
                  2e-4 * std::fabs(table->table.path[1][i]) + 1e-6);
    }
  }
}

// The bands' coefficient is linear in velocity between their points and held beyond them.
TEST(FlightDrag, CoefficientBandsInterpolateAndHold) {
  const std::array<CoefficientPoint, 3> points{{{1500.0, 0.25}, {2000.0, 0.28}, {2500.0, 0.30}}};
  const Coefficient bands = *Coefficient::bands(points);
  EXPECT_EQ(bands.at(1000.0), 0.25);
  EXPECT_EQ(bands.at(1500.0), 0.25);
  EXPECT_DOUBLE_EQ(bands.at(1750.0), 0.265);
  EXPECT_DOUBLE_EQ(bands.at(2250.0), 0.29);
  EXPECT_EQ(bands.at(3000.0), 0.30);
  EXPECT_EQ(bands.lowest(), 0.25);
  EXPECT_DOUBLE_EQ(bands.scaled(2.0).at(1750.0), 0.53);
  // Refused: no point, velocities that do not rise, a coefficient of 0.
  EXPECT_FALSE(Coefficient::bands({}));
  const std::array<CoefficientPoint, 2> falling{{{2000.0, 0.3}, {1500.0, 0.25}}};
  EXPECT_FALSE(Coefficient::bands(falling));
  EXPECT_FALSE(Coefficient::constant(0.0));
  // A flight in bands that hold one value is the flight of that constant coefficient.
  const std::array<CoefficientPoint, 2> flat{{{1500.0, 0.3}, {2500.0, 0.3}}};
  Shot banded = rifle(standard_drag_table(DragFunction::G7), 0.3);
  banded.coefficient = *Coefficient::bands(flat);
  const std::vector<double> ranges = every(300.0, 3000.0);
  const FlightResult a = fly(banded, ranges);
  const FlightResult b = fly(rifle(standard_drag_table(DragFunction::G7), 0.3), ranges);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->points.back().velocity, b->points.back().velocity);
  // A bullet whose coefficient falls as it slows loses more than one that keeps its muzzle's.
  const std::array<CoefficientPoint, 2> falls{{{1500.0, 0.25}, {2700.0, 0.3}}};
  banded.coefficient = *Coefficient::bands(falls);
  const FlightResult c = fly(banded, ranges);
  ASSERT_TRUE(c);
  EXPECT_LT(c->points.back().velocity, b->points.back().velocity);
}

// --- the wind -----------------------------------------------------------------------------------

TEST(FlightWind, ClockDirections) {
  struct Case {
    double clock, downrange, cross;
  };
  // 12 from the target (a head wind), 3 from the right (blows left), 6 from behind, 9 from the
  // left.
  const std::array<Case, 5> cases{{{12.0, -10.0, 0.0},
                                   {3.0, 0.0, -10.0},
                                   {6.0, 10.0, 0.0},
                                   {9.0, 0.0, 10.0},
                                   {10.5, -10.0 / std::sqrt(2.0), 10.0 / std::sqrt(2.0)}}};
  for (const Case& c : cases) {
    const Wind w = wind_from_clock(10.0, c.clock);
    EXPECT_NEAR(w.downrange, c.downrange, 1e-12) << c.clock;
    EXPECT_NEAR(w.cross, c.cross, 1e-12) << c.clock;
  }
}

// A wind from 9 o'clock drifts the bullet right by what one from 3 drifts it left, and changes
// nothing else; a head wind and a tail wind drift it not at all.
TEST(FlightWind, OppositeWindsGiveOppositeDrifts) {
  const std::vector<double> ranges = every(300.0, 3000.0);
  Shot shot = rifle(standard_drag_table(DragFunction::G7));
  shot.elevation = 0.0011;
  shot.look_angle = 20.0;
  shot.wind = wind_from_clock(14.0, 9.0);
  const FlightResult left = fly(shot, ranges);
  shot.wind = wind_from_clock(14.0, 3.0);
  const FlightResult right = fly(shot, ranges);
  shot.wind = wind_from_clock(14.0, 12.0);
  const FlightResult head = fly(shot, ranges);
  ASSERT_TRUE(left && right && head);
  for (std::size_t i = 1; i < ranges.size(); ++i) {
    SCOPED_TRACE("range " + std::to_string(ranges[i]));
    EXPECT_GT(left->points[i].drift, 0.0);
    EXPECT_NEAR(left->points[i].drift, -right->points[i].drift, 1e-12 * left->points[i].drift);
    EXPECT_NEAR(left->points[i].path, right->points[i].path,
                1e-12 * (1.0 + std::fabs(left->points[i].path)));
    EXPECT_NEAR(left->points[i].time, right->points[i].time, 1e-15);
    EXPECT_NEAR(head->points[i].drift, 0.0, 1e-12);
  }
}

// Velocity is over the ground, Mach through the air: a tail wind leaves the muzzle velocity as it
// is and takes its own speed off the Mach number.
TEST(FlightWind, VelocityOverTheGroundMachThroughTheAir) {
  Shot shot = rifle(standard_drag_table(DragFunction::G7));
  shot.wind = wind_from_clock(20.0, 6.0);
  const std::array<double, 1> muzzle{0.0};
  const FlightResult flight = fly(shot, muzzle);
  ASSERT_TRUE(flight);
  EXPECT_DOUBLE_EQ(flight->points[0].velocity, 2710.0);
  const double sound = AirColumn(shot.air).at(0.0).speed_of_sound;
  EXPECT_NEAR(flight->points[0].mach, (2710.0 - 20.0) / sound, 1e-12);
}

// --- the Earth's rotation
// -------------------------------------------------------------------------

// At the poles the Earth turns about the vertical: the bullet is deflected sideways, to the right
// in the north, to the left in the south. In a vacuum the deflection is the published flat-fire
// figure Omega X t. With drag the drag damps the sideways velocity too, and the deflection is
// 2 Omega (X t - integral of x dt): the bullet's sideways speed is 2 Omega t times its speed
// downrange. The integral is taken from a separate flight without the rotation, marked every
// 15 ft.
TEST(FlightEarth, HorizontalDeflectionAtThePoles) {
  const std::vector<double> fine = every(15.0, 3000.0);
  for (const DragTable* drag : {&vacuum(), &standard_drag_table(DragFunction::G7)}) {
    SCOPED_TRACE(drag->name());
    Shot shot = rifle(*drag);
    shot.sight_height = 0.0;
    const FlightResult still = fly(shot, fine);
    shot.earth = EarthRotation{90.0, 37.0};  // at the pole the azimuth does not matter
    const FlightResult north = fly(shot, fine);
    shot.earth = EarthRotation{-90.0, 37.0};
    const FlightResult south = fly(shot, fine);
    ASSERT_TRUE(still && north && south);
    double integral = 0.0;  // of x dt, by the trapezoid rule in time
    for (std::size_t i = 1; i < fine.size(); ++i) {
      SCOPED_TRACE("range " + std::to_string(fine[i]));
      const FlightPoint& a = still->points[i - 1];
      const FlightPoint& b = still->points[i];
      integral += 0.5 * (b.time - a.time) * (a.range + b.range);
      if (i % 20 != 0) continue;
      const double x = b.range;
      const double deflection = north->points[i].drift - b.drift;
      if (drag == &vacuum()) {
        EXPECT_NEAR(deflection, 12.0 * kEarthRate * x * b.time, 1e-6 * deflection);
      } else {
        EXPECT_NEAR(deflection, 24.0 * kEarthRate * (x * b.time - integral), 2e-4 * deflection);
        EXPECT_LT(deflection, 12.0 * kEarthRate * x * b.time);
      }
      EXPECT_NEAR(south->points[i].drift - b.drift, -deflection, 1e-3 * deflection);
    }
  }
}

// At the equator, fired east the bullet rises by the same Omega X t (Eotvos) and fired west it
// falls by it; fired north it only rises and falls across the Earth's axis, which moves it sideways
// by a trace.
TEST(FlightEarth, VerticalDeflectionAtTheEquator) {
  const std::vector<double> ranges = every(300.0, 3000.0);
  Shot shot = rifle(vacuum());
  const FlightResult still = fly(shot, ranges);
  shot.earth = EarthRotation{0.0, 90.0};
  const FlightResult east = fly(shot, ranges);
  shot.earth = EarthRotation{0.0, 270.0};
  const FlightResult west = fly(shot, ranges);
  shot.earth = EarthRotation{0.0, 0.0};
  const FlightResult north = fly(shot, ranges);
  ASSERT_TRUE(still && east && west && north);
  for (std::size_t i = 1; i < ranges.size(); ++i) {
    const FlightPoint& p = still->points[i];
    const double rise = 12.0 * kEarthRate * p.range * p.time;
    EXPECT_NEAR(east->points[i].path - p.path, rise, 1e-3 * rise) << ranges[i];
    EXPECT_NEAR(west->points[i].path - p.path, -rise, 1e-3 * rise) << ranges[i];
    EXPECT_NEAR(north->points[i].path - p.path, 0.0, 1e-6 * rise) << ranges[i];
    EXPECT_NEAR(north->points[i].drift, 0.0, 0.01 * rise) << ranges[i];
  }
}

// --- the steps ----------------------------------------------------------------------------------

// Halving every step moves no figure by more than a trace: the card's figures are shown to a
// tenth of an inch and a foot per second at most.
TEST(FlightSteps, HalvingTheStepsChangesNothingThatShows) {
  struct Case {
    const char* name;
    Shot shot;
  };
  std::vector<Case> cases;
  Shot g7 = rifle(standard_drag_table(DragFunction::G7));
  g7.elevation = 0.0011;
  g7.wind = wind_from_clock(10.0, 10.0);
  g7.earth = EarthRotation{45.0, 90.0};
  cases.push_back({"G7 to 3000 yd, through Mach 1", g7});
  Shot uphill = g7;
  uphill.look_angle = 45.0;
  cases.push_back({"G7 45 degrees uphill", uphill});
  Shot slow = rifle(standard_drag_table(DragFunction::G1), 0.12);
  slow.muzzle_velocity = 1100.0;
  slow.elevation = 0.01;
  cases.push_back({"G1 0.12 at 1100 ft/s, 60 degrees down", slow});
  cases.back().shot.look_angle = -60.0;
  const std::vector<double> ranges = every(150.0, 9000.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FlightResult full = fly(c.shot, ranges);
    const FlightResult half = fly(c.shot, ranges, {.step_scale = 0.5});
    ASSERT_TRUE(full) << full.failure().message;
    ASSERT_TRUE(half) << half.failure().message;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      const FlightPoint& a = full->points[i];
      const FlightPoint& b = half->points[i];
      EXPECT_NEAR(a.velocity, b.velocity, 0.01) << ranges[i];
      EXPECT_NEAR(a.time, b.time, 2e-6) << ranges[i];
      EXPECT_NEAR(a.path, b.path, 0.005 + 1e-6 * std::fabs(a.path)) << ranges[i];
      EXPECT_NEAR(a.drift, b.drift, 0.005) << ranges[i];
    }
  }
}

// A flight given the grid another one filled takes its steps: the same shot gives the same
// figures bit for bit, and the trace holds every step end with the path's slope.
TEST(FlightSteps, GridAndTrace) {
  Shot shot = rifle(standard_drag_table(DragFunction::G7));
  shot.elevation = 0.0011;
  const std::vector<double> ranges = every(300.0, 3000.0);
  FlightGrid grid;
  const FlightResult first = fly(shot, ranges, {.grid = &grid, .keep_trace = true});
  ASSERT_TRUE(first);
  EXPECT_EQ(grid.steps.size(), 10u);  // a stretch from each range to the next
  shot.elevation = 0.0012;
  const FlightResult other = fly(shot, ranges, {.grid = &grid});
  const FlightResult own = fly(shot, ranges);
  ASSERT_TRUE(other && own);
  EXPECT_NE(other->points.back().path, first->points.back().path);
  EXPECT_NEAR(other->points.back().path, own->points.back().path, 1e-3);

  const std::vector<FlightStep>& trace = first->trace;
  ASSERT_GT(trace.size(), 30u);
  EXPECT_EQ(trace.front().range, 0.0);
  EXPECT_EQ(trace.front().path, -1.5);
  EXPECT_NEAR(trace.front().slope, 12.0 * std::tan(0.0011), 1e-12);
  EXPECT_NEAR(trace.back().range, 3000.0, 1e-9);
  EXPECT_NEAR(trace.back().path, first->points.back().path, 1e-12);
  for (std::size_t k = 1; k < trace.size(); ++k) EXPECT_GT(trace[k].range, trace[k - 1].range);
}

// Two shots flown side by side are each what fly() gives on the lead's steps, bit for bit.
TEST(FlightSteps, APairIsTwoFlightsOnTheLeadsSteps) {
  Shot lead = rifle(standard_drag_table(DragFunction::G7));
  lead.elevation = 0.0011;
  lead.wind = wind_from_clock(10.0, 10.0);
  lead.earth = EarthRotation{45.0, 90.0};
  Shot other = lead;
  other.earth.reset();
  const std::vector<double> ranges = every(300.0, 9000.0);
  const FlightPairResult pair = fly_pair(lead, other, ranges);
  ASSERT_TRUE(pair);
  FlightGrid grid;
  const FlightResult a = fly(lead, ranges, {.grid = &grid});
  const FlightResult b = fly(other, ranges, {.grid = &grid});
  ASSERT_TRUE(a && b);
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    EXPECT_EQ(pair->lead.points[i].path, a->points[i].path);
    EXPECT_EQ(pair->lead.points[i].drift, a->points[i].drift);
    EXPECT_EQ(pair->other.points[i].path, b->points[i].path);
    EXPECT_EQ(pair->other.points[i].velocity, b->points[i].velocity);
  }
  // A failure of either is the pair's.
  other.muzzle_velocity = 6000.0;
  EXPECT_FALSE(fly_pair(lead, other, ranges));
}

TEST(FlightSteps, StopsBelowALevel) {
  Shot shot = rifle(standard_drag_table(DragFunction::G7));
  shot.elevation = 0.003;
  const std::vector<double> ranges = every(150.0, 9000.0);
  const FlightResult flight = fly(shot, ranges, {.keep_trace = true, .stop_below = -4.0});
  ASSERT_TRUE(flight);
  EXPECT_TRUE(flight->stopped);
  const FlightStep& last = flight->trace.back();
  EXPECT_LT(last.path, -4.0);
  EXPECT_GT(flight->trace[flight->trace.size() - 2].path, -4.0);
  EXPECT_LT(flight->points.size(), ranges.size());
  // The muzzle lies below the level too, but the bullet is rising there.
  EXPECT_EQ(flight->trace.front().path, -1.5);
}

// --- refusals -----------------------------------------------------------------------------------

TEST(FlightRefusals, EntriesOutsideTheLimits) {
  struct Case {
    const char* name;
    void (*change)(Shot&);
    FlightError error;
  };
  const std::array<Case, 10> cases{{
      {"no drag table", [](Shot& s) { s.drag = nullptr; }, FlightError::InvalidInput},
      {"no coefficient", [](Shot& s) { s.coefficient = {}; }, FlightError::InvalidInput},
      {"no muzzle velocity", [](Shot& s) { s.muzzle_velocity = 0.0; }, FlightError::InvalidInput},
      {"negative sight height", [](Shot& s) { s.sight_height = -1.0; }, FlightError::InvalidInput},
      {"look angle 61", [](Shot& s) { s.look_angle = 61.0; }, FlightError::InvalidInput},
      {"bore 46 degrees up", [](Shot& s) { s.elevation = 0.81; }, FlightError::InvalidInput},
      {"humidity 101", [](Shot& s) { s.air.humidity_percent = 101.0; }, FlightError::InvalidInput},
      {"no pressure", [](Shot& s) { s.air.pressure_inhg = 0.0; }, FlightError::InvalidInput},
      {"latitude 91",
       [](Shot& s) {
         s.earth = EarthRotation{91.0, 0.0};
       },
       FlightError::InvalidInput},
      {"faster than Mach 5", [](Shot& s) { s.muzzle_velocity = 6000.0; },
       FlightError::OutsideDragTable},
  }};
  const std::vector<double> ranges = every(300.0, 3000.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shot shot = rifle(standard_drag_table(DragFunction::G7));
    c.change(shot);
    const FlightResult flight = fly(shot, ranges);
    ASSERT_FALSE(flight);
    EXPECT_EQ(flight.failure().error, c.error);
    EXPECT_FALSE(flight.failure().message.empty());
  }
  const std::array<double, 2> falling{300.0, 150.0};
  EXPECT_FALSE(fly(rifle(standard_drag_table(DragFunction::G7)), falling));
  const std::array<double, 1> too_far{9023.0};  // past 2750 m
  EXPECT_FALSE(fly(rifle(standard_drag_table(DragFunction::G7)), too_far));
}

// Flights that cannot reach a range say so, and where.
TEST(FlightRefusals, RangesBeyondReach) {
  // Up a 60 degree slope a slow bullet turns back down long before 3000 yd.
  Shot pistol = rifle(standard_drag_table(DragFunction::G1), 0.1);
  pistol.muzzle_velocity = 900.0;
  pistol.look_angle = 60.0;
  const FlightResult climb = fly(pistol, every(300.0, 9000.0));
  ASSERT_FALSE(climb);
  EXPECT_EQ(climb.failure().error, FlightError::FallsAway);
  EXPECT_GT(climb.failure().range, 0.0);
  EXPECT_NE(climb.failure().message.find("turns away from the line of sight"), std::string::npos);
  // A drag function that stops short of the subsonic Mach numbers the bullet reaches.
  const std::array<DragKnot, 2> knots{{{1.0, 0.3}, {4.0, 0.3}}};
  const DragTable supersonic = *DragTable::from_knots("supersonic", knots);
  const FlightResult slows = fly(rifle(supersonic), every(300.0, 9000.0));
  ASSERT_FALSE(slows);
  EXPECT_EQ(slows.failure().error, FlightError::OutsideDragTable);
  EXPECT_NE(slows.failure().message.find("leaves the supersonic drag table"), std::string::npos);
  // A bullet so light that it all but stops: it falls away long before 3000 yd.
  const FlightResult stops =
      fly(rifle(standard_drag_table(DragFunction::G1), 0.01), every(300.0, 9000.0));
  ASSERT_FALSE(stops);
  EXPECT_EQ(stops.failure().error, FlightError::FallsAway);
}

}  // namespace
}  // namespace travo::ballistics
