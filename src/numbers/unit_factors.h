#pragma once
// The factors that turn one unit into another, each once. The screens work in single precision
// with the single-precision value of a factor's decimal; a reader that converts exactly takes the
// decimal itself. Where the screens give two factors for one conversion (3.2808399 and 3.2808
// feet per metre, 15.432 and 15.43 grains per gram) both stay, each under its own name: the
// figures shown depend on each.
namespace travo::unit_factors {

inline constexpr float kFeetPerYard = 3.0f;
inline constexpr float kFeetPerMetre = 3.2808399f;         // ranges and velocities of the trajectory screens
inline constexpr float kFeetPerMetreRounded = 3.2808f;     // velocities of Energy and Vel/Brl/Temp.
inline constexpr double kMetresPerFoot = 0.3048;           // exactly
inline constexpr float kYardsPerMetre = 1.09361f;
inline constexpr double kInchesPerFoot = 12.0;
inline constexpr float kCentimetresPerInch = 2.54f;
inline constexpr float kMillimetresPerInch = 25.4f;
inline constexpr float kInchesPerCentimetre = 0.3937f;
inline constexpr float kInchesPerMillimetre = 0.03937f;
inline constexpr float kGrainsPerGram = 15.432f;
inline constexpr float kGrainsPerGramRounded = 15.43f;     // the lead balls' grams
inline constexpr float kGrainsPerOunce = 437.5f;
inline constexpr float kGrainsPerPound = 7000.0f;
inline constexpr float kPoundsPerKilogram = 2.2046f;
inline constexpr float kMphPerKph = 0.625f;
inline constexpr double kFeetPerSecondPerMph = 5280.0 / 3600.0;
inline constexpr float kFootPoundsPerJoule = 0.738f;

// Exact factors, for what converts exactly (the range card): each by its definition.
inline constexpr double kMetresPerYard = 0.9144;
inline constexpr double kFeetPerYardExact = 3.0;
inline constexpr double kCentimetresPerInchExact = 2.54;
inline constexpr double kKilometresPerMile = 1.609344;
inline constexpr double kGramsPerGrain = 0.06479891;
inline constexpr double kGrainsPerPoundExact = 7000.0;
inline constexpr double kJoulesPerFootPound = 1.3558179483314004;
inline constexpr double kKilopascalsPerInchOfMercury = 3.386389;  // at 0 C
inline constexpr double kFahrenheitPerCelsius = 1.8;
inline constexpr double kFahrenheitAtFreezing = 32.0;

}  // namespace travo::unit_factors
