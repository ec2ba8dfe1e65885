#include "engines/misc/atmosphere.h"

#include <gtest/gtest.h>

#include <array>

#include "engines/misc/shown_value.h"

namespace travo::misc {
namespace {

using test::describe;
using test::expect_shown_as;
using test::unit_name;

// The working units of the weather entries: miXed takes the metric ones.
const Atmosphere& air(UnitSystem units) {
  return units == UnitSystem::Us ? kFeetFahrenheitInchesOfMercury : kMetresCelsiusKilopascals;
}

TEST(MiscEngineAtmosphere, StandardTemperatureFallsWithAltitude) {
  struct Case {
    UnitSystem units;
    float altitude;
    float temperature;
  };
  const std::array<Case, 7> cases{{
      {UnitSystem::Us, 0.0f, 59.0f},
      {UnitSystem::Us, 5000.0f, 41.171f},
      {UnitSystem::Us, 30000.0f, -47.974f},
      {UnitSystem::Us, -1000.0f, 62.5658f},  // no floor below sea level
      {UnitSystem::Metric, 0.0f, 15.0f},
      {UnitSystem::Metric, 1500.0f, 5.2515f},
      {UnitSystem::Mixed, 1500.0f, 5.2515f},  // weather units of the metric side
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(unit_name(c.units), "altitude", c.altitude));
    EXPECT_FLOAT_EQ(standard_temperature(c.altitude, air(c.units)), c.temperature);
  }
}

TEST(MiscEngineAtmosphere, CeilingAndStandardPressurePerUnitSystem) {
  struct Case {
    UnitSystem units;
    float ceiling;
    float pressure;
  };
  const std::array<Case, 3> cases{{
      {UnitSystem::Us, 30000.0f, 29.92f},
      {UnitSystem::Metric, 10000.0f, 101.32f},
      {UnitSystem::Mixed, 10000.0f, 101.32f},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(unit_name(c.units));
    EXPECT_EQ(air(c.units).altitude_ceiling, c.ceiling);
    EXPECT_EQ(air(c.units).standard_pressure, c.pressure);
  }
}

TEST(MiscEngineAtmosphere, RatiosAtFiveThousandFeet) {
  const AtmosRatios r = atmos_ratios(5000.0f, 41.171f, 29.92f, kFeetFahrenheitInchesOfMercury);
  expect_shown_as(r.pressure_altitude, 1.20186, 5);
  expect_shown_as(r.temperature, 0.96440, 5);
  EXPECT_EQ(r.pressure, 1.0f);
}

TEST(MiscEngineAtmosphere, CorrectionFactor) {
  struct Case {
    UnitSystem units;
    float altitude;
    float temperature;
    float pressure;
    double shown;  // through "#.###"
  };
  const std::array<Case, 11> cases{{
      {UnitSystem::Us, 0.0f, 59.0f, 29.92f, 1.000},
      {UnitSystem::Metric, 0.0f, 15.0f, 101.32f, 1.000},
      {UnitSystem::Us, 5000.0f, 41.171f, 29.92f, 1.159},
      {UnitSystem::Us, 0.0f, 90.0f, 29.92f, 1.060},
      {UnitSystem::Us, 0.0f, 59.0f, 28.5f, 1.050},
      {UnitSystem::Metric, 1500.0f, 5.2515f, 101.32f, 1.156},
      {UnitSystem::Metric, 0.0f, -10.0f, 101.32f, 0.913},
      {UnitSystem::Mixed, 1500.0f, 5.2515f, 101.32f, 1.156},
      // The offered temperature at the ceiling, first as the full number text, then as the
      // six characters its window keeps.
      {UnitSystem::Us, 30000.0f, -47.974f, 29.92f, 2.492},
      {UnitSystem::Us, 30000.0f, -47.97f, 29.92f, 2.493},
      {UnitSystem::Metric, 10000.0f, -49.99f, 101.32f, 2.716},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(unit_name(c.units), c.altitude, c.temperature, c.pressure));
    expect_shown_as(atmos_correction_factor(c.altitude, c.temperature, c.pressure, air(c.units)),
                    c.shown, 3);
  }
}

}  // namespace
}  // namespace travo::misc
