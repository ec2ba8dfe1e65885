#pragma once
// The air a bullet flies through: what was measured at the firing point, and how it changes with
// height along the path. Above and below the firing point the air follows the ICAO lapse: the
// temperature falls 6.5 C per km, the pressure with it as p = p0 (T / T0)^5.2559, and the water
// vapour keeps its partial pressure from the firing point. Density and speed of sound follow from
// those by the gas law for dry air and water vapour.
//
// Entries are in the ballistics' working units (degrees Fahrenheit, inches of mercury, feet);
// inside, the air is worked out in kelvin, pascals and metres.
#include <cmath>

namespace travo::ballistics {

// ICAO standard sea level: 15 C (59 F), 1013.25 hPa, dry, 1.225 kg/m^3.
inline constexpr double kIcaoSeaLevelTemperatureF = 59.0;
inline constexpr double kIcaoSeaLevelPressureInHg = 101325.0 / 3386.389;  // 29.9213
inline constexpr double kIcaoSeaLevelDensity = 1.225;                     // kg/m^3

// The air as measured at the firing point.
struct FiringPointAir {
  double temperature_f = kIcaoSeaLevelTemperatureF;
  double pressure_inhg = kIcaoSeaLevelPressureInHg;  // station pressure, as measured there
  double humidity_percent = 0.0;                     // relative humidity, 0..100
};

// The air at one height: its density relative to ICAO sea-level air, and its speed of sound.
struct LocalAir {
  double density_ratio = 1.0;
  double speed_of_sound = 0.0;  // ft/s
};

// The air above and below a firing point.
class AirColumn {
 public:
  explicit AirColumn(const FiringPointAir& air);

  // At a height in feet above the firing point (below it negative).
  LocalAir at(double height_ft) const {
    const double ratio = 1.0 - lapse_per_ft_ * height_ft;  // T(h) / T0
    // p(h) / p0 = ratio^5.2559, as exp and log: the flights ask for it four times a step.
    const double pressure = std::exp(kPressureExponent * std::log(ratio));
    const double density = (dry_density_ * pressure - vapour_density_) / ratio;
    return {density, sound_factor_ * std::sqrt(pressure / density)};
  }

  // The partial pressure of the water vapour, held over the whole column (inHg).
  double vapour_pressure_inhg() const;

 private:
  static constexpr double kPressureExponent = 5.2559;

  double temperature_k_;  // at the firing point
  double lapse_per_ft_;   // fraction of the firing point's temperature lost per foot up
  double pressure_pa_;    // at the firing point
  double vapour_pa_;      // held over the column
  // The density ratio at a height is (dry_density_ p / p0 - vapour_density_) / (T / T0), and the
  // speed of sound sound_factor_ sqrt((p / p0) / density ratio).
  double dry_density_;
  double vapour_density_;
  double sound_factor_;
};

// The ICAO standard atmosphere at an altitude above sea level, in the working units.
double icao_temperature_f(double altitude_ft);
double icao_pressure_inhg(double altitude_ft);

// The station pressure at an altitude from the pressure reduced to sea level (QNH) by the ICAO
// model: QNH x p_ICAO(altitude) / p_ICAO(0).
double station_pressure_from_qnh(double qnh_inhg, double altitude_ft);

// The pressure of water vapour saturating air at a temperature (Buck's formula over water), inHg.
double saturation_vapour_pressure_inhg(double temperature_f);

}  // namespace travo::ballistics
