#pragma once
// The units of the range card and of the stability factor, by unit system, with exact factors
// (1 yd = 0.9144 m, 1 in = 2.54 cm, 1 mph = 1.609344 km/h, ...): the card takes and shows every
// figure in its quantity's unit, and works in the ballistics' working units (ft, in, ft/s,
// ft-lbf, gr, mph, F, inHg). Under miXed the weather (altitude, temperature, pressure) is metric
// and the rest U.S., as everywhere else.
#include <string_view>

#include "numbers/units.h"

namespace travo::calculations {

enum class CardQuantity {
  Range,        // yd, m (working: ft)
  Offset,       // in, cm: path, drift, sight height, vital zone
  BulletSize,   // in, cm: the bullet's length and diameter
  Twist,        // in/turn, cm/turn
  Velocity,     // ft/s, m/s
  Energy,       // ft-lbf, J
  Weight,       // gr, g
  Wind,         // mph, km/h
  Altitude,     // ft, m (weather)
  Temperature,  // F, C (weather)
  Pressure,     // inHg, kPa (weather)
};

struct CardUnit {
  std::string_view symbol;  // as data and the card name it: "yd", "ft/s", "°C", "ft·lbf"
  double factor = 1.0;      // working value = value x factor (or / factor) + offset
  bool divides = false;
  double offset = 0.0;
};

bool card_metric(CardQuantity quantity, UnitSystem system);
CardUnit card_unit(CardQuantity quantity, UnitSystem system);
// A value in the quantity's unit of the system as the working value, and back.
double to_working(CardQuantity quantity, UnitSystem system, double value);
double from_working(CardQuantity quantity, UnitSystem system, double working);

}  // namespace travo::calculations
