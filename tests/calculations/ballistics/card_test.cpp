// The card as a calculation: its units convert exactly, a card in metric is the same card as in
// U.S. units, and what the table declares is what the checks hold.
#include <gtest/gtest.h>

#include <cmath>

#include "calculations/ballistics/card.h"

namespace travo::calculations {
namespace {

using Given = std::vector<std::pair<int, std::string>>;

CardTexts texts_of(UnitSystem units, const Given& given) {
  CardTexts texts;
  texts.units = units;
  for (const auto& [entry, text] : given) texts.given[static_cast<std::size_t>(entry)] = text;
  return texts;
}

Outcome<CardResult, Refusal> card(UnitSystem units, const Given& given) {
  const auto request = card_request(texts_of(units, given));
  if (request.refused()) return request.refusal();
  return solve_card_request(*request);
}

TEST(CardUnits, EveryFactorIsExact) {
  const struct {
    CardQuantity quantity;
    double metric, working;
  } cases[] = {
      {CardQuantity::Range, 0.9144, 3.0},        {CardQuantity::Offset, 2.54, 1.0},
      {CardQuantity::BulletSize, 2.54, 1.0},     {CardQuantity::Twist, 20.32, 8.0},
      {CardQuantity::Velocity, 0.3048, 1.0},     {CardQuantity::Energy, 1.3558179483314004, 1.0},
      {CardQuantity::Weight, 0.06479891, 1.0},   {CardQuantity::Wind, 1.609344, 1.0},
      {CardQuantity::Altitude, 0.3048, 1.0},     {CardQuantity::Temperature, 100.0, 212.0},
      {CardQuantity::Pressure, 3.386389, 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(to_working(c.quantity, UnitSystem::Metric, c.metric), c.working, 1e-15 * c.working);
    EXPECT_NEAR(from_working(c.quantity, UnitSystem::Metric, c.working), c.metric, 1e-15 * c.metric);
  }
  // miXed: the weather metric, the rest U.S.
  EXPECT_EQ(card_unit(CardQuantity::Pressure, UnitSystem::Mixed).symbol, "kPa");
  EXPECT_EQ(card_unit(CardQuantity::Temperature, UnitSystem::Mixed).symbol, "°C");
  EXPECT_EQ(card_unit(CardQuantity::Altitude, UnitSystem::Mixed).symbol, "m");
  EXPECT_EQ(card_unit(CardQuantity::Wind, UnitSystem::Mixed).symbol, "mph");
  EXPECT_EQ(card_unit(CardQuantity::Range, UnitSystem::Mixed).symbol, "yd");
  EXPECT_EQ(card_unit(CardQuantity::Energy, UnitSystem::Us).symbol, "ft·lbf");
}

// The README's card in U.S. units, and the same entries converted exactly into metric.
const Given kUs = {{kCardBc, "0.305"},        {kCardWeight, "140"},      {kCardVelocity, "2710"},
                   {kCardLength, "1.37"},     {kCardDiameter, "0.264"},  {kCardTwist, "8"},
                   {kCardAltitude, "5000"},   {kCardWind, "10"},         {kCardWindFrom, "10"},
                   {kCardRanges, "0:100:1000"}, {kCardLatitude, "45"},   {kCardAzimuth, "90"},
                   {kCardSightHeight, "1.5"}, {kCardTemperature, "41"},  {kCardStationPressure, "24.9"}};
const Given kMetric = {{kCardBc, "0.305"},          {kCardWeight, "9.0718474"},  {kCardVelocity, "826.008"},
                       {kCardLength, "3.4798"},     {kCardDiameter, "0.67056"},  {kCardTwist, "20.32"},
                       {kCardAltitude, "1524"},     {kCardWind, "16.09344"},     {kCardWindFrom, "10"},
                       {kCardRanges, "0:91.44:914.4"}, {kCardLatitude, "45"},    {kCardAzimuth, "90"},
                       {kCardSightHeight, "3.81"},  {kCardZero, "91.44"},        {kCardTemperature, "5"},
                       {kCardStationPressure, "84.3210861"}};

TEST(Card, AMetricCardIsTheSameCardInMetres) {
  const auto us = card(UnitSystem::Us, kUs);
  const auto metric = card(UnitSystem::Metric, kMetric);
  ASSERT_FALSE(us.refused()) << us.refusal().message;
  ASSERT_FALSE(metric.refused()) << metric.refusal().message;
  ASSERT_EQ(us->rows.size(), 11u);
  ASSERT_EQ(metric->rows.size(), 11u);
  const double factor[kCardColumnCount] = {0.9144, 0.3048, 1, 1.3558179483314004, 1, 2.54, 1, 1, 1, 2.54, 1, 1, 1, 2.54, 2.54, 2.54};
  for (std::size_t r = 0; r < 11; ++r) {
    for (int c = 0; c < kCardColumnCount; ++c) {
      const double expected = us->rows[r].values[c] * factor[c];
      // Ranges a hair off a whole number of feet may cut a stretch into one step more: the two
      // cards differ by the integrator's error then, far below any figure shown.
      EXPECT_NEAR(metric->rows[r].values[c], expected, 1e-6 * (1 + std::fabs(expected))) << "row " << r << " column " << c;
    }
  }
  EXPECT_NEAR(metric->zero_elevation_moa, us->zero_elevation_moa, 1e-9);
  EXPECT_NEAR(*metric->stability, *us->stability, 1e-9);
  // The ranges stand as given, not through feet and back.
  EXPECT_EQ(metric->rows[10].values[kColRange], 914.4);
}

TEST(Card, TheDefaultsAreTheSameFiguresInEitherSystem) {
  const Given bullet = {{kCardBc, "0.3"}, {kCardWeight, "10"}, {kCardVelocity, "800"}};
  const auto metric = card(UnitSystem::Metric, bullet);
  ASSERT_FALSE(metric.refused()) << metric.refusal().message;
  ASSERT_EQ(metric->rows.size(), 10u);
  EXPECT_EQ(metric->rows.front().values[kColRange], 100.0);
  EXPECT_EQ(metric->rows.back().values[kColRange], 1000.0);
  // Zeroed at 100 m: the path there is 0.
  EXPECT_NEAR(metric->rows.front().values[kColPath], 0.0, 1e-4);
  // The ICAO standard at sea level stands for the air not given.
  for (const CardEntryShown& e : metric->entries) {
    if (e.key == card_entries()[kCardTemperature].key) {
      EXPECT_EQ(e.value, "15");
    } else if (e.key == card_entries()[kCardStationPressure].key) {
      EXPECT_EQ(e.value, "101.325");
    } else if (e.key == card_entries()[kCardTwist].key) {
      EXPECT_EQ(e.value, "");
    }
  }
}

TEST(Card, EveryLimitOfTheTableIsCheckedWithItsWords) {
  // Each number entry: a value just past its upper limit is refused with the limit's words.
  const CardEntryTable table = card_entries();
  for (int entry = 0; entry < kCardEntryCount; ++entry) {
    const CardEntryDef& def = table[static_cast<std::size_t>(entry)];
    if (def.kind != CardEntryKind::Number || !def.limit.high) continue;
    SCOPED_TRACE(std::string(def.option));
    for (const UnitSystem units : {UnitSystem::Us, UnitSystem::Metric}) {
      const double high = units == UnitSystem::Metric ? def.limit.high->metric : def.limit.high->us;
      const auto over = card_number(table, entry, units, value_text(high + 1));
      ASSERT_TRUE(over.refused());
      EXPECT_EQ(over.refusal().entry, entry);
      EXPECT_TRUE(over.refusal().message.starts_with("the " + std::string(def.label) + " must be ")) << over.refusal().message;
      EXPECT_FALSE(card_number(table, entry, units, value_text(high)).refused());
    }
  }
}

}  // namespace
}  // namespace travo::calculations

namespace travo::calculations {
namespace {

// The searched flights stop once the path is below the zone; one that flies farther than the
// flight that laid out the steps chooses its own there (once they were not flown at all).
TEST(Card, ThePointBlankRangeGrowsWithTheZone) {
  double last = 0.0;
  for (const std::string zone : {"10", "15", "20", "25", "30"}) {
    SCOPED_TRACE(zone);
    const auto result = card(UnitSystem::Metric, {{kCardBc, "0.3"}, {kCardWeight, "9"}, {kCardVelocity, "850"}, {kCardVital, zone}});
    ASSERT_FALSE(result.refused()) << result.refusal().message;
    const CardPointBlank& pb = *result->point_blank;
    EXPECT_GT(pb.max_range, last);
    EXPECT_LT(pb.max_range, 400.0);
    EXPECT_GT(pb.max_range, pb.zero);
    last = pb.max_range;
  }
}

}  // namespace
}  // namespace travo::calculations
