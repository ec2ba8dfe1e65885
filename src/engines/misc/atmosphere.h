#pragma once
// Air-density correction factor from altitude, air temperature and air pressure, in one of two
// sets of working units: feet, degrees Fahrenheit and inches of mercury, or metres, degrees
// Celsius and kilopascals. Single precision: inputs and results are floats, each expression is
// evaluated in double and rounded to single when stored; the constants are the single-precision
// values of their decimals.

namespace travo::misc {

// The standard atmosphere in one set of units.
struct Atmosphere {
  float pressure_lapse;         // per unit of altitude, in the pressure-altitude ratio
  float temperature_lapse;      // degrees per unit of altitude
  float absolute_offset;        // of the absolute scale (Rankine, Kelvin)
  float sea_level_absolute;     // the sea-level temperature on the absolute scale
  float sea_level_temperature;  // and on the scale of the entries
  float standard_pressure;      // at sea level
  float altitude_ceiling;       // the highest altitude the factor is computed for
};

// Feet, °F and inches of mercury: the pressure-altitude lapse per foot, the temperature lapse in
// °F per foot, the Rankine scale's offset and sea-level temperature; 29.92 inHg, at most 30000 ft.
inline constexpr Atmosphere kFeetFahrenheitInchesOfMercury{0.001981f, 0.0035658f, 459.67f, 518.67f,
                                                           59.0f,     29.92f,     30000.0f};
// Metres, °C and kilopascals (one lapse per metre for both), the Kelvin scale; 101.32 kPa, at
// most 10000 m.
inline constexpr Atmosphere kMetresCelsiusKilopascals{0.006499f, 0.006499f, 273.15f, 288.15f, 15.0f, 101.32f, 10000.0f};

// Temperature of the standard atmosphere at an altitude.
float standard_temperature(float altitude, const Atmosphere& air);

// The three ratios whose product is the factor, each rounded to single.
struct AtmosRatios {
  float pressure_altitude = 1.0f;
  float temperature = 1.0f;
  float pressure = 1.0f;
};

// Requires pressure > 0. The lapse term stands in the numerator of the temperature ratio as
// well, so the standard temperature for an altitude gives a ratio slightly below 1.
AtmosRatios atmos_ratios(float altitude, float temperature, float pressure, const Atmosphere& air);

// Pressure-altitude ratio x temperature ratio x pressure ratio, in that order, rounded to
// single; 1 is standard air, above 1 thinner air. Requires pressure > 0.
float atmos_correction_factor(float altitude, float temperature, float pressure, const Atmosphere& air);

}  // namespace travo::misc
