#pragma once
// The units of every quantity the screens show, by unit system: the label, and the factor that
// turns an entry into the U.S. customary value the computations use (feet, inches, grains, ft/s,
// mph, ...). The factors are single-precision values; whether an entry is multiplied or divided
// by its factor is part of the unit, since the two differ in single precision.
#include <span>
#include <string_view>


namespace travo {

// The unit system of the settings: U.S. customary, metric, or miXed (U.S. units with metric
// weather units).
enum class UnitSystem { Us, Metric, Mixed };

enum class Quantity {
  // the trajectory and coefficient screens: only Metric changes them (factors: numbers/unit_factors.h)
  Range,             // " yds " x feet per yard;  " mtr " x feet per metre (3.2808399)
  PathLength,        // " in. ";  " cm. " / centimetres per inch (sight height, path, drop, drift, mid-range)
  BulletWeight,      // " gr. ";  " gm. " x grains per gram (15.432)
  Velocity,          // " f/s ";  " m/s " x feet per metre (3.2808399)
  Crosswind,         // " mph ";  " kph " x mph per kph
  Energy,            // foot-pounds; joules: foot-pounds / foot-pounds per joule (shown only)
  DropDistance,      // " yds ";  " mtr " x yards per metre
  ComparedWeight,    // " gr.";   " gm." (labels only: the comparison uses ratios)
  ComparedDiameter,  // " in.";   " mm." (labels only)
  ShapeLength,       // " in. ";  " mm. " / millimetres per inch
  // the miscellaneous screens
  EnergyVelocity,    // " f/s ";  " m/s " x feet per metre rounded (3.2808)
  PowderWeight,      // " gr. ";  " gm. " x grains per gram (15.432)
  GunWeight,         // " lb. ";  " kg. " x pounds per kilogram
  BulletDiameter,    // " in. ";  " mm. " x inches per millimetre
  TwistRate,         // " i/t ";  " c/t " x inches per centimetre
  EnergyResult,      // " ft# ";  "  J  " foot-pounds / foot-pounds per joule (shown only)
  TwistLength,       // " in. ";  " cm. " x inches per centimetre (bullet diameter and length on Twist)
  BarrelLength,      // " in. ";  " cm. " x inches per centimetre
  BarrelVelocity,    // " f/s ";  " m/s " x feet per metre rounded (3.2808)
  ScreenSpacing,     // " in. ";  " cm. " x inches per centimetre
  CountVelocity,     // " f/s ";  " m/s " ft/s x metres per foot (shown only)
  // weather quantities: miXed takes them from the metric side
  Altitude,          // " ft. ";  " mtr " (the factor formula works in either)
  AirTemperature,    // " °F  ";  " °C. "
  Pressure,          // " in. ";  " Kp. "
  PowderTemperature, // " °F  ";  " °C  "
};

struct Unit {
  std::string_view label;
  float factor = 1.0f;
  bool divides = false;  // the entry is divided by the factor (and a shown value multiplied)
  std::string_view symbol;  // the unit's standard symbol in UTF-8, as data names it ("ft/s", "kPa")

  // An entry in this unit as the U.S. value, stored in single precision.
  float to_us(float entry) const;
  // A U.S. value shown in this unit.
  double from_us(double us_value) const;
};

// The quantities a reader of the help needs to tell the unit systems apart, each in a few words,
// in the order of the screens' entries; the miXed system is the U.S. one with the weather's units
// (and the powder's temperature) from the metric side.
struct QuantityWords {
  std::string_view what;
  Quantity quantity;
};
std::span<const QuantityWords> quantities_in_words();

// Metric when the settings say Metric; for weather quantities also when they say miXed.
bool metric_for(Quantity quantity, UnitSystem system);
Unit unit_of(Quantity quantity, bool metric);
Unit unit_of(Quantity quantity, UnitSystem system);

}  // namespace travo
