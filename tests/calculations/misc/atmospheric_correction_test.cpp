// Atmos. Corr.: the factor from the three entries in each unit system, what a pass makes of the
// windows (defaults, the ceiling, the offered temperature), and the pressures that give none.
#include "calculations/misc/atmospheric_correction.h"

#include <gtest/gtest.h>

namespace travo::calculations {
namespace {

std::string factor_line(const std::string& shown) { return " Atmospheric Correction Factor = " + shown + " "; }

struct FactorCase {
  const char* name;
  AtmosEntries entries;
  const char* figure;
};

TEST(AtmosphericCorrection, FactorInEachUnitSystem) {
  const FactorCase cases[] = {
      {"U.S. standard air", {UnitSystem::Us, 0, 59, 29.92f}, "1.000"},
      {"Metric standard air", {UnitSystem::Metric, 0, 15, 101.32f}, "1.000"},
      {"U.S. 5000 ft at its standard temperature", {UnitSystem::Us, 5000, 41.171f, 29.92f}, "1.159"},
      {"U.S. 90 °F", {UnitSystem::Us, 0, 90, 29.92f}, "1.060"},
      {"U.S. 28.5 in.", {UnitSystem::Us, 0, 59, 28.5f}, "1.050"},
      {"Metric 1500 m at its standard temperature", {UnitSystem::Metric, 1500, 5.2515f, 101.32f}, "1.156"},
      {"Metric -10 °C", {UnitSystem::Metric, 0, -10, 101.32f}, "0.913"},
      {"miXed takes the metric weather units", {UnitSystem::Mixed, 1500, 5.2515f, 101.32f}, "1.156"},
      // The window keeps six characters of the offered -47.974.
      {"U.S. 30000 ft, the window's temperature", {UnitSystem::Us, 30000, -47.97f, 29.92f}, "2.493"},
      {"U.S. 30000 ft, the offered temperature", {UnitSystem::Us, 30000, -47.974f, 29.92f}, "2.492"},
      {"a negative altitude is used as entered", {UnitSystem::Us, -500, 59, 29.92f}, "0.982"},
      {"a factor wider than its picture", {UnitSystem::Us, 0, 59, 0.001f}, "29920.000"},
      // A sea-level pressure has the altitude applied to it; a barometer's reading at the altitude has it already.
      {"U.S. 4500 ft, 75 °F, QNH 25.4", {UnitSystem::Us, 4500, 75, 25.4f}, "1.434"},
      {"U.S. 4500 ft, 75 °F, 25.4 read there", {UnitSystem::Us, 4500, 75, 25.4f, true}, "1.214"},
      {"U.S. 0 ft, 75 °F, 25.4", {UnitSystem::Us, 0, 75, 25.4f}, "1.214"},
      {"Metric 1500 m, 5 °C, 84.6 kPa read there", {UnitSystem::Metric, 1500, 5, 84.6f, true}, "1.156"},
  };
  for (const FactorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto outcome = atmospheric_correction(c.entries);
    ASSERT_FALSE(outcome.refused());
    EXPECT_EQ(outcome->line.figure, c.figure);
  }
}

TEST(AtmosphericCorrection, FactorLineAsTheScreenWritesIt) {
  const auto outcome = atmospheric_correction({UnitSystem::Us, 5000, 41.171f, 29.92f});
  ASSERT_FALSE(outcome.refused());
  EXPECT_NEAR(outcome->factor, 1.159f, 0.0005f);
  EXPECT_EQ(outcome->line.text.text, factor_line("1.159"));
  EXPECT_EQ(outcome->line.text.col, 21);
  EXPECT_EQ(atmos_factor_line(1.0f).text.text, factor_line("1.000"));
  EXPECT_EQ(atmos_factor_line(1.0f).figure, "1.000");
  // Wider than the field, the number runs on to the left over the label.
  const ShownFigure wide = atmos_factor_line(29920.0f);
  EXPECT_EQ(wide.text.text, " Atmospheric Correction Facto29920.000 ");
  EXPECT_EQ(wide.text.col, 21);
}

TEST(AtmosphericCorrection, PressuresThatGiveNoFactor) {
  for (const UnitSystem units : {UnitSystem::Us, UnitSystem::Metric, UnitSystem::Mixed}) {
    const auto zero = atmospheric_correction({units, 0, 15, 0});
    ASSERT_TRUE(zero.refused());
    EXPECT_EQ(zero.refusal().why, NoFactor::ZeroPressure);
    EXPECT_EQ(zero.refusal().entry, kAtmosPressure);
    const auto negative = atmospheric_correction({units, 0, 15, -5});
    ASSERT_TRUE(negative.refused());
    EXPECT_EQ(negative.refusal().why, NoFactor::NegativePressure);
  }
}

struct PassCase {
  const char* name;
  UnitSystem units;
  AtmosTexts texts;
  int current;
  AtmosTexts expected;
  bool back_to_altitude;
  AtmosEntries entries;
};

TEST(AtmosphericCorrection, WhatAPassMakesOfTheWindows) {
  const PassCase cases[] = {
      {"the first pass: altitude 0, the standard pressure", UnitSystem::Us, {"", "", ""}, kAtmosAltitude,
       {"0    ", "", "29.92"}, false, {UnitSystem::Us, 0, 0, 29.92f}},
      {"an altitude that reads as 0 is written as 0", UnitSystem::Us, {"0.0", "", ""}, kAtmosAltitude,
       {"0    ", "", "29.92"}, false, {UnitSystem::Us, 0, 0, 29.92f}},
      {"the cursor on an empty temperature is offered the standard one", UnitSystem::Us, {"5000", "", ""},
       kAtmosTemperature, {"5000", " 41.171", "29.92"}, false, {UnitSystem::Us, 5000, 41.171f, 29.92f}},
      {"metric offers °C and kPa", UnitSystem::Metric, {"1500", "", ""}, kAtmosTemperature,
       {"1500", " 5.2515", "101.32"}, false, {UnitSystem::Metric, 1500, 5.2515f, 101.32f}},
      {"miXed as metric", UnitSystem::Mixed, {"1500", "", ""}, kAtmosTemperature, {"1500", " 5.2515", "101.32"}, false,
       {UnitSystem::Mixed, 1500, 5.2515f, 101.32f}},
      {"a typed temperature is kept", UnitSystem::Us, {"5000", "50", ""}, kAtmosTemperature, {"5000", "50", "29.92"},
       false, {UnitSystem::Us, 5000, 50, 29.92f}},
      // An empty window under the cursor offers the temperature, whichever window it is.
      {"an empty pressure under the cursor offers the temperature", UnitSystem::Us, {"0", "50", ""}, kAtmosPressure,
       {"0    ", " 59", "29.92"}, false, {UnitSystem::Us, 0, 59, 29.92f}},
      {"U.S. ceiling: the cursor goes back to the altitude", UnitSystem::Us, {"40000", "", ""}, kAtmosTemperature,
       {"30000 ", "", "29.92"}, true, {UnitSystem::Us, 30000, 0, 29.92f}},
      {"metric ceiling", UnitSystem::Metric, {"12000", "20", "90"}, kAtmosPressure, {"10000 ", "20", "90"}, true,
       {UnitSystem::Metric, 10000, 20, 90}},
      {"the ceiling itself is kept", UnitSystem::Us, {"30000", "", ""}, kAtmosTemperature,
       {"30000", "-47.974", "29.92"}, false, {UnitSystem::Us, 30000, -47.974f, 29.92f}},
      {"10000 ft is no ceiling in feet", UnitSystem::Us, {"12000", "50", "29"}, kAtmosPressure, {"12000", "50", "29"},
       false, {UnitSystem::Us, 12000, 50, 29}},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    const AtmosPass pass = atmos_pass(c.units, c.texts, c.current);
    EXPECT_EQ(pass.texts, c.expected);
    EXPECT_EQ(pass.back_to_altitude, c.back_to_altitude);
    EXPECT_EQ(pass.entries.units, c.entries.units);
    EXPECT_FLOAT_EQ(pass.entries.altitude, c.entries.altitude);
    EXPECT_FLOAT_EQ(pass.entries.temperature, c.entries.temperature);
    EXPECT_FLOAT_EQ(pass.entries.pressure, c.entries.pressure);
  }
}

TEST(AtmosphericCorrection, TheEntriesRulesOnTheirOwn) {
  EXPECT_FALSE(altitude_above_ceiling(UnitSystem::Us, 30000));
  EXPECT_EQ(altitude_above_ceiling(UnitSystem::Us, 30001)->text, "30000 ");
  EXPECT_EQ(altitude_above_ceiling(UnitSystem::Mixed, 10001)->text, "10000 ");
  EXPECT_FLOAT_EQ(altitude_above_ceiling(UnitSystem::Metric, 12000)->altitude, 10000);
  EXPECT_EQ(standard_pressure_text(UnitSystem::Us), "29.92");
  EXPECT_EQ(standard_pressure_text(UnitSystem::Mixed), "101.32");
  EXPECT_EQ(offered_temperature(UnitSystem::Us, 0), " 59");
  // The window shows six characters of the offered text, without its blank.
  EXPECT_EQ(atmos_window_text(offered_temperature(UnitSystem::Us, 30000)), "-47.97");
  EXPECT_EQ(atmos_window_text(offered_temperature(UnitSystem::Us, 5000)), "41.171");
  EXPECT_EQ(atmos_window_text("30000 "), "30000");
}

}  // namespace
}  // namespace travo::calculations
