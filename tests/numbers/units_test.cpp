// Every quantity names its unit by its standard symbol in each unit system, as CSV and JSON give
// it: the same symbol wherever the quantity is the same, whatever label a screen shows.
#include "numbers/units.h"

#include <gtest/gtest.h>

#include <array>

namespace travo {
namespace {

TEST(Units, EachQuantityHasItsStandardSymbol) {
  struct Case {
    Quantity quantity;
    const char* us;
    const char* metric;
  } cases[] = {
      {Quantity::Range, "yd", "m"},         {Quantity::PathLength, "in", "cm"},       {Quantity::BulletWeight, "gr", "g"},
      {Quantity::Velocity, "ft/s", "m/s"},  {Quantity::Crosswind, "mph", "km/h"},     {Quantity::EnergyResult, "ft·lbf", "J"},
      {Quantity::GunWeight, "lb", "kg"},    {Quantity::TwistRate, "in/turn", "cm/turn"}, {Quantity::Altitude, "ft", "m"},
      {Quantity::AirTemperature, "°F", "°C"}, {Quantity::Pressure, "inHg", "kPa"},    {Quantity::PowderTemperature, "°F", "°C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.us);
    EXPECT_EQ(unit_of(c.quantity, UnitSystem::Us).symbol, c.us);
    EXPECT_EQ(unit_of(c.quantity, UnitSystem::Metric).symbol, c.metric);
  }
  // Mixed: the weather in metric units, the rest in U.S. ones.
  EXPECT_EQ(unit_of(Quantity::Pressure, UnitSystem::Mixed).symbol, "kPa");
  EXPECT_EQ(unit_of(Quantity::Velocity, UnitSystem::Mixed).symbol, "ft/s");
  // The two screens' temperatures are labelled apart, and are one unit all the same.
  EXPECT_NE(unit_of(Quantity::AirTemperature, true).label, unit_of(Quantity::PowderTemperature, true).label);
  EXPECT_EQ(unit_of(Quantity::AirTemperature, true).symbol, unit_of(Quantity::PowderTemperature, true).symbol);
}

TEST(Units, EveryQuantityHasASymbol) {
  for (int q = 0; q <= static_cast<int>(Quantity::PowderTemperature); ++q) {
    SCOPED_TRACE(q);
    EXPECT_FALSE(unit_of(static_cast<Quantity>(q), false).symbol.empty());
    EXPECT_FALSE(unit_of(static_cast<Quantity>(q), true).symbol.empty());
  }
}

// The factors of the Energy screen's entries and its energy unit in each unit system.
TEST(Units, EnergyEntryFactorsAndEnergyUnitPerUnitSystem) {
  // Weight, velocity, powder, gun weight, diameter, twist.
  struct Factors {
    float bullet_weight, velocity, powder_weight, gun_weight, diameter, twist;
  };
  struct Case {
    UnitSystem units;
    Factors factors;
    float foot_pounds_per_energy_unit;
  };
  const std::array<Case, 3> cases{{
      {UnitSystem::Us, {1, 1, 1, 1, 1, 1}, 1},
      {UnitSystem::Mixed, {1, 1, 1, 1, 1, 1}, 1},
      {UnitSystem::Metric, {15.432f, 3.2808f, 15.432f, 2.2046f, 0.03937f, 0.3937f}, 0.738f},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.units));
    const bool metric = c.units == UnitSystem::Metric;
    EXPECT_EQ(unit_of(Quantity::BulletWeight, metric).factor, c.factors.bullet_weight);
    EXPECT_EQ(unit_of(Quantity::EnergyVelocity, metric).factor, c.factors.velocity);
    EXPECT_EQ(unit_of(Quantity::PowderWeight, metric).factor, c.factors.powder_weight);
    EXPECT_EQ(unit_of(Quantity::GunWeight, metric).factor, c.factors.gun_weight);
    EXPECT_EQ(unit_of(Quantity::BulletDiameter, metric).factor, c.factors.diameter);
    EXPECT_EQ(unit_of(Quantity::TwistRate, metric).factor, c.factors.twist);
    EXPECT_EQ(unit_of(Quantity::EnergyResult, metric).factor, c.foot_pounds_per_energy_unit);
  }
}

}  // namespace
}  // namespace travo
