// The options of a calculation's entries as the command line builds them from the table: the help
// line reads the units, the limit and the default; the texts are checked as the windows check
// them; a refusal has one shape.
#include "cli/entry_options.h"

#include <gtest/gtest.h>

#include "cli/command_context.h"

namespace travo::cli {
namespace {

// The tests pick rows by position (0 velocity, 1 altitude, 2 count, 3 factor), so a new row
// belongs at the end. Velocity and count carry no default_text, which is what makes them required
// below.
constexpr EntryDef kTable[] = {
    {.option = "velocity", .key = "muzzle_velocity", .label = "Muzzle Velocity", .help = "muzzle velocity",
     .quantity = Quantity::Velocity, .limit = {LimitKind::AtLeast, 400}},
    {.option = "altitude", .key = "altitude", .label = "Altitude", .help = "altitude", .quantity = Quantity::Altitude,
     .chars = FieldChars::SignedDigits, .default_text = {.us = "0", .offered = false}, .zero_allowed = true,
     .limit = {LimitKind::AtMost, 30000, 10000}},
    {.option = "count", .key = "count", .label = "Octal Count", .help = "count", .data_unit = "octal", .width = 5,
     .word = true, .limit = {LimitKind::Above, 8, {}, {}, true}},
    {.option = "factor", .key = "atmospheric_correction", .label = "Atmospheric Correction",
     .help = "atmospheric correction", .default_text = {.words = "the factor of TRAVO.INI", .atmos_factor = true}},
};

Options options_of(const std::vector<std::string>& args) { return Options(args, entry_options(kTable), false); }

// Gives back the message of the CommandError, or an empty text when the entry is accepted, so a
// refusal that fails to come shows up as a failed comparison.
std::string refusal_of(const std::vector<std::string>& args, int entry) {
  Settings settings;
  try {
    entry_text(options_of(args), kTable, entry, settings);
  } catch (const CommandError& error) {
    return error.what();
  }
  return "";
}

TEST(EntryOptions, HelpLinesReadTheTable) {
  const std::vector<OptionDef> options = entry_options(kTable, "drop: ");
  ASSERT_EQ(options.size(), std::size(kTable));
  EXPECT_EQ(options[0].help, "drop: muzzle velocity, ft/s or m/s, at least 400 ft/s");
  EXPECT_EQ(options[0].default_text, "");
  // The altitude's limit has a figure for each unit system, so both are written; the velocity's
  // has the US one alone, and the help names no metric limit.
  EXPECT_EQ(options[1].help, "drop: altitude, ft or m, at most 30000 ft or 10000 m");
  EXPECT_EQ(options[1].default_text, "0");
  EXPECT_EQ(options[2].placeholder, "OCTAL");
  EXPECT_EQ(options[2].help, "drop: count, octal, above 10");  // the limit written in octal
  EXPECT_EQ(options[3].default_text, "the factor of TRAVO.INI");
  // Altitude and factor have defaults, so they are not listed.
  EXPECT_EQ(required_options(kTable), "--velocity N --count OCTAL");
}

TEST(EntryOptions, TextsAndRefusalsInOneShape) {
  Settings settings;
  settings.atmos_factor = 1.25f;
  EXPECT_EQ(entry_text(options_of({}), kTable, 1, settings), "0");  // the default
  EXPECT_EQ(entry_text(options_of({}), kTable, 3, settings), "1.25");  // the settings' factor
  EXPECT_EQ(entry_text(options_of({"--altitude", "-300"}), kTable, 1, settings), "-300");
  EXPECT_EQ(refusal_of({}, 0), "All entries must be completed before processing. (--velocity is missing)");
  // Zero is refused as a zero although it is also below the limit of 400; altitude, with
  // zero_allowed, takes its default of 0 above.
  EXPECT_EQ(refusal_of({"--velocity", "0"}, 0), "No Zeros please (--velocity 0)");
  // A row without chars takes no sign, while altitude's SignedDigits let -300 through above.
  EXPECT_EQ(refusal_of({"--velocity", "-1"}, 0), "The entry takes digits and '.' only (--velocity -1)");
  EXPECT_EQ(refusal_of({"--altitude", "1e3"}, 1), "The entry takes digits, '.' and '-' only (--altitude 1e3)");
  EXPECT_EQ(refusal_of({"--count", "123456"}, 2), "The entry holds at most 5 characters (--count 123456)");
  // A calculation's refusal of no entry is its message alone.
  try {
    // The blanks around the message are trimmed, and with no entry to blame no option is put in
    // brackets after it.
    refuse(calculations::Refusal{" Something cannot be computed "}, kTable, calculations::EntryTexts{});
    ADD_FAILURE() << "no refusal";
  } catch (const CommandError& error) {
    EXPECT_STREQ(error.what(), "Something cannot be computed");
  }
}

TEST(EntryOptions, EntriesAsTheReportsFigures) {
  // The figure gets its leading zero, .4 becoming 0.4, and its unit from the system asked for. The
  // count is marked word, so its leading zeros are kept.
  const Figure velocity = entry_figure(kTable[0], ".4", UnitSystem::Metric);
  EXPECT_EQ(velocity.key, "muzzle_velocity");
  EXPECT_EQ(velocity.value, "0.4");
  EXPECT_EQ(velocity.unit, "m/s");
  EXPECT_EQ(velocity.label, "Muzzle Velocity");
  const Figure count = entry_figure(kTable[2], "0017", UnitSystem::Us);
  EXPECT_EQ(count.value, "0017");  // a text stays as given
  EXPECT_TRUE(count.is_text);
}

}  // namespace
}  // namespace travo::cli
