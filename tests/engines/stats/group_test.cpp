#include "engines/stats/group.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

namespace travo::stats {
namespace {

// The expected figures were worked out apart from this code by scripts/group_expected_figures.py
// (every pair of shots for the extreme spread, Python's statistics module for the deviations,
// mpmath for the t and chi-square points), to 12 significant digits.
struct GroupCase {
  std::string name;
  std::vector<Impact> impacts;
  double cx, cy, cx_low, cx_high, cy_low, cy_high;
  double es;
  ShotPair es_shots;
  double mean_radius, sx, sy, sigma, sigma_low, sigma_high, cep50;
};

const GroupCase kGroups[] = {
    {"five shots",
     {{0.12, 0.85}, {-0.40, 0.31}, {0.55, -0.22}, {-0.18, -0.64}, {0.30, 0.10}},
     0.078, 0.08, -0.390257159343, 0.546257159343, -0.615387268213, 0.775387268213,
     1.51990131259, {0, 3},
     0.569720087626, 0.377120670343, 0.560044641078, 0.477425386841, 0.322480335943, 0.914637654887, 0.562125435470},
    {"ten shots in mm",
     {{12.5, -3.0}, {-8.0, 6.5}, {3.5, 14.0}, {-15.5, -9.0}, {6.0, 2.5},
      {0.0, -12.5}, {9.5, 8.0}, {-4.0, 1.0}, {18.0, -6.5}, {-2.5, 10.5}},
     1.95, 1.15, -5.23222529456, 9.13222529456, -5.13639596375, 7.43639596375,
     33.5931540645, {3, 8},
     11.8103167190, 10.0400586541, 8.78777560023, 9.43471721298, 7.12899151617, 13.9522913056, 11.1085306062},
    // Two shots: one degree each way, two for sigma; the mean radius is half the spread.
    {"two shots",
     {{1.0, 2.0}, {-0.5, 0.25}},
     0.25, 1.125, -9.27965355213, 9.77965355213, -9.99292914415, 12.2429291442,
     2.30488611432, {0, 1},
     1.15244305716, 1.06066017178, 1.23743686708, 1.15244305716, 0.600029004611, 7.24279886707, 1.35689800588},
    // On one line the hull has two vertices; the spread is between the ends.
    {"collinear",
     {{0.0, 0.0}, {1.0, 1.0}, {2.0, 2.0}, {3.0, 3.0}, {0.5, 0.5}},
     1.3, 1.3, -0.195161446945, 2.79516144695, -0.195161446945, 2.79516144695,
     4.24264068712, {0, 3},
     1.35764501988, 1.20415945788, 1.20415945788, 1.20415945788, 0.813357976365, 2.30689362783, 1.41778941441},
    // A level row: no vertical spread, the height's interval shrinks to the centre.
    {"level row",
     {{-1.0, 0.5}, {0.0, 0.5}, {2.0, 0.5}},
     1.0 / 3.0, 0.5, -3.46124970026, 4.12791636693, 0.5, 0.5,
     3.0, {0, 2},
     1.11111111111, 1.52752523165, 0.0, 1.08012344973, 0.647137753092, 3.10379482448, 1.27174817527},
    {"one hole",
     {{0.3, -0.2}, {0.3, -0.2}, {0.3, -0.2}, {0.3, -0.2}},
     0.3, -0.2, 0.3, 0.3, -0.2, -0.2,
     0.0, {0, 1},
     0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
};

void expect_near_relative(const std::optional<double>& got, double want, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_TRUE(got.has_value());
  EXPECT_NEAR(*got, want, 1e-10 * std::max(1.0, std::fabs(want)));
}

void expect_interval(const std::optional<Interval>& got, double low, double high, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_TRUE(got.has_value());
  expect_near_relative(got->low, low, "low");
  expect_near_relative(got->high, high, "high");
}

TEST(Group, EveryFigureAgainstAnIndependentComputation) {
  for (const GroupCase& c : kGroups) {
    SCOPED_TRACE(c.name);
    const GroupFigures g = group_figures(c.impacts);
    EXPECT_EQ(g.entries, static_cast<int>(c.impacts.size()));
    expect_near_relative(g.centre_x, c.cx, "centre x");
    expect_near_relative(g.centre_y, c.cy, "centre y");
    expect_interval(g.centre_x_ci95, c.cx_low, c.cx_high, "centre x interval");
    expect_interval(g.centre_y_ci95, c.cy_low, c.cy_high, "centre y interval");
    expect_near_relative(g.es, c.es, "extreme spread");
    ASSERT_TRUE(g.es_shots);
    EXPECT_EQ(g.es_shots->first, c.es_shots.first);
    EXPECT_EQ(g.es_shots->second, c.es_shots.second);
    expect_near_relative(g.mean_radius, c.mean_radius, "mean radius");
    expect_near_relative(g.sample_sd_x, c.sx, "sx");
    expect_near_relative(g.sample_sd_y, c.sy, "sy");
    expect_near_relative(g.sigma, c.sigma, "sigma");
    expect_interval(g.sigma_ci95, c.sigma_low, c.sigma_high, "sigma interval");
    expect_near_relative(g.cep50, c.cep50, "cep50");
  }
}

TEST(Group, OneShotHasOnlyItsCentreAndNoShotNothing) {
  const GroupFigures one = group_figures({{0.7, -0.3}});
  EXPECT_EQ(one.entries, 1);
  EXPECT_DOUBLE_EQ(one.centre_x, 0.7);
  EXPECT_DOUBLE_EQ(one.centre_y, -0.3);
  EXPECT_FALSE(one.centre_x_ci95 || one.centre_y_ci95 || one.es || one.es_shots || one.mean_radius || one.sample_sd_x ||
               one.sample_sd_y || one.sigma || one.sigma_ci95 || one.cep50);
  const GroupFigures none = group_figures({});
  EXPECT_EQ(none.entries, 0);
  EXPECT_EQ(none.centre_x, 0.0);
  EXPECT_FALSE(none.sigma);
}

double brute_force_spread(const std::vector<Impact>& p) {
  double best = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t j = i + 1; j < p.size(); ++j) best = std::max(best, std::hypot(p[i].x - p[j].x, p[i].y - p[j].y));
  return best;
}

void expect_spread_of(const std::vector<Impact>& p, const std::string& what) {
  SCOPED_TRACE(what);
  const ExtremeSpread spread = extreme_spread(p);
  EXPECT_DOUBLE_EQ(spread.distance, brute_force_spread(p));
  const Impact& a = p[spread.shots.first];
  const Impact& b = p[spread.shots.second];
  EXPECT_DOUBLE_EQ(std::hypot(a.x - b.x, a.y - b.y), spread.distance);
}

// The hull and its antipodal pairs against every pair of shots, on the shapes that trouble such
// a search: round groups, shots all on a circle (every shot a vertex), a regular polygon (parallel
// edges), a lattice (collinear shots and ties), repeated shots and a thin line.
TEST(Group, ExtremeSpreadIsTheLargestOfEveryPair) {
  std::mt19937 random(20240601);
  std::normal_distribution<double> normal(0.0, 0.5);
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<Impact> p(3 + trial % 40);
    for (Impact& i : p) i = {normal(random), normal(random)};
    if (trial % 5 == 0) p.push_back(p[trial % p.size()]);  // a shot through another's hole
    expect_spread_of(p, "round group " + std::to_string(trial));
  }
  std::uniform_real_distribution<double> around(0.0, 2.0 * std::numbers::pi);
  for (int trial = 0; trial < 50; ++trial) {
    std::vector<Impact> p(5 + trial);
    for (Impact& i : p) {
      const double a = around(random);
      i = {1.5 * std::cos(a) + 0.2, 1.5 * std::sin(a) - 0.1};
    }
    expect_spread_of(p, "on a circle " + std::to_string(trial));
  }
  for (const int sides : {4, 6, 8, 12, 60}) {
    std::vector<Impact> p;
    for (int k = 0; k < sides; ++k)
      p.push_back({std::cos(2 * std::numbers::pi * k / sides), std::sin(2 * std::numbers::pi * k / sides)});
    expect_spread_of(p, std::to_string(sides) + "-sided polygon");
  }
  std::vector<Impact> lattice;
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 4; ++j) lattice.push_back({0.25 * i, 0.25 * j});
  expect_spread_of(lattice, "lattice");
  expect_spread_of({{0.1, 0.1}, {0.1, 0.1}, {0.4, 0.1}, {0.4, 0.1}}, "two holes");
  expect_spread_of({{0, 0}, {1e-9, 2.0}, {0, 1.0}, {-1e-9, 0.5}}, "a thin line");
}

TEST(Group, ExtremeSpreadOfFewShots) {
  EXPECT_EQ(extreme_spread({}).distance, 0.0);
  EXPECT_EQ(extreme_spread({{1, 2}}).distance, 0.0);
  const ExtremeSpread two = extreme_spread({{0, 0}, {3, 4}});
  EXPECT_EQ(two.distance, 5.0);
  EXPECT_EQ(two.shots.first, 0);
  EXPECT_EQ(two.shots.second, 1);
}

// Angles worked out by the same script: atan(size / distance), as the range card takes them.
TEST(Group, AnglesOfASizeAtADistance) {
  struct Case {
    double size, distance, moa, mil;
  };
  const Case cases[] = {
      {1.047, 3600, 0.999811324314, 0.290833325133},  // an inch at 100 yards is near a minute
      {1.0, 3600, 0.954929633990, 0.277777770633},
      {10.8, 21600, 1.71887324215, 0.499999958333},
      {-2.5, 10800, -0.795774701246, -0.231481477347},  // below or left: negative
      {100, 300000, 1.14591554782, 0.333333320988},     // 100 mm at 300 m
      {36, 36, 2700.0, 785.398163397},                  // 45 degrees: the tangent is no longer the angle
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " at " << c.distance);
    const Angle a = angle_of(c.size, c.distance);
    EXPECT_NEAR(a.moa, c.moa, 1e-10 * std::fabs(c.moa));
    EXPECT_NEAR(a.mil, c.mil, 1e-10 * std::fabs(c.mil));
  }
}

TEST(Group, EveryLinearFigureTurnsIntoItsAngle) {
  const GroupFigures linear = group_figures(kGroups[0].impacts);
  const GroupFigures moa = group_in_angle(linear, 3600, AngularUnit::Moa);
  const GroupFigures mil = group_in_angle(linear, 3600, AngularUnit::Mil);
  expect_near_relative(moa.es, 1.45139875522, "es in moa");
  expect_near_relative(mil.es, 0.422194783966, "es in mil");
  expect_near_relative(moa.sigma, 0.455907658967, "sigma in moa");
  expect_near_relative(mil.sigma, 0.132618162234, "sigma in mil");
  ASSERT_TRUE(moa.centre_y_ci95 && mil.centre_y_ci95);
  expect_near_relative(moa.centre_y_ci95->low, -0.587651548188, "centre y low in moa");
  expect_near_relative(mil.centre_y_ci95->low, -0.170940906172, "centre y low in mil");
  // Each of the others through the same angle; the count and the shots stay.
  const auto at = [](double size) { return angle_of(size, 3600).moa; };
  EXPECT_EQ(moa.entries, linear.entries);
  EXPECT_EQ(moa.es_shots->first, linear.es_shots->first);
  EXPECT_DOUBLE_EQ(moa.centre_x, at(linear.centre_x));
  EXPECT_DOUBLE_EQ(moa.centre_y, at(linear.centre_y));
  EXPECT_DOUBLE_EQ(moa.centre_x_ci95->high, at(linear.centre_x_ci95->high));
  EXPECT_DOUBLE_EQ(*moa.mean_radius, at(*linear.mean_radius));
  EXPECT_DOUBLE_EQ(*moa.sample_sd_x, at(*linear.sample_sd_x));
  EXPECT_DOUBLE_EQ(*moa.sample_sd_y, at(*linear.sample_sd_y));
  EXPECT_DOUBLE_EQ(moa.sigma_ci95->low, at(linear.sigma_ci95->low));
  EXPECT_DOUBLE_EQ(*moa.cep50, at(*linear.cep50));
  // A single shot keeps only its centre.
  const GroupFigures one = group_in_angle(group_figures({{1.0, -1.0}}), 3600, AngularUnit::Mil);
  EXPECT_DOUBLE_EQ(one.centre_y, -angle_of(1.0, 3600).mil);
  EXPECT_FALSE(one.sigma || one.es);
}

TEST(Group, SigmasComparedByTheFTest) {
  // The five-shot group against the ten-shot one scaled to the same sigma: F = 1 on 8 and 18
  // degrees, which is not the middle of that distribution.
  const GroupFigures five = group_figures(kGroups[0].impacts);
  std::vector<Impact> scaled = kGroups[1].impacts;
  const double factor = *five.sigma / *group_figures(scaled).sigma;
  for (Impact& i : scaled) i = {i.x * factor, i.y * factor};
  const GroupFigures ten = group_figures(scaled);
  EXPECT_NEAR(*sigma_f_test_p(five, ten), 0.937900703242, 1e-11);
  // Against itself at twice the size: 4 times the variance on 8 and 8 degrees.
  std::vector<Impact> doubled = kGroups[0].impacts;
  for (Impact& i : doubled) i = {2 * i.x, 2 * i.y};
  const auto p = sigma_f_test_p(five, group_figures(doubled));
  ASSERT_TRUE(p);
  EXPECT_NEAR(*p, 0.066688, 1e-11);  // F(0.025; 8, 8) = 4.43: four times is not yet enough
  EXPECT_FALSE(sigma_f_test_p(five, group_figures({{0, 0}})));
  EXPECT_EQ(*sigma_f_test_p(group_figures(kGroups[5].impacts), group_figures(kGroups[5].impacts)), 1.0);
}

}  // namespace
}  // namespace travo::stats
