#include "engines/ballistics/trajectory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

namespace travo::ballistics {
namespace {

// A figure shown with `decimals` decimals must lie within half a unit of its last decimal.
void expect_shown_as(double value, double shown, int decimals) {
  EXPECT_NEAR(value, shown, 0.5 * std::pow(10.0, -decimals) * (1.0 + 1e-9));
}

// 150 gr at 2800 ft/s, bc 0.400, standard air, level fire, 1.5 in sight, 9 x 100 yd, 10 mph.
BulletPathInput reference_input() {
  BulletPathInput input;
  input.atmos_factor = 1.0f;
  input.intervals = 9;
  input.interval = 300.0f;
  input.sight_height = 1.5f;
  input.angle = 0;
  input.weight = 150.0f;
  input.muzzle_velocity = 2800.0f;
  input.bc = 0.4f;
  input.crosswind = 10.0f;
  return input;
}

struct ReferenceRow {
  const char* name;
  int decimals;
  std::function<double(const BulletPathTable&, std::size_t)> value;
  std::array<double, 10> shown;
};

TEST(TrajectoryEngine, ReferenceCaseMatchesEveryRowAtEveryRangePoint) {
  const std::array<ReferenceRow, 7> rows{{
      {"velocity + 0.5", 1,
       [](const BulletPathTable& t, std::size_t i) { return t.points[i].velocity + 0.5; },
       {2799.6, 2566.8, 2344.1, 2132.4, 1934.0, 1749.6, 1582.4, 1433.2, 1303.5, 1193.1}},
      {"time", 4, [](const BulletPathTable& t, std::size_t i) { return t.points[i].time; },
       {0.0009, 0.1110, 0.2337, 0.3677, 0.5157, 0.6784, 0.8591, 1.0586, 1.2786, 1.5206}},
      {"energy", 1, [](const BulletPathTable& t, std::size_t i) { return t.points[i].energy; },
       {2609.1, 2193.1, 1829.1, 1513.5, 1244.9, 1018.8, 833.3, 683.5, 565.4, 473.6}},
      {"drop", 2, [](const BulletPathTable& t, std::size_t i) { return t.points[i].drop; },
       {0.00, 2.31, 9.94, 23.88, 45.53, 76.39, 118.83, 175.19, 248.60, 342.85}},
      {"drift", 2, [](const BulletPathTable& t, std::size_t i) { return t.points[i].drift; },
       {0.16, 0.69, 3.41, 8.15, 15.33, 25.11, 38.06, 54.31, 74.17, 97.91}},
      {"mid-range", 2,
       [](const BulletPathTable& t, std::size_t i) { return t.points[i].mid_range; },
       {-0.75, -0.16, 1.87, 5.74, 12.01, 21.34, 34.67, 53.04, 77.72, 110.24}},
      {"path zeroed at 100 yd", 2,
       [](const BulletPathTable& t, std::size_t i) { return t.path[1][i]; },
       {-1.50, 0.00, -3.81, -13.94, -31.79, -58.83, -97.46, -150.01, -219.60, -310.04}},
  }};

  const auto table = compute_bullet_path(reference_input());
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->intervals, 9);
  for (const ReferenceRow& row : rows) {
    for (std::size_t i = 0; i < row.shown.size(); ++i) {
      SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(i * 100) + " yd");
      expect_shown_as(row.value(*table, i), row.shown[i], row.decimals);
    }
  }
}

TEST(TrajectoryEngine, RangesAndBoreLineFollowTheInterval) {
  const auto table = compute_bullet_path(reference_input());
  ASSERT_TRUE(table.has_value());
  for (std::size_t i = 0; i <= 9; ++i) {
    SCOPED_TRACE("range point " + std::to_string(i));
    EXPECT_DOUBLE_EQ(table->points[i].range, 300.0 * static_cast<double>(i));
    EXPECT_DOUBLE_EQ(table->points[i].bore_line, 1.5 + table->points[i].drop);
  }
}

TEST(TrajectoryEngine, LevelFireCrossesTheSightLineAtExactlyPositiveZero) {
  const auto table = compute_bullet_path(reference_input());
  ASSERT_TRUE(table.has_value());
  for (std::size_t zero = 1; zero <= 9; ++zero) {
    SCOPED_TRACE("zero range point " + std::to_string(zero));
    EXPECT_EQ(table->path[zero][zero], 0.0);
    EXPECT_FALSE(std::signbit(table->path[zero][zero]));
    EXPECT_DOUBLE_EQ(table->path[zero][0], -(1.5 + table->points[0].drop));
  }
}

TEST(TrajectoryEngine, AngledFireShortensTheDropByTheCosine) {
  BulletPathInput input = reference_input();
  input.angle = 30;
  const auto table = compute_bullet_path(input);
  ASSERT_TRUE(table.has_value());
  // The degree-to-radian constant is a single-precision value.
  const double cos30 = std::cos(30.0 * double(0.0174533f));
  for (std::size_t zero = 1; zero <= 9; ++zero) {
    SCOPED_TRACE("zero range point " + std::to_string(zero));
    const double drop = table->points[zero].drop;
    EXPECT_NEAR(table->path[zero][zero], drop * (1.0 - cos30), 1e-9);
    EXPECT_GT(table->path[zero][zero], 0.0);
    EXPECT_NEAR(table->points[zero].bore_line, 1.5 + drop * cos30, 1e-9);
  }
}

// The retardation (ft/s^2) of the zone a velocity belongs to, bc 0.400.
double retardation(double v) {
  constexpr double c = double(0.4f);
  if (v > 1200.0) return (0.453 * v - 382.0) / c;
  if (v > 1040.0) return 23385e-22 * std::pow(v, 6.45) / c;
  if (v > 840.0) return 59939e-12 * v * v * v / c;
  return 74422e-8 * std::pow(v, 1.6) / c;
}

// At the muzzle the bullet only loses the 0.5 ft/s step, which takes 0.5 / retardation of the
// zone it starts in; a muzzle velocity on a bound belongs to the zone below it.
TEST(TrajectoryEngine, MuzzlePointStartsInTheZoneOfTheMuzzleVelocity) {
  struct Case {
    float muzzle_velocity;
    const char* zone;
  };
  const std::array<Case, 6> cases{{
      {1200.0f, "2"}, {1100.0f, "2"}, {1040.0f, "3"}, {1000.0f, "3"}, {840.0f, "4"},
      {400.0f, "4"},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE("muzzle velocity " + std::to_string(c.muzzle_velocity) + ", zone " + c.zone);
    BulletPathInput input = reference_input();
    input.muzzle_velocity = c.muzzle_velocity;
    const auto table = compute_bullet_path(input);
    ASSERT_TRUE(table.has_value());
    const double mv = c.muzzle_velocity;
    // Zone 4's exponents 0.4 and 2.5 are single-precision values whose product is not quite 1.
    EXPECT_NEAR(table->points[0].velocity, mv - 0.5, 1e-3);
    EXPECT_NEAR(table->points[0].time, 0.5 / retardation(mv), 0.02 * 0.5 / retardation(mv));
  }
}

TEST(TrajectoryEngine, MuzzlePointInZoneTwoIsTheMuzzleVelocityLessTheStep) {
  BulletPathInput input = reference_input();
  input.muzzle_velocity = 1100.0f;
  const auto table = compute_bullet_path(input);
  ASSERT_TRUE(table.has_value());
  EXPECT_DOUBLE_EQ(table->points[0].velocity, 1099.5);
}

TEST(TrajectoryEngine, MuzzlePointInZoneOneIsWithinTheBisectionTolerance) {
  const auto table = compute_bullet_path(reference_input());
  ASSERT_TRUE(table.has_value());
  EXPECT_NEAR(table->points[0].velocity, 2800.0 - 0.5, 0.4);
  EXPECT_GT(table->points[0].time, 0.0);
}

TEST(TrajectoryEngine, AtmosphericFactorScalesTheCoefficient) {
  BulletPathInput thinner = reference_input();
  thinner.atmos_factor = 2.0f;
  BulletPathInput doubled = reference_input();
  doubled.bc = 0.8f;
  const auto a = compute_bullet_path(thinner);
  const auto b = compute_bullet_path(doubled);
  ASSERT_TRUE(a.has_value());
  ASSERT_TRUE(b.has_value());
  EXPECT_DOUBLE_EQ(a->points[9].velocity, b->points[9].velocity);
  EXPECT_GT(a->points[9].velocity, 1500.0);
}

TEST(TrajectoryEngine, SlowingToTheVelocityFloorFailsTheWholeTable) {
  struct Case {
    float muzzle_velocity;
    float bc;
    float interval;
  };
  // In the last case only the last range point (1500 yd) reaches the floor.
  const std::array<Case, 3> cases{{{2800.0f, 0.05f, 500.0f}, {400.0f, 0.4f, 500.0f},
                                   {1000.0f, 0.17f, 500.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("muzzle velocity " + std::to_string(c.muzzle_velocity) + ", bc " +
                 std::to_string(c.bc) + ", interval " + std::to_string(c.interval));
    BulletPathInput input = reference_input();
    input.muzzle_velocity = c.muzzle_velocity;
    input.bc = c.bc;
    input.interval = c.interval;
    EXPECT_FALSE(compute_bullet_path(input).has_value());
  }
  EXPECT_TRUE(compute_single_range(150.0f, 1000.0f, 4000.0f, 0.17f, 10.0f).has_value());
  BulletPathInput survives = reference_input();
  survives.muzzle_velocity = 1000.0f;
  survives.bc = 0.2f;
  survives.interval = 500.0f;
  const auto table = compute_bullet_path(survives);
  ASSERT_TRUE(table.has_value());
  EXPECT_GT(table->points[9].velocity, 200.0);
  EXPECT_LT(table->points[9].velocity, 300.0);
}

TEST(SingleRangeEngine, ReferenceBulletAt300YardsShowsTheWorksheetFigures) {
  const auto result = compute_single_range(150.0f, 2800.0f, 900.0f, 0.4f, 10.0f);
  ASSERT_TRUE(result.has_value());
  expect_shown_as(result->muzzle_energy, 2611, 0);
  expect_shown_as(result->time, 0.368, 3);
  expect_shown_as(result->velocity, 2132, 0);
  expect_shown_as(result->energy, 1514, 0);
  expect_shown_as(result->mid_range, 6.5, 1);
  expect_shown_as(result->drop, 23.9, 1);
  expect_shown_as(result->drift, 8.1, 1);
}

TEST(SingleRangeEngine, AgreesWithTheTableInStandardAir) {
  const auto table = compute_bullet_path(reference_input());
  const auto single = compute_single_range(150.0f, 2800.0f, 900.0f, 0.4f, 10.0f);
  ASSERT_TRUE(table.has_value());
  ASSERT_TRUE(single.has_value());
  const RangePoint& point = table->points[3];
  EXPECT_DOUBLE_EQ(single->velocity, point.velocity);
  EXPECT_DOUBLE_EQ(single->time, point.time);
  EXPECT_DOUBLE_EQ(single->energy, point.energy);
  EXPECT_DOUBLE_EQ(single->drop, point.drop);
  EXPECT_DOUBLE_EQ(single->drift, point.drift);
  EXPECT_DOUBLE_EQ(single->mid_range, point.mid_range + 0.75);
}

TEST(SingleRangeEngine, SlowingToTheVelocityFloorFails) {
  EXPECT_FALSE(compute_single_range(150.0f, 2800.0f, 4500.0f, 0.05f, 10.0f).has_value());
  EXPECT_FALSE(compute_single_range(150.0f, 400.0f, 4500.0f, 0.4f, 10.0f).has_value());
  EXPECT_TRUE(compute_single_range(150.0f, 400.0f, 300.0f, 0.4f, 10.0f).has_value());
}

// A bullet that stops less than 0.5 ft/s above a zone's bottom is stepped below it and
// travels its whole remaining distance again in the next zone. From 1000 ft/s at bc 0.400
// zone 3 ends after about 1271 ft; just short of that the velocity falls off a step.
TEST(SingleRangeEngine, StoppingWithinTheStepAboveAZoneBottomTravelsTheRangeAgain) {
  struct Case {
    float range_ft;
    double min_velocity;
    double max_velocity;
  };
  const std::array<Case, 3> cases{{
      {1265.0f, 840.0, 840.5},  // stays in zone 3
      {1268.0f, 700.0, 720.0},  // stepped to 839.x, then 1268 ft more in zone 4
      {1272.0f, 839.0, 840.0},  // leaves zone 3, a few feet in zone 4
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE("range " + std::to_string(c.range_ft) + " ft");
    const auto result = compute_single_range(150.0f, 1000.0f, c.range_ft, 0.4f, 10.0f);
    ASSERT_TRUE(result.has_value());
    EXPECT_GT(result->velocity, c.min_velocity);
    EXPECT_LT(result->velocity, c.max_velocity);
  }
}

}  // namespace
}  // namespace travo::ballistics
