// Bullet Path from its entries: the program limits with the entry each belongs to, the notice
// that not every entry is there, the velocity floor, and the table as the result screen shows it.
#include "calculations/ballistics/bullet_path.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calculations/ballistics/shown_text.h"

namespace travo::calculations {
namespace {

using test::line_text;
using test::row_text;

// 150 gr at 2800 ft/s, coefficient 0.400, sight 1.5 in, nine intervals of 100 yds.
BulletPathEntries reference() {
  BulletPathEntries e;
  e.interval = 100;
  e.sight_height = 1.5f;
  e.weight = 150;
  e.velocity = 2800;
  e.bc = 0.4f;
  return e;
}

// The same bullet in metric entries.
BulletPathEntries metric_reference() {
  BulletPathEntries e;
  e.units = UnitSystem::Metric;
  e.interval = 91.44f;
  e.sight_height = 3.81f;
  e.weight = 9.72f;
  e.velocity = 853.44f;
  e.bc = 0.4f;
  e.crosswind = 16;
  return e;
}

BulletPathEntries with(BulletPathEntries e, const std::function<void(BulletPathEntries&)>& change) {
  change(e);
  return e;
}

std::vector<std::string> table_text(const BulletPathResult& result) {
  std::vector<std::string> lines;
  for (const TableLine& line : result.lines) lines.push_back(line_text(line));
  return lines;
}

TEST(BulletPathCalculation, ReferenceTableInUsUnits) {
  const auto outcome = bullet_path(reference());
  ASSERT_FALSE(outcome.refused());
  EXPECT_EQ(row_text(outcome->header[0]), " Atmospheric Correction = 1.000   Sight height = 1.5 in   Angle of fire =  0°");
  EXPECT_EQ(row_text(outcome->header[1]), "Bullet weight = 150 gr.    Ballistic Coefficient = 0.400    Crosswind = 10 mph");
  const std::vector<std::string> expected = {
      "RANGE    MUZZLE    100    200    300    400    500    600    700    800    900",
      "VELOCITY   2800   2567   2344   2132   1934   1750   1582   1433   1304   1193",
      "ENERGY     2609   2193   1829   1514   1245   1019    833    684    565    474",
      "TIME      0.000  0.111  0.234  0.368  0.516  0.678  0.859  1.059  1.279  1.521",
      "MID-RANGE   0.0   -0.2    1.9    5.7   12.0   21.3   34.7   53.0   77.7  110.2",
      "DRIFT       0.0    0.7    3.4    8.1   15.3   25.1   38.1   54.3   74.2   97.9",
      "PATH    0   1.5    3.8   11.4   25.4   47.0   77.9  120.3  176.7  250.1  344.3",
      "PATH  100  -1.5    0.0   -3.8  -13.9  -31.8  -58.8  -97.5 -150.0 -219.6 -310.0",
      "PATH  200  -1.5    1.9    0.0   -8.2  -24.2  -49.3  -86.0 -136.7 -204.3 -292.9",
      "PATH  300  -1.5    4.6    5.5    0.0  -13.2  -35.6  -69.6 -117.5 -182.4 -268.2",
      "PATH  400  -1.5    7.9   12.1    9.9    0.0  -19.1  -49.8  -94.4 -156.0 -238.5",
      "PATH  500  -1.5   11.8   19.7   21.4   15.3    0.0  -26.9  -67.6 -125.5 -204.1",
      "PATH  600  -1.5   16.2   28.7   34.8   33.2   22.4    0.0  -36.3  -89.7 -163.9",
      "PATH  700  -1.5   21.4   39.0   50.4   53.9   48.3   31.1    0.0  -48.2 -117.2",
      "PATH  800  -1.5   27.5   51.1   68.4   78.0   78.4   67.2   42.1    0.0  -63.0",
      "PATH  900  -1.5   34.4   65.1   89.4  106.0  113.4  109.2   91.1   56.0    0.0",
  };
  EXPECT_EQ(table_text(*outcome), expected);
  EXPECT_EQ(outcome->lines[kPathRangeLine].label, "RANGE    ");
  EXPECT_EQ(outcome->lines[kPathBoreLine].label, "PATH    0");
  EXPECT_EQ(outcome->lines[2].unit, "ft·lbf");
  EXPECT_EQ(outcome->range.label, " yds ");
  // The mixed system keeps U.S. units for a trajectory.
  const auto mixed = bullet_path(with(reference(), [](BulletPathEntries& e) { e.units = UnitSystem::Mixed; }));
  ASSERT_FALSE(mixed.refused());
  EXPECT_EQ(table_text(*mixed), expected);
}

// Metres, centimetres, grams, m/s and kph in; the muzzle column shows the entered velocity, the
// energies are joules.
TEST(BulletPathCalculation, ReferenceTableInMetricUnits) {
  const auto outcome = bullet_path(metric_reference());
  ASSERT_FALSE(outcome.refused());
  EXPECT_EQ(row_text(outcome->header[0]), " Atmospheric Correction = 1.000   Sight height = 3.8 cm   Angle of fire =  0°");
  EXPECT_EQ(row_text(outcome->header[1]), "Bullet weight =  9.7 gm.   Ballistic Coefficient = 0.400    Crosswind = 16 kph");
  const std::vector<std::string> expected = {
      "RANGE    MUZZLE     91    183    274    366    457    549    640    732    823",
      "VELOCITY    853    782    714    650    589    533    482    437    397    364",
      "ENERGY     3535   2972   2478   2051   1687   1380   1129    926    766    642",
      "TIME      0.000  0.111  0.234  0.368  0.516  0.678  0.859  1.059  1.279  1.521",
      "MID-RANGE   0.0   -0.4    4.8   14.6   30.5   54.2   88.1  134.7  197.4  280.0",
      "DRIFT       0.0    1.7    8.7   20.7   38.9   63.8   96.7  138.0  188.4  248.7",
      "PATH    0   3.8    9.7   29.0   64.5  119.5  197.8  305.6  448.8  635.2  874.6",
      "PATH   91  -3.8    0.0   -9.7  -35.4  -80.7 -149.4 -247.5 -381.0 -557.8 -787.5",
      "PATH  183  -3.8    4.8    0.0  -20.9  -61.4 -125.2 -218.5 -347.1 -519.0 -743.9",
      "PATH  274  -3.8   11.8   13.9    0.0  -33.5  -90.4 -176.7 -298.4 -463.4 -681.3",
      "PATH  366  -3.8   20.2   30.7   25.1    0.0  -48.5 -126.4 -239.7 -396.3 -605.8",
      "PATH  457  -3.8   29.9   50.1   54.3   38.8    0.0  -68.2 -171.8 -318.7 -518.5",
      "PATH  549  -3.8   41.3   72.8   88.4   84.3   56.9    0.0  -92.2 -227.7 -416.2",
      "PATH  640  -3.8   54.4   99.2  127.9  137.0  122.7   79.1    0.0 -122.3 -297.6",
      "PATH  732  -3.8   69.7  129.8  173.8  198.2  199.2  170.8  107.0    0.0 -160.0",
      "PATH  823  -3.8   87.5  165.3  227.1  269.3  288.1  277.5  231.5  142.2    0.0",
  };
  EXPECT_EQ(table_text(*outcome), expected);
  EXPECT_EQ(outcome->lines[2].unit, "J");
  EXPECT_EQ(outcome->range.label, " mtr ");
  EXPECT_EQ(outcome->length.label, " cm. ");
}

// Each limit is checked in the screen's order and answered with the entry to go back to; the
// entries at the limits themselves are accepted.
TEST(BulletPathCalculation, ProgramLimitsNameTheirEntry) {
  struct Case {
    const char* name;
    BulletPathEntries entries;
    LimitCode limit;  // None: accepted
    int entry;
  };
  using E = BulletPathEntries&;
  const BulletPathEntries us = reference();
  const BulletPathEntries metric = metric_reference();
  const std::vector<Case> cases = {
      {"10 intervals", with(us, [](E e) { e.intervals = 10; }), LimitCode::Intervals, kPathIntervals},
      {"9.5 intervals round to 10", with(us, [](E e) { e.intervals = 9.5f; }), LimitCode::Intervals, kPathIntervals},
      {"8.5 intervals round to 8", with(us, [](E e) { e.intervals = 8.5f; }), LimitCode::None, kNoEntry},
      {"3 x 500 yd", with(us, [](E e) { e.intervals = 3; e.interval = 500; }), LimitCode::None, kNoEntry},
      {"3 x 501 yd", with(us, [](E e) { e.intervals = 3; e.interval = 501; }), LimitCode::Range, kPathInterval},
      {"9 x 166 yd", with(us, [](E e) { e.interval = 166; }), LimitCode::None, kNoEntry},
      {"9 x 167 yd", with(us, [](E e) { e.interval = 167; }), LimitCode::Range, kPathInterval},
      {"9 x 152 m", with(metric, [](E e) { e.interval = 152; }), LimitCode::None, kNoEntry},
      {"9 x 153 m", with(metric, [](E e) { e.interval = 153; }), LimitCode::Range, kPathInterval},
      {"angle 89", with(us, [](E e) { e.angle = 89; }), LimitCode::None, kNoEntry},
      {"angle 89.5 rounds to 90", with(us, [](E e) { e.angle = 89.5f; }), LimitCode::Angle, kPathAngle},
      {"angle 90", with(us, [](E e) { e.angle = 90; }), LimitCode::Angle, kPathAngle},
      {"400 f/s", with(us, [](E e) { e.velocity = 400; e.interval = 20; e.bc = 0.2f; }), LimitCode::None, kNoEntry},
      {"399 f/s", with(us, [](E e) { e.velocity = 399; }), LimitCode::MuzzleVelocity, kPathVelocity},
      {"122 m/s", with(metric, [](E e) { e.velocity = 122; e.interval = 20; e.bc = 0.2f; }), LimitCode::None, kNoEntry},
      {"121 m/s", with(metric, [](E e) { e.velocity = 121; e.interval = 20; }), LimitCode::MuzzleVelocity, kPathVelocity},
      // Where the closed form stops giving figures that can be: the muzzle velocity, and the
      // coefficient in the band of the muzzle velocity, each in the unit system's own figures.
      {"5000 f/s", with(us, [](E e) { e.velocity = 5000; }), LimitCode::None, kNoEntry},
      {"5001 f/s", with(us, [](E e) { e.velocity = 5001; }), LimitCode::MaxMuzzleVelocity, kPathVelocity},
      {"1524 m/s", with(metric, [](E e) { e.velocity = 1524; }), LimitCode::None, kNoEntry},
      {"1525 m/s", with(metric, [](E e) { e.velocity = 1525; }), LimitCode::MaxMuzzleVelocity, kPathVelocity},
      {"miXed takes f/s", with(us, [](E e) { e.units = UnitSystem::Mixed; e.velocity = 5001; }),
       LimitCode::MaxMuzzleVelocity, kPathVelocity},
      {"0.85 at 3000 f/s", with(us, [](E e) { e.velocity = 3000; e.bc = 0.85f; }), LimitCode::None, kNoEntry},
      {"0.851 at 3000 f/s", with(us, [](E e) { e.velocity = 3000; e.bc = 0.851f; }), LimitCode::Coefficient,
       kPathCoefficient},
      {"0.75 at 3001 f/s", with(us, [](E e) { e.velocity = 3001; e.bc = 0.75f; }), LimitCode::None, kNoEntry},
      {"0.76 at 3001 f/s", with(us, [](E e) { e.velocity = 3001; e.bc = 0.76f; }), LimitCode::Coefficient,
       kPathCoefficient},
      {"1 at 2500 f/s", with(us, [](E e) { e.velocity = 2500; e.bc = 1; }), LimitCode::None, kNoEntry},
      {"0.21 at 600 f/s", with(us, [](E e) { e.velocity = 600; e.interval = 20; e.bc = 0.21f; }), LimitCode::Coefficient,
       kPathCoefficient},
      {"0.6 at 1200 f/s", with(us, [](E e) { e.velocity = 1200; e.bc = 0.6f; }), LimitCode::None, kNoEntry},
      {"0.85 at 914 m/s", with(metric, [](E e) { e.velocity = 914; e.bc = 0.85f; }), LimitCode::None, kNoEntry},
      {"0.85 at 915 m/s", with(metric, [](E e) { e.velocity = 915; e.bc = 0.85f; }), LimitCode::Coefficient,
       kPathCoefficient},
      {"9.999 at 2800 f/s", with(us, [](E e) { e.bc = 9.999f; }), LimitCode::Coefficient, kPathCoefficient},
      {"the velocity before the coefficient", with(us, [](E e) { e.velocity = 5001; e.bc = 9; }),
       LimitCode::MaxMuzzleVelocity, kPathVelocity},
      {"the point-mass engine takes any coefficient", with(us, [](E e) { e.bc = 9.999f; e.drag = DragModel::G1; }),
       LimitCode::None, kNoEntry},
      {"intervals before velocity", with(us, [](E e) { e.intervals = 10; e.velocity = 399; }), LimitCode::Intervals,
       kPathIntervals},
      {"range before angle", with(us, [](E e) { e.interval = 167; e.angle = 90; }), LimitCode::Range, kPathInterval},
      {"angle before velocity", with(us, [](E e) { e.angle = 90; e.velocity = 399; }), LimitCode::Angle, kPathAngle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto outcome = bullet_path(c.entries);
    if (c.limit == LimitCode::None) {
      EXPECT_FALSE(outcome.refused());
      continue;
    }
    ASSERT_TRUE(outcome.refused());
    EXPECT_EQ(outcome.refusal().limit, c.limit);
    EXPECT_EQ(outcome.refusal().entry, c.entry);
  }
  // The limit message names the band's figures; the entries' table holds the same limits.
  const auto high = bullet_path(with(us, [](E e) { e.bc = 1.2f; }));
  ASSERT_TRUE(high.refused());
  EXPECT_EQ(high.refusal().message,
            "The Program Limits have been exceeded. The maximum Ballistic Coefficient is 0.85 up to 3000 f/s or 914 m/s.");
  EXPECT_EQ(high.refusal().line.text, " The maximum Ballistic Coefficient is 0.85 up to 3000 f/s or 914 m/s. ");
  EXPECT_EQ(high.refusal().line.col, 5);
  const auto& limits = bullet_path_entries()[kPathCoefficient].banded.bands;
  ASSERT_FALSE(limits.empty());
  EXPECT_EQ(limits.back().up_to, bullet_path_entries()[kPathVelocity].upper_limit.value);
  // 8.5 intervals make eight: the muzzle and eight range points, and eight zero ranges.
  const auto eight = bullet_path(with(us, [](E e) { e.intervals = 8.5f; }));
  ASSERT_FALSE(eight.refused());
  EXPECT_EQ(eight->lines[kPathRangeLine].cells.size(), 9u);
  EXPECT_EQ(eight->lines.size(), static_cast<std::size_t>(kPathBoreLine + 1 + 8));
}

// A missing divisor (the factor, a count that rounds to none, the interval, the coefficient) is
// the notice that not every entry is complete, before any limit, at the entry that is not.
TEST(BulletPathCalculation, EntriesThatCannotBeComputedAreIncomplete) {
  using E = BulletPathEntries&;
  struct Case {
    const char* name;
    BulletPathEntries entries;
    int entry;
  };
  const std::vector<Case> cases = {
      {"zero factor", with(reference(), [](E e) { e.factor = 0; }), kPathFactor},
      {"0.4 intervals", with(reference(), [](E e) { e.intervals = 0.4f; }), kPathIntervals},
      {"0.5 intervals round to 0", with(reference(), [](E e) { e.intervals = 0.5f; }), kPathIntervals},
      {"zero interval", with(reference(), [](E e) { e.interval = 0; }), kPathInterval},
      {"zero coefficient", with(reference(), [](E e) { e.bc = 0; }), kPathCoefficient},
      {"zero coefficient and too many intervals", with(reference(), [](E e) { e.bc = 0; e.intervals = 10; }),
       kPathCoefficient},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto outcome = bullet_path(c.entries);
    ASSERT_TRUE(outcome.refused());
    EXPECT_EQ(outcome.refusal().limit, LimitCode::None);
    EXPECT_EQ(outcome.refusal().message, kAllEntries);
    EXPECT_EQ(outcome.refusal().entry, c.entry);
  }
}

TEST(BulletPathCalculation, VelocityFloorBelongsToNoEntry) {
  using E = BulletPathEntries&;
  for (const BulletPathEntries& slow :
       {with(reference(), [](E e) { e.velocity = 800; e.bc = 0.01f; e.interval = 166; }),
        with(reference(), [](E e) { e.velocity = 400; e.bc = 0.05f; e.interval = 500; e.intervals = 3; })}) {
    const auto outcome = bullet_path(slow);
    ASSERT_TRUE(outcome.refused());
    EXPECT_EQ(outcome.refusal().limit, LimitCode::VelocityFloor);
    EXPECT_EQ(outcome.refusal().entry, kNoEntry);
  }
}

}  // namespace
}  // namespace travo::calculations
