/*
 * Converts range-card figures between the unit they are shown in and the ballistics' working unit.
 * One table pairs a U.S. and a metric unit for each quantity, the unit system picks one of the
 * two, and both directions of conversion use that same pick. A figure therefore comes back
 * unchanged, rounding aside, only when it is converted with the same quantity and system both
 * ways.
 */
#include "calculations/ballistics/card_units.h"

#include "numbers/unit_factors.h"

namespace travo::calculations {
namespace {

using namespace unit_factors;

struct UnitPair {
  CardUnit us;
  CardUnit metric;
  bool weather = false;
};

// Each factor leads to the working unit, multiplying unless the flag says it divides: 1000 yd x 3
// and 914.4 m / 0.3048 both give 3000 ft.
UnitPair pair_of(CardQuantity quantity) {
  switch (quantity) {
    case CardQuantity::Range: return {{"yd", kFeetPerYardExact}, {"m", kMetresPerFoot, true}};
    case CardQuantity::Offset: return {{"in", 1.0}, {"cm", kCentimetresPerInchExact, true}};
    case CardQuantity::BulletSize: return {{"in", 1.0}, {"cm", kCentimetresPerInchExact, true}};
    case CardQuantity::Twist: return {{"in/turn", 1.0}, {"cm/turn", kCentimetresPerInchExact, true}};
    case CardQuantity::Velocity: return {{"ft/s", 1.0}, {"m/s", kMetresPerFoot, true}};
    case CardQuantity::Energy: return {{"ft·lbf", 1.0}, {"J", kJoulesPerFootPound, true}};
    case CardQuantity::Weight: return {{"gr", 1.0}, {"g", kGramsPerGrain, true}};
    case CardQuantity::Wind: return {{"mph", 1.0}, {"km/h", kKilometresPerMile, true}};
    case CardQuantity::Altitude: return {{"ft", 1.0}, {"m", kMetresPerFoot, true}, true};
    case CardQuantity::Temperature:
      return {{"°F", 1.0}, {"°C", kFahrenheitPerCelsius, false, kFahrenheitAtFreezing}, true};
    case CardQuantity::Pressure: return {{"inHg", 1.0}, {"kPa", kKilopascalsPerInchOfMercury, true}, true};
  }
  return {};
}

}  // namespace

bool card_metric(CardQuantity quantity, UnitSystem system) {
  if (system == UnitSystem::Metric) return true;
  return system == UnitSystem::Mixed && pair_of(quantity).weather;
}

CardUnit card_unit(CardQuantity quantity, UnitSystem system) {
  const UnitPair pair = pair_of(quantity);
  return card_metric(quantity, system) ? pair.metric : pair.us;
}

double to_working(CardQuantity quantity, UnitSystem system, double value) {
  const CardUnit unit = card_unit(quantity, system);
  // The offset is added after the scaling: 15 °C x 1.8 + 32 is 59 °F.
  return (unit.divides ? value / unit.factor : value * unit.factor) + unit.offset;
}

double from_working(CardQuantity quantity, UnitSystem system, double working) {
  const CardUnit unit = card_unit(quantity, system);
  // The offset comes off first, undoing the last step of to_working: (59 - 32) / 1.8 is 15 °C.
  const double value = working - unit.offset;
  return unit.divides ? value * unit.factor : value / unit.factor;
}

}  // namespace travo::calculations
