#pragma once
// Atmos. Corr.: the air-density correction factor from the altitude, the air temperature and the
// air pressure (or QNH). U.S. units are feet, °F and inches of mercury; Metric and miXed both take
// metres, °C and kilopascals.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calculations/entries.h"
#include "calculations/refusal.h"
#include "calculations/shown.h"
#include "numbers/units.h"

namespace travo::calculations {

// The entries in the screen's order, which is their table's; then the command line's own: the
// pressure as a barometer reads it at the altitude, in place of the pressure reduced to sea level.
enum AtmosEntry { kAtmosAltitude, kAtmosTemperature, kAtmosPressure, kAtmosStationPressure };
EntryTable atmos_entries();

inline constexpr ResultDef kAtmosResult{.key = "atmospheric_correction", .label = "Atmospheric Correction Factor"};

// The entries as typed, in the units of their unit system.
struct AtmosEntries {
  UnitSystem units = UnitSystem::Us;
  float altitude = 0.0f;
  float temperature = 0.0f;
  float pressure = 0.0f;
  // The pressure was read at the altitude: the altitude is in it already, and the factor takes
  // the air as at sea level (the altitude then gives only the standard temperature).
  bool at_station = false;
};

// An altitude that reads as 0 (an empty window too) is written so.
inline constexpr std::string_view kZeroAltitudeText = "0    ";

// The highest altitude the factor is computed for, and the text its window then holds.
struct AltitudeCeiling {
  float altitude = 0.0f;
  std::string_view text;
};
// The ceiling (30000 ft, or 10000 m) when the altitude is above it.
std::optional<AltitudeCeiling> altitude_above_ceiling(UnitSystem units, float altitude);
// Where the screen puts the ceiling in the window, the command line refuses the altitude: the
// refusal of an altitude above the ceiling, which the screen never says.
std::optional<Refusal> check_altitude(UnitSystem units, float altitude);

// The temperature of the standard atmosphere at the altitude, as its number text.
std::string offered_temperature(UnitSystem units, float altitude);
// The standard pressure an empty pressure window takes: "29.92" or "101.32".
std::string_view standard_pressure_text(UnitSystem units);
// What an entry window of six cells shows of a text: its blanks trimmed, cut to the window.
std::string atmos_window_text(std::string_view text);

// The windows' texts before an edit, in the screen's order, and what the screen's pass makes of
// them: an altitude of 0 is written as 0, one above the ceiling becomes the ceiling and sends the
// cursor back to it, an empty window under the cursor offers the standard temperature for the
// altitude, and an empty pressure takes the standard one.
using AtmosTexts = std::array<std::string, 3>;
struct AtmosPass {
  AtmosTexts texts;
  bool back_to_altitude = false;  // the altitude was above the ceiling
  AtmosEntries entries;           // the values read from the texts as they now stand
};
AtmosPass atmos_pass(UnitSystem units, AtmosTexts texts, int current);

// Why no factor comes out: a pressure of 0 (the screen rings and takes its figure away) or below 0
// (nothing shows). The refusal belongs to the pressure.
enum class NoFactor { ZeroPressure, NegativePressure };
struct NoFactorRefusal : Refusal {
  NoFactor why = NoFactor::ZeroPressure;
};

struct AtmosFactor {
  float factor = 1.0f;
  ShownFigure line;  // " Atmospheric Correction Factor = #.### " from row 15, column 21
};

Outcome<AtmosFactor, NoFactorRefusal> atmospheric_correction(const AtmosEntries& entries);
// The factor line of a factor already known (the stored one, or 1 after F2).
ShownFigure atmos_factor_line(float factor);

}  // namespace travo::calculations
