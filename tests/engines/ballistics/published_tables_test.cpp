// Trajectory tables an open-source point-mass solver publishes with its tests, for ICAO air and a
// launch angle given (0.001228 rad), with that solver's own tolerances, which widen with range.
// Its winds are from the right and behind (4.5 o'clock); the G7 table's wind is given in a unit
// that is not clear from the table, so only its drift-free figures are compared, and its energy at
// 1000 yd is not its own velocity's (442 ft-lbf where 1081.3 ft/s gives 436), so its energies are
// left out too.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engines/ballistics/flight.h"
#include "engines/ballistics/point_mass.h"

namespace travo::ballistics {
namespace {

struct Row {
  double yards, velocity, mach, energy, path, drift, time;
};

// The solver's tolerances: velocity and energy 5, Mach 0.005, time 0.06 s; the path 0.5 in to
// 500 yd, 1 in to 800 yd, 4 in beyond; the drift 0.5, 1 and 1.5 in.
double path_tolerance(double yards) { return yards >= 800 ? 4.0 : yards >= 500 ? 1.0 : 0.5; }
double drift_tolerance(double yards) { return yards >= 800 ? 1.5 : yards >= 500 ? 1.0 : 0.5; }

void compare(DragFunction function, const std::vector<Row>& rows, bool with_drift) {
  // with_drift: the table's wind, drifts and energies are compared too.
  Shot shot;
  shot.drag = &standard_drag_table(function);
  shot.coefficient = *Coefficient::constant(0.223);
  shot.muzzle_velocity = 2750.0;
  shot.sight_height = 2.0;
  shot.elevation = 0.001228;
  if (with_drift) shot.wind = wind_from_clock(5.0 * 5280.0 / 3600.0, 4.5);
  std::vector<double> ranges;
  for (const Row& row : rows) ranges.push_back(row.yards * 3.0);
  const FlightResult flight = fly(shot, ranges);
  ASSERT_TRUE(flight) << flight.failure().message;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const FlightPoint& p = flight->points[i];
    SCOPED_TRACE(std::to_string(row.yards) + " yd");
    EXPECT_NEAR(p.velocity, row.velocity, 5.0);
    EXPECT_NEAR(p.mach, row.mach, 0.005);
    if (with_drift) {
      EXPECT_NEAR(168.0 / 7000.0 * p.velocity * p.velocity / (2.0 * kGravity), row.energy, 5.0);
      EXPECT_NEAR(p.drift, row.drift, drift_tolerance(row.yards));
    }
    EXPECT_NEAR(p.time, row.time, 0.06);
    EXPECT_NEAR(p.path, row.path, path_tolerance(row.yards));
  }
}

TEST(PublishedTables, G1Bc0223) {
  compare(DragFunction::G1,
          {{0, 2750, 2.463, 2820.6, -2, 0, 0},
           {100, 2351.2, 2.106, 2061, 0, -0.6, 0.118},
           {500, 1169.1, 1.047, 509.8, -87.9, -19.5, 0.857},
           {1000, 776.4, 0.695, 224.9, -823.9, -87.5, 2.495}},
          true);
}

TEST(PublishedTables, G7Bc0223) {
  compare(DragFunction::G7,
          {{0, 2750, 2.463, 2820.6, -2, 0, 0},
           {100, 2544.3, 2.279, 2416, 0, 0, 0.113},
           {500, 1810.7, 1.622, 1226, -56.3, 0, 0.673},
           {1000, 1081.3, 0.968, 442, -401.6, 0, 1.748}},
          false);
}

}  // namespace
}  // namespace travo::ballistics
