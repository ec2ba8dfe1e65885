#pragma once
// Air-density correction factor from altitude, air temperature and air pressure.
// With UnitSet::Us: feet, degrees Fahrenheit, inches of mercury. With Metric and Mixed (the mixed
// set takes its weather units from the metric side): metres, degrees Celsius, kilopascals.
// Single precision: inputs and results are floats, each expression is evaluated in double and
// rounded to single when stored; the constants are the single-precision values of their decimals.
#include "engines/misc/unit_set.h"

namespace travo::misc {

// Temperature of the standard atmosphere at an altitude (°F at h ft, or °C at h m).
float standard_temperature(float altitude, UnitSet units);

// Highest altitude the factor is computed for: 30000 ft, or 10000 m.
float altitude_ceiling(UnitSet units);

// Standard sea-level pressure: 29.92 inHg, or 101.32 kPa.
float standard_pressure(UnitSet units);

// The three ratios whose product is the factor, each rounded to single.
struct AtmosRatios {
  float pressure_altitude = 1.0f;
  float temperature = 1.0f;
  float pressure = 1.0f;
};

// Requires pressure > 0. The lapse term stands in the numerator of the temperature ratio as
// well, so the standard temperature for an altitude gives a ratio slightly below 1.
AtmosRatios atmos_ratios(float altitude, float temperature, float pressure, UnitSet units);

// Pressure-altitude ratio x temperature ratio x pressure ratio, in that order, rounded to
// single; 1 is standard air, above 1 thinner air. Requires pressure > 0.
float atmos_correction_factor(float altitude, float temperature, float pressure, UnitSet units);

}  // namespace travo::misc
