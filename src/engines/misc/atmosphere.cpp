#include "engines/misc/atmosphere.h"

#include <cmath>

namespace travo::misc {
namespace {

constexpr float kSeaLevelKelvin = 288.15f;
constexpr float kLapseExponent = 5.2565f;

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

float standard_temperature(float altitude, const Atmosphere& air) {
  return static_cast<float>(double(air.sea_level_temperature) - double(air.temperature_lapse) * altitude);
}

AtmosRatios atmos_ratios(float altitude, float temperature, float pressure, const Atmosphere& air) {
  AtmosRatios ratios;
  ratios.pressure_altitude = pressure_altitude_ratio(air.pressure_lapse, altitude);
  ratios.temperature =
      temperature_ratio(air.absolute_offset, air.sea_level_absolute, air.temperature_lapse, altitude, temperature);
  ratios.pressure = static_cast<float>(double(air.standard_pressure) / pressure);
  return ratios;
}

float atmos_correction_factor(float altitude, float temperature, float pressure, const Atmosphere& air) {
  const AtmosRatios r = atmos_ratios(altitude, temperature, pressure, air);
  return static_cast<float>(double(r.pressure_altitude) * r.temperature * r.pressure);
}

}  // namespace travo::misc
