// The readers of the card's option values: what each takes, and the reason it gives for what it
// does not.
#include <gtest/gtest.h>

#include "calculations/ballistics/card_values.h"

namespace travo::calculations {
namespace {

// Whole text or nothing: a leading space, an exponent, hex or a second point refuses all of it,
// and no leading part is read.
TEST(CardValues, NumbersAreDigitsWithOnePointAndASign) {
  // Length is limited as well as form: fifteen nines are taken, while sixteen ones, or a point
  // with 31 digits after it, are refused.
  const std::pair<std::string, std::optional<double>> cases[] = {
      {"2710", 2710.0}, {".305", 0.305}, {"-2.5", -2.5}, {"+3", 3.0}, {"-.5", -0.5}, {"7.", 7.0},
      {"", std::nullopt}, {".", std::nullopt}, {"-", std::nullopt}, {"1e3", std::nullopt}, {"1.2.3", std::nullopt},
      {" 5", std::nullopt}, {"0x10", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
      {std::string(16, '1'), std::nullopt}, {"." + std::string(31, '1'), std::nullopt},
      {std::string(15, '9'), 999999999999999.0},
      // Found by the fuzzer: more digits than a value written back could take.
      {std::string(47, '9') + "0", std::nullopt},
  };
  // The reader's optional is compared whole, so one check covers both outcomes: a refused text
  // must give nullopt, and a taken one exactly the double listed.
  for (const auto& [text, expected] : cases) EXPECT_EQ(option_number(text), expected) << text;
}

TEST(CardValues, RangesAreStartStepEnd) {
  const auto read = read_ranges("0:50:1500");
  ASSERT_FALSE(read.refused());
  EXPECT_EQ(read->start, 0.0);
  EXPECT_EQ(read->step, 50.0);
  EXPECT_EQ(read->end, 1500.0);
  // Reasons are compared word for word, so rewording one in the reader means changing it here.
  // "-100" does parse as a number; it is the rule on the first range that refuses it.
  const std::pair<std::string, std::string> refused[] = {
      {"100:100", "the ranges are START:STEP:END, three numbers"},
      {"100:100:1000:5", "the ranges are START:STEP:END, three numbers"},
      {"a:100:1000", "'a' is not a number"},
      {"-100:100:1000", "the first range must be 0 or more"},
      {"100:0:1000", "the step must be above 0"},
      {"1000:100:100", "the last range must not be below the first"},
  };
  for (const auto& [text, reason] : refused) {
    const auto r = read_ranges(text);
    // An ASSERT leaves the test at the first text wrongly taken, so refusal() below is read only
    // from a refused outcome.
    ASSERT_TRUE(r.refused()) << text;
    EXPECT_EQ(r.refusal(), reason);
  }
}

TEST(CardValues, BandsRiseInVelocity) {
  // option_number takes no leading space, yet the blank after the first comma is accepted here.
  const auto read = read_bands("2000:0.29, 2500:0.3,3000:.31");
  ASSERT_FALSE(read.refused());
  ASSERT_EQ(read->size(), 3u);
  EXPECT_EQ((*read)[1].velocity, 2500.0);
  EXPECT_EQ((*read)[2].bc, 0.31);
  // The band quoted is the one that breaks the rise, the later of the pair. Empty text is refused
  // as a malformed band and does not give an empty list.
  const std::pair<std::string, std::string> refused[] = {
      {"3000:0.31,2500:0.3", "the velocities must rise from band to band: '2500:0.3' does not"},
      {"2500", "'2500' is not VELOCITY:BC"},
      {"2500:x", "'x' is not a number"},
      {"2500:0", "the velocity and the coefficient of '2500:0' must be above 0"},
      {"", "'' is not VELOCITY:BC"},
  };
  for (const auto& [text, reason] : refused) {
    const auto r = read_bands(text);
    ASSERT_TRUE(r.refused()) << text;
    EXPECT_EQ(r.refusal(), reason);
  }
}

TEST(CardValues, ClicksAreAValueAndMoaOrMil) {
  // Case and a space before the unit don't matter, mrad reads as Mil, and a fraction is divided
  // out: 1/8 gives exactly 0.125.
  const struct {
    std::string text;
    double value;
    AngleUnit unit;
  } taken[] = {{"0.25moa", 0.25, AngleUnit::Moa}, {"0.1mil", 0.1, AngleUnit::Mil}, {"1/8 MOA", 0.125, AngleUnit::Moa},
               {"0.1 mrad", 0.1, AngleUnit::Mil}, {".5MOA", 0.5, AngleUnit::Moa}};
  for (const auto& c : taken) {
    const auto r = read_click(c.text);
    // The streamed refusal() is evaluated only when the assertion fails, which is when there is a
    // refusal to read.
    ASSERT_FALSE(r.refused()) << c.text << ": " << r.refusal();
    EXPECT_EQ(r->value, c.value);
    EXPECT_EQ(r->unit, c.unit);
  }
  // The lower limit holds for the quotient: .2/26333343332 is above zero but far below 0.01. A
  // zero divisor is refused as not a number, before any limit applies.
  const std::pair<std::string, std::string> refused[] = {
      {"0.25", "a click is a value and moa or mil, as 0.25moa or 0.1mil"},
      {"0.25 inches", "a click is a value and moa or mil, as 0.25moa or 0.1mil"},
      {"0moa", "the click must be at least 0.01 moa"},
      {".2/26333343332mil", "the click must be at least 0.01 mil"},
      {"1/0moa", "'1/0' is not a number"},
      {"20moa", "a click of more than 10 moa is no sight's"},
  };
  for (const auto& [text, reason] : refused) {
    const auto r = read_click(text);
    ASSERT_TRUE(r.refused()) << text;
    EXPECT_EQ(r.refusal(), reason);
  }
}

TEST(CardValues, TheDropSeenIsARangeAndAValueWithItsUnit) {
  const auto read = read_drop("1000:34.6moa");
  ASSERT_FALSE(read.refused());
  EXPECT_EQ(read->range, 1000.0);
  EXPECT_EQ(read->value, 34.6);
  EXPECT_EQ(read->unit, DropSeen::Unit::Moa);
  EXPECT_EQ(read_drop("600:-52.3 in")->unit, DropSeen::Unit::Inches);
  EXPECT_EQ(read_drop("600:80cm")->unit, DropSeen::Unit::Centimetres);
  // The unit is written back in lower case however it was typed.
  EXPECT_EQ(drop_text(*read_drop("1000:9.1MIL")), "1000:9.1mil");
  // An unknown unit gets the same reason as a missing one. With a unit but no figure, the whole
  // value part is quoted, as 'moa'.
  const std::pair<std::string, std::string> refused[] = {
      {"1000", "the drop seen is RANGE:VALUE and its unit, as 1000:34.6moa"},
      {"1000:34.6", "the drop seen needs its unit: in, cm, moa or mil, as 1000:34.6moa"},
      {"1000:34.6ft", "the drop seen needs its unit: in, cm, moa or mil, as 1000:34.6moa"},
      {"0:3moa", "the range of the drop seen must be above 0"},
      {"x:3moa", "'x' is not a number"},
      {"1000:moa", "'moa' is not a number"},
  };
  for (const auto& [text, reason] : refused) {
    const auto r = read_drop(text);
    ASSERT_TRUE(r.refused()) << text;
    EXPECT_EQ(r.refusal(), reason);
  }
}

TEST(CardValues, AValueWrittenReadsBackTheSame) {
  // Equality is exact, so value_text must keep enough digits to tell 0.1 + 0.2 from 0.3, and must
  // write 1e-7 without an exponent, which option_number refuses.
  for (const double value : {0.305, 2710.0, 0.1 + 0.2, 1e-7, -3.25, 123456.789})
    EXPECT_EQ(option_number(value_text(value)), value) << value_text(value);
  EXPECT_EQ(value_text(0.305), "0.305");
  EXPECT_EQ(value_text(2710.0), "2710");
}

}  // namespace
}  // namespace travo::calculations
