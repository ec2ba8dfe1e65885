// Chronograph series as the statistics take them: the unit of each unit system, converted
// velocities to the thousandth, the texts a window holds, and a series summed up for a list.
#include "calculations/stats/chronograph_strings.h"
#include "calculations/stats/functions.h"

#include <gtest/gtest.h>

namespace travo::calculations {
namespace {

using chronograph::Series;
using chronograph::VelocityUnit;

Series series_of(const std::vector<double>& velocities, VelocityUnit unit = VelocityUnit::FeetPerSecond) {
  Series series{.label = "7", .unit = unit};
  for (std::size_t i = 0; i < velocities.size(); ++i) series.shots.push_back({int(i + 1), velocities[i], false});
  return series;
}

TEST(ChronographStrings, TheUnitOfEachSystem) {
  EXPECT_EQ(velocity_unit_of(UnitSystem::Us), VelocityUnit::FeetPerSecond);
  EXPECT_EQ(velocity_unit_of(UnitSystem::Mixed), VelocityUnit::FeetPerSecond);
  EXPECT_EQ(velocity_unit_of(UnitSystem::Metric), VelocityUnit::MetresPerSecond);
}

// A converted velocity is rounded to the thousandth; one in its own unit keeps every digit.
TEST(ChronographStrings, ConvertedVelocitiesToTheThousandth) {
  const Series metres = series_of({847.3, 848.9, 1000.0}, VelocityUnit::MetresPerSecond);
  EXPECT_EQ(velocity_texts(series_in(metres, VelocityUnit::FeetPerSecond)),
            (std::vector<std::string>{"2779.856", "2785.105", "3280.84"}));
  EXPECT_EQ(velocity_texts(series_in(series_of({2780, 2808.2}), VelocityUnit::MetresPerSecond)),
            (std::vector<std::string>{"847.344", "855.939"}));
  EXPECT_EQ(velocity_texts(series_in(series_of({2801.123456789}), VelocityUnit::FeetPerSecond)),
            (std::vector<std::string>{"2801.123456789"}));
  const Series back = series_in(metres, VelocityUnit::FeetPerSecond);
  EXPECT_EQ(back.unit, VelocityUnit::FeetPerSecond);
  EXPECT_EQ(back.label, "7");
  // The values the statistics take are those of the texts, read as a window's text is read.
  EXPECT_EQ(velocity_values(back), sample_values(velocity_texts(back)));
}

TEST(ChronographStrings, WindowTextsFitNineCharacters) {
  const std::vector<std::pair<double, std::string>> cases = {
      {2780, "2780"},          {847.3, "847.3"},        {2779.856, "2779.856"},   {2801.123456789, "2801.1235"},
      {0.5, "0.5"},            {12345678.9, "12345679"}, {99999999.96, "100000000"}, {1234567890123.0, "123456789"},
      {2799.99999, "2800"},
  };
  for (const auto& [velocity, text] : cases) EXPECT_EQ(window_text(velocity), text) << velocity;
}

TEST(ChronographStrings, ALabelOrTheFileName) {
  Series series = series_of({2780});
  EXPECT_EQ(series_label(series), "7");
  series.label.clear();
  EXPECT_EQ(series_label(series), "");
  series.file = "card/SR0001/session.fit";
  EXPECT_EQ(series_label(series), "session.fit");
}

// From 3 shots the figures are the Functions screen's; below them there is no standard deviation.
TEST(ChronographStrings, ASeriesSummedUp) {
  struct Case {
    std::vector<double> velocities;
    std::string mean, sample_sd, es, low, high;
  };
  const std::vector<Case> cases = {
      {{2725, 2769, 2808}, "2767.333", "41.52509", "83", "2725", "2808"},
      {{2800, 2810, 2790}, "2800", "10", "20", "2790", "2810"},
      {{2772.31, 2778.871}, "2775.591", "", "6.561", "2772.31", "2778.871"},
      {{2771}, "2771", "", "0", "2771", "2771"},
      {{}, "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.velocities.size());
    const SeriesSummary s = summarise(series_of(c.velocities));
    EXPECT_EQ(s.label, "7");
    EXPECT_EQ(s.entries, c.velocities.size());
    EXPECT_EQ(s.mean, c.mean);
    EXPECT_EQ(s.sample_sd, c.sample_sd);
    EXPECT_EQ(s.es, c.es);
    EXPECT_EQ(s.low, c.low);
    EXPECT_EQ(s.high, c.high);
  }
}

}  // namespace
}  // namespace travo::calculations
