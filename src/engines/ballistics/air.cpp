#include "engines/ballistics/air.h"

#include <cmath>

#include "numbers/unit_factors.h"

namespace travo::ballistics {
namespace {

constexpr double kPascalsPerInHg = 3386.389;
using unit_factors::kFahrenheitAtFreezing;
using unit_factors::kFahrenheitPerCelsius;
using unit_factors::kMetresPerFoot;
constexpr double kFeetPerSecondPerMetre = 1.0 / kMetresPerFoot;
constexpr double kIcaoSeaLevelKelvin = 288.15;
constexpr double kIcaoLapse = 0.0065;  // K per metre
// The gas constants of dry air and of water vapour (J / (kg K)), and the ratio of the heat
// capacities, taken as that of dry air for moist air too.
constexpr double kDryAirConstant = 287.05;
constexpr double kVapourConstant = 461.495;
constexpr double kHeatRatio = 1.4;

double kelvin(double fahrenheit) { return (fahrenheit - kFahrenheitAtFreezing) / kFahrenheitPerCelsius + 273.15; }

double saturation_pa(double celsius) {
  return 611.21 * std::exp((18.678 - celsius / 234.5) * (celsius / (257.14 + celsius)));
}

}  // namespace

AirColumn::AirColumn(const FiringPointAir& air)
    : temperature_k_(kelvin(air.temperature_f)),
      lapse_per_ft_(kIcaoLapse * kMetresPerFoot / temperature_k_),
      pressure_pa_(air.pressure_inhg * kPascalsPerInHg),
      vapour_pa_(air.humidity_percent / 100.0 * saturation_pa(temperature_k_ - 273.15)) {
  // Moist air is dry air at the pressure less the vapour's, and the vapour:
  // rho = ((p - e) / Rd + e / Rv) / T; and sound goes at sqrt(gamma p / rho).
  const double scale = kIcaoSeaLevelDensity * temperature_k_;
  dry_density_ = pressure_pa_ / (kDryAirConstant * scale);
  vapour_density_ = vapour_pa_ * (1.0 / kDryAirConstant - 1.0 / kVapourConstant) / scale;
  sound_factor_ =
      std::sqrt(kHeatRatio * pressure_pa_ / kIcaoSeaLevelDensity) * kFeetPerSecondPerMetre;
}

double AirColumn::vapour_pressure_inhg() const { return vapour_pa_ / kPascalsPerInHg; }

double icao_temperature_f(double altitude_ft) {
  const double kelvins = kIcaoSeaLevelKelvin - kIcaoLapse * altitude_ft * kMetresPerFoot;
  return (kelvins - 273.15) * kFahrenheitPerCelsius + kFahrenheitAtFreezing;
}

double icao_pressure_inhg(double altitude_ft) {
  const double ratio = 1.0 - kIcaoLapse * altitude_ft * kMetresPerFoot / kIcaoSeaLevelKelvin;
  return kIcaoSeaLevelPressureInHg * std::pow(ratio, 5.2559);
}

double station_pressure_from_qnh(double qnh_inhg, double altitude_ft) {
  return qnh_inhg * icao_pressure_inhg(altitude_ft) / icao_pressure_inhg(0.0);
}

double saturation_vapour_pressure_inhg(double temperature_f) {
  return saturation_pa(kelvin(temperature_f) - 273.15) / kPascalsPerInHg;
}

}  // namespace travo::ballistics
