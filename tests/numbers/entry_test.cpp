// The one check of a typed text: what the entry's window takes, how many characters it holds,
// and its zero rule; and the units and defaults an entry has in each unit system.
#include "numbers/entry.h"

#include <gtest/gtest.h>

namespace travo {
namespace {

TEST(EntryCheck, TextsAsTheWindowTakesThem) {
  const EntryDef digits{.option = "weight", .width = 5};
  const EntryDef signed_digits{.option = "altitude", .chars = FieldChars::SignedDigits, .zero_allowed = true};
  const EntryDef text{.option = "count", .width = 5, .chars = FieldChars::Any, .word = true};
  struct Case {
    const EntryDef& entry;
    const char* text;
    EntryCheck check;
  };
  const Case cases[] = {
      {digits, "150", EntryCheck::Taken},
      {digits, ".4", EntryCheck::Taken},
      {digits, "", EntryCheck::Missing},
      {digits, "-150", EntryCheck::Characters},  // the window takes no sign
      {digits, "1e3", EntryCheck::Characters},
      {digits, "1 5", EntryCheck::Characters},   // a blank inside is no number the command takes
      {digits, ".", EntryCheck::NoDigit},
      {digits, "12345", EntryCheck::Taken},
      {digits, "123456", EntryCheck::TooLong},   // one more than the window's five cells
      {digits, "0", EntryCheck::Zero},
      {digits, "0.00", EntryCheck::Zero},
      {signed_digits, "-1500", EntryCheck::Taken},
      {signed_digits, "0", EntryCheck::Taken},   // zero allowed
      {signed_digits, "-", EntryCheck::NoDigit},
      {text, "0", EntryCheck::Taken},            // a text is not read as a number
      {text, "abc", EntryCheck::Taken},
      {text, "123456", EntryCheck::TooLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry.option) + " '" + c.text + "'");
    EXPECT_EQ(check_entry(c.entry, c.text), c.check);
  }
}

TEST(EntryCheck, WindowCharactersAndZeroRuleAreTheFormsToo) {
  EXPECT_TRUE(window_takes(FieldChars::Digits, '7'));
  EXPECT_TRUE(window_takes(FieldChars::Digits, '.'));
  EXPECT_FALSE(window_takes(FieldChars::Digits, '-'));
  EXPECT_TRUE(window_takes(FieldChars::SignedDigits, '-'));
  EXPECT_TRUE(window_takes(FieldChars::Any, 'x'));
  // The form reads a window as text_to_number does: blanks inside are passed over.
  EXPECT_TRUE(refuses_zero(false, "0 0"));
  EXPECT_FALSE(refuses_zero(false, "1 0"));
  EXPECT_FALSE(refuses_zero(true, "0"));
}

TEST(EntryUnits, ByQuantityOrFixed) {
  const EntryDef velocity{.option = "velocity", .quantity = Quantity::Velocity};
  const EntryDef angle{.option = "angle", .fixed_unit = "  \xF8  "};
  const EntryDef clock{.option = "clock", .fixed_unit = " Khz ", .symbol = "kHz"};
  const EntryDef count{.option = "count", .data_unit = "octal"};
  const EntryDef grams{.option = "grams", .symbol = "g"};
  const EntryDef altitude{.option = "altitude", .quantity = Quantity::Altitude,
                          .default_text = {.us = "29.92", .metric = "101.32"}};
  EXPECT_EQ(entry_unit_name(velocity, UnitSystem::Us), "f/s");
  EXPECT_EQ(entry_unit_name(velocity, UnitSystem::Mixed), "f/s");
  EXPECT_EQ(entry_unit_name(velocity, UnitSystem::Metric), "m/s");
  EXPECT_EQ(entry_unit(angle, UnitSystem::Metric).label, "  \xF8  ");
  EXPECT_EQ(entry_unit_name(angle, UnitSystem::Us), "°");
  // The text names the screen's label, the data the unit's symbol.
  EXPECT_EQ(entry_symbol(velocity, UnitSystem::Us), "ft/s");
  EXPECT_EQ(entry_symbol(angle, UnitSystem::Us), "°");
  EXPECT_EQ(entry_unit_name(clock, UnitSystem::Us), "Khz");
  EXPECT_EQ(entry_symbol(clock, UnitSystem::Us), "kHz");
  EXPECT_EQ(entry_unit_name(count, UnitSystem::Us), "octal");
  EXPECT_EQ(entry_symbol(count, UnitSystem::Us), "octal");
  EXPECT_EQ(entry_unit_name(grams, UnitSystem::Us), "");
  EXPECT_EQ(entry_symbol(grams, UnitSystem::Us), "g");
  // A weather quantity is metric in the mixed system, and so is its default.
  EXPECT_EQ(entry_unit_name(altitude, UnitSystem::Mixed), "mtr");
  EXPECT_EQ(entry_symbol(altitude, UnitSystem::Mixed), "m");
  EXPECT_EQ(entry_default(altitude, UnitSystem::Us), "29.92");
  EXPECT_EQ(entry_default(altitude, UnitSystem::Mixed), "101.32");
}

}  // namespace
}  // namespace travo
