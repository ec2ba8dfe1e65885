// Every quantity names its unit by its standard symbol in each unit system, as CSV and JSON give
// it: the same symbol wherever the quantity is the same, whatever label a screen shows.
#include "numbers/units.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace travo
