#include "engines/misc/barrel_temperature.h"

#include <gtest/gtest.h>

#include <array>

#include "engines/misc/shown_value.h"
#include "numbers/units.h"

namespace travo::misc {
namespace {

using travo::Quantity;
using travo::unit_of;

// The coefficient of the temperature unit: miXed takes the metric side's degrees.
float coefficient(UnitSystem units) {
  return units == UnitSystem::Us ? kVelocityChangePerFahrenheit : kVelocityChangePerCelsius;
}

using test::describe;
using test::unit_name;

TEST(MiscEngineBarrelTemperature, NewVelocityInShownUnits) {
  struct Case {
    UnitSystem units;
    float initial_temperature, new_temperature, initial_barrel, new_barrel, initial_velocity;
    double shown;  // through " #####  "
  };
  const std::array<Case, 6> cases{{
      {UnitSystem::Us, 70, 20, 24, 22, 2800, 2664},
      {UnitSystem::Mixed, 20, -5, 24, 22, 2800, 2672},
      {UnitSystem::Metric, 20, -5, 60, 55, 850, 811},
      {UnitSystem::Us, 70, 70, 26, 20, 3000, 2850},
      {UnitSystem::Us, 0, 0, 0, 0, 0, 0},             // nothing entered yet
      {UnitSystem::Us, 70, 20, 24, 22, 0, -50},       // no initial velocity: the barrel term alone
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(unit_name(c.units), c.initial_temperature, c.new_temperature,
                          c.initial_barrel, c.new_barrel, c.initial_velocity));
    const double vn = new_velocity(c.initial_temperature, c.new_temperature,
                                   test::working(c.initial_barrel, Quantity::BarrelLength, c.units),
                                   test::working(c.new_barrel, Quantity::BarrelLength, c.units),
                                   test::working(c.initial_velocity, Quantity::BarrelVelocity, c.units),
                                   coefficient(c.units));
    test::expect_shown_as(test::shown_in(vn, Quantity::BarrelVelocity, c.units), c.shown, 0);
  }
}

}  // namespace
}  // namespace travo::misc
