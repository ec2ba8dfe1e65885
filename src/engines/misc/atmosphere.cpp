#include "engines/misc/atmosphere.h"

#include <cmath>

namespace travo::misc {
namespace {

bool uses_feet(UnitSet units) { return units == UnitSet::Us; }

constexpr float kSeaLevelKelvin = 288.15f;
constexpr float kLapseExponent = 5.2565f;

// U.S.: the pressure-altitude lapse per foot, the temperature lapse in °F per foot, and the
// Rankine scale's offset and sea-level temperature.
constexpr float kPressureLapsePerFoot = 0.001981f;
constexpr float kLapsePerFoot = 0.0035658f;
constexpr float kRankineOffset = 459.67f;
constexpr float kSeaLevelRankine = 518.67f;
constexpr float kSeaLevelFahrenheit = 59.0f;
constexpr float kStandardInHg = 29.92f;

// Metric: one lapse per metre for both, and the Kelvin scale.
constexpr float kLapsePerMetre = 0.006499f;
constexpr float kKelvinOffset = 273.15f;
constexpr float kSeaLevelCelsius = 15.0f;
constexpr float kStandardKpa = 101.32f;

float pressure_altitude_ratio(double lapse_per_unit, float altitude) {
  return static_cast<float>(std::pow(double(kSeaLevelKelvin) /
                                         (double(kSeaLevelKelvin) - lapse_per_unit * altitude),
                                     double(kLapseExponent)));
}

float temperature_ratio(double offset, double sea_level, double lapse_per_unit, float altitude,
                        float temperature) {
  const double lapse = lapse_per_unit * altitude;
  return static_cast<float>((offset - lapse + temperature) / (sea_level - lapse));
}

}  // namespace

float standard_temperature(float altitude, UnitSet units) {
  if (uses_feet(units))
    return static_cast<float>(double(kSeaLevelFahrenheit) - double(kLapsePerFoot) * altitude);
  return static_cast<float>(double(kSeaLevelCelsius) - double(kLapsePerMetre) * altitude);
}

float altitude_ceiling(UnitSet units) { return uses_feet(units) ? 30000.0f : 10000.0f; }

float standard_pressure(UnitSet units) { return uses_feet(units) ? kStandardInHg : kStandardKpa; }

AtmosRatios atmos_ratios(float altitude, float temperature, float pressure, UnitSet units) {
  AtmosRatios ratios;
  if (uses_feet(units)) {
    ratios.pressure_altitude = pressure_altitude_ratio(kPressureLapsePerFoot, altitude);
    ratios.temperature =
        temperature_ratio(kRankineOffset, kSeaLevelRankine, kLapsePerFoot, altitude, temperature);
  } else {
    ratios.pressure_altitude = pressure_altitude_ratio(kLapsePerMetre, altitude);
    ratios.temperature =
        temperature_ratio(kKelvinOffset, kSeaLevelKelvin, kLapsePerMetre, altitude, temperature);
  }
  ratios.pressure = static_cast<float>(double(standard_pressure(units)) / pressure);
  return ratios;
}

float atmos_correction_factor(float altitude, float temperature, float pressure, UnitSet units) {
  const AtmosRatios r = atmos_ratios(altitude, temperature, pressure, units);
  return static_cast<float>(double(r.pressure_altitude) * r.temperature * r.pressure);
}

}  // namespace travo::misc
