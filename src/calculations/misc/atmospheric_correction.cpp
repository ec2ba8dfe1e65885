#include "calculations/misc/atmospheric_correction.h"

#include "codepage/text.h"
#include "engines/misc/atmosphere.h"
#include "numbers/number_text.h"

namespace travo::calculations {
namespace {

constexpr int kWindowWidth = 6;
constexpr int kFactorCol = 21;

constexpr std::string_view kStandardInchesOfMercury = "29.92";
constexpr std::string_view kStandardKilopascals = "101.32";

// The windows start empty: the screen's pass fills in what an empty one takes.
constexpr EntryDef kEntries[] = {
    {.option = "altitude", .key = "altitude", .label = "Altitude", .help = "altitude", .quantity = Quantity::Altitude,
     .chars = FieldChars::SignedDigits, .default_text = {.us = "0", .offered = false}, .zero_allowed = true,
     .limit = {LimitKind::AtMost, misc::kFeetFahrenheitInchesOfMercury.altitude_ceiling,
               misc::kMetresCelsiusKilopascals.altitude_ceiling}},
    {.option = "temperature", .key = "temperature", .label = "Temperature", .help = "air temperature",
     .quantity = Quantity::AirTemperature, .chars = FieldChars::SignedDigits,
     .default_text = {.words = "the standard temperature at the altitude", .offered = false}, .zero_allowed = true},
    {.option = "pressure", .key = "pressure", .label = "Pressure or QNH",
     .help = "air pressure reduced to sea level (QNH, as weather reports give it)",
     .quantity = Quantity::Pressure, .chars = FieldChars::SignedDigits,
     .default_text = {.us = kStandardInchesOfMercury, .metric = kStandardKilopascals, .offered = false},
     .zero_allowed = true, .limit = {LimitKind::Above, 0.0}},
    {.option = "station-pressure", .key = "station_pressure", .label = "Station Pressure",
     .help = "or the air pressure as a barometer reads it there (the altitude then gives only the standard "
             "temperature)",
     .quantity = Quantity::Pressure, .chars = FieldChars::SignedDigits, .default_text = {.offered = false},
     .zero_allowed = true, .limit = {LimitKind::Above, 0.0}},
};

bool uses_feet(UnitSystem units) { return !metric_for(Quantity::Altitude, units); }

// The weather entries' working units: miXed takes the metric ones.
const misc::Atmosphere& air_of(UnitSystem units) {
  return uses_feet(units) ? misc::kFeetFahrenheitInchesOfMercury : misc::kMetresCelsiusKilopascals;
}

}  // namespace

std::optional<AltitudeCeiling> altitude_above_ceiling(UnitSystem units, float altitude) {
  const float ceiling = air_of(units).altitude_ceiling;
  if (!(altitude > ceiling)) return std::nullopt;
  return AltitudeCeiling{ceiling, uses_feet(units) ? "30000 " : "10000 "};
}

std::optional<Refusal> check_altitude(UnitSystem units, float altitude) {
  const auto ceiling = altitude_above_ceiling(units, altitude);
  if (!ceiling) return std::nullopt;
  const std::string highest = figure_text(ceiling->altitude);
  return Refusal{" The highest altitude is " + highest + " " + std::string(unit_of(Quantity::Altitude, units).symbol) + " ",
                 kAtmosAltitude, true};
}

std::string offered_temperature(UnitSystem units, float altitude) {
  return number_to_text(misc::standard_temperature(altitude, air_of(units)));
}

std::string_view standard_pressure_text(UnitSystem units) { return entry_default(kEntries[kAtmosPressure], units); }

std::string atmos_window_text(std::string_view text) { return left_text(trim_text(text), kWindowWidth); }

AtmosPass atmos_pass(UnitSystem units, AtmosTexts texts, int current) {
  AtmosPass pass{std::move(texts), false, {units}};
  std::string& altitude = pass.texts[kAtmosAltitude];
  if (entry_value(altitude) == 0) altitude = kZeroAltitudeText;
  pass.entries.altitude = entry_value(altitude);
  if (const auto ceiling = altitude_above_ceiling(units, pass.entries.altitude)) {
    pass.entries.altitude = ceiling->altitude;
    altitude = ceiling->text;
    pass.back_to_altitude = true;
    current = kAtmosAltitude;
  }
  if (pass.texts[static_cast<std::size_t>(current)].empty())
    pass.texts[kAtmosTemperature] = offered_temperature(units, pass.entries.altitude);
  pass.entries.temperature = entry_value(pass.texts[kAtmosTemperature]);
  if (pass.texts[kAtmosPressure].empty()) pass.texts[kAtmosPressure] = standard_pressure_text(units);
  pass.entries.pressure = entry_value(pass.texts[kAtmosPressure]);
  return pass;
}

EntryTable atmos_entries() { return kEntries; }

Outcome<AtmosFactor, NoFactorRefusal> atmospheric_correction(const AtmosEntries& e) {
  if (!(e.pressure > kEntries[kAtmosPressure].limit.value)) {
    NoFactorRefusal refusal;
    refusal.message = " No factor for a pressure that is not above " +
                      figure_text(kEntries[kAtmosPressure].limit.value) + " ";
    refusal.entry = e.at_station ? kAtmosStationPressure : kAtmosPressure;
    refusal.silent = true;
    refusal.why = e.pressure == 0 ? NoFactor::ZeroPressure : NoFactor::NegativePressure;
    return refusal;
  }
  const float factor =
      misc::atmos_correction_factor(e.at_station ? 0.0f : e.altitude, e.temperature, e.pressure, air_of(e.units));
  return AtmosFactor{factor, atmos_factor_line(factor)};
}

ShownFigure atmos_factor_line(float factor) {
  return shown_figure(factor, " Atmospheric Correction Factor = #.### ", kFactorCol);
}

}  // namespace travo::calculations
