// Each device's own summary of a series (its count, mean and standard deviation) is read as a
// check beside the shots, never as a shot, and compared with what was read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "chronograph/chronograph.h"
#include "chronograph_fixtures.h"
#include "fit_writer.h"

namespace travo {
namespace {

using chronograph::ReadOptions;
using chronograph::SummaryCheck;

std::string changed(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) ADD_FAILURE() << "no '" << from << "' in the fixture";
  else text.replace(at, from.size(), to);
  return text;
}

std::string figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// "count D (read R), mean D (read R), sd D (read R): agrees", each part only where the device
// writes the figure.
std::string describe(const SummaryCheck& c) {
  std::string text;
  const auto part = [&text](const std::string& piece, bool agrees) {
    text += (text.empty() ? "" : ", ") + piece + (agrees ? "" : " !");
  };
  if (c.device.count) part("count " + std::to_string(*c.device.count) + " (read " + std::to_string(c.shots) + ")", c.count_agrees);
  if (c.device.mean) part("mean " + figure(*c.device.mean) + " (read " + figure(c.mean) + ")", c.mean_agrees);
  if (c.device.sd) part("sd " + figure(*c.device.sd) + " (read " + (c.sd ? figure(*c.sd) : "none") + ")", c.sd_agrees);
  return text + (c.agrees() ? ": agrees" : ": disagrees");
}

std::vector<std::string> summaries(const std::string& bytes, const ReadOptions& options = {}) {
  const auto result = chronograph::read_chronograph(bytes, options);
  if (!result.ok()) return {"refused: " + result.error().reason};
  std::vector<std::string> lines;
  for (const auto& series : result.reading().series) lines.push_back(series.summary ? describe(*series.summary) : "none");
  return lines;
}

std::string fit_with_summary(std::uint32_t average, std::uint16_t count, std::uint32_t deviation) {
  test::FitWriter w;
  w.define(0, test::FitWriter::kShot, test::kShotFields);
  w.data(0, {test::kTime, 847300, 1});
  w.data(0, {test::kTime + 30, 848900, 2});
  w.data(0, {test::kTime + 60, 846200, 3});
  w.define(1, test::FitWriter::kSession, {{0, 4, 0x86}, {1, 4, 0x86}, {2, 4, 0x86}, {3, 2, 0x84}, {6, 4, 0x86}});
  w.data(1, {846200, 848900, average, count, deviation});
  return w.file();
}

TEST(ChronographDeviceSummary, EachDevicesSummaryIsACheckNotAShot) {
  const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> cases = {
      // The count names the shot the radar did not read; the average and SD are of the 5 read.
      {"radar card", test::kRadarCard, {"count 6 (read 5), mean 2950.00 (read 2950.00), sd 875.80 (read 875.79): agrees"}},
      // The same block after the shot table: a summary all the same.
      {"radar, summary last",
       changed(test::kRadarCard, "Stats - Std. Dev;875.8;fps;\r\n", "") + "Stats - Std. Dev;875.8;fps;\r\n",
       {"count 6 (read 5), mean 2950.00 (read 2950.00), sd 875.80 (read 875.79): agrees"}},
      {"radar app", test::kRadarApp, {"none"}},
      // Whole numbers of finer readings, "nan" for one shot.
      {"barrel log", test::kBarrelLog,
       {"count 3 (read 3), mean 2767.00 (read 2767.33), sd 41.50 (read 41.53): agrees", "count 1 (read 1), mean 2771.00 (read 2771.00): agrees",
        "count 4 (read 4), mean 3195.00 (read 3195.25), sd 848.70 (read 848.51): agrees",
        "count 2 (read 2), mean 846.00 (read 846.00), sd 1.40 (read 1.41): agrees"}},
      // Rounding to whole numbers moved this string's SD by 0.29: the device's 1.7 stands.
      {"barrel log, rounded rows", changed(test::kBarrelLog, "S-D,1.4", "S-D,1.7"),
       {"count 3 (read 3), mean 2767.00 (read 2767.33), sd 41.50 (read 41.53): agrees", "count 1 (read 1), mean 2771.00 (read 2771.00): agrees",
        "count 4 (read 4), mean 3195.00 (read 3195.25), sd 848.70 (read 848.51): agrees",
        "count 2 (read 2), mean 846.00 (read 846.00), sd 1.70 (read 1.41): agrees"}},
      {"barrel app", test::kBarrelApp, {"count 3 (read 3): agrees", "count 2 (read 2): agrees"}},
      // The population's SD, labels in the phone's language.
      {"doppler german", test::kDopplerGerman, {"mean 846.90 (read 846.87), sd 1.10 (read 1.10): agrees"}},
      {"doppler english", test::kDopplerEnglish, {"mean 2794.30 (read 2794.30), sd 10.20 (read 10.08): agrees"}},
      {"doppler thousands", test::kDopplerThousands, {"mean 1370.60 (read 1370.63), sd 0.60 (read 0.60): agrees"}},
      // The avg: and SD: rows after each string, of the shots for record.
      {"target", test::kTargetArchive,
       {"mean 2481.00 (read 2481.33), sd 468.00 (read 467.94): agrees", "mean 2753.00 (read 2752.50), sd 5.00 (read 4.95): agrees"}},
      {"FIT", test::session(false).file(), {"count 4 (read 4), mean 958.21 (read 958.21): agrees"}},
      {"FIT with its SD", fit_with_summary(847467, 3, 1358), {"count 3 (read 3), mean 847.47 (read 847.47), sd 1.36 (read 1.36): agrees"}},
      {"optical", test::kOpticalList, {"none", "none"}},
  };
  for (const auto& [name, bytes, expected] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(summaries(bytes), expected);
  }
  // In m/s the target's own m/s column is summed up; with its sighters counted it is no check.
  EXPECT_EQ(summaries(test::kTargetArchive, {.preferred_unit = chronograph::VelocityUnit::MetresPerSecond}),
            (std::vector<std::string>{"mean 756.30 (read 756.30), sd 142.50 (read 142.55): agrees",
                                      "mean 839.00 (read 839.00), sd 1.60 (read 1.56): agrees"}));
  EXPECT_EQ(summaries(test::kTargetArchive, {.include_sighters = true}), (std::vector<std::string>{"none", "none"}));
}

// A summary that does not match the rows says the reader, or the file, is wrong: a warning, the
// shots read all the same.
TEST(ChronographDeviceSummary, ADisagreementIsSaidAndTheShotsKept) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"radar count", changed(test::kRadarCard, "Total number of shots;0006", "Total number of shots;0009"),
       "count 9 (read 5) !, mean 2950.00 (read 2950.00), sd 875.80 (read 875.79): disagrees"},
      {"radar mean", changed(test::kRadarCard, "Stats - Average;2950.0", "Stats - Average;2951.0"),
       "count 6 (read 5), mean 2951.00 (read 2950.00) !, sd 875.80 (read 875.79): disagrees"},
      {"radar SD past 2%", changed(test::kRadarCard, "Std. Dev;875.8", "Std. Dev;895.0"),
       "count 6 (read 5), mean 2950.00 (read 2950.00), sd 895.00 (read 875.79) !: disagrees"},
      // Two whole-number rows 2 apart stand for readings 1 to 3 apart: an SD of 0.71 to 2.12, and 0.2 more.
      {"barrel SD past what rounding allows", changed(test::kBarrelLog, "S-D,1.4", "S-D,2.4"),
       "count 2 (read 2), mean 846.00 (read 846.00), sd 2.40 (read 1.41) !: disagrees"},
      // 0.2 of the unit for a tight string of one-decimal rows: 0.9 against 0.60 is off.
      {"doppler SD past 0.2", changed(test::kDopplerThousands, "STD DEV,0.6", "STD DEV,0.9"),
       "mean 1370.60 (read 1370.63), sd 0.90 (read 0.60) !: disagrees"},
      {"barrel count", changed(test::kBarrelLog, "Shots:,3", "Shots:,4"),
       "count 4 (read 3) !, mean 2767.00 (read 2767.33), sd 41.50 (read 41.53): disagrees"},
      // The Doppler's SD is the population's: its sample SD would be 12.35.
      {"doppler sample SD", changed(test::kDopplerEnglish, "STD DEV,10.2", "STD DEV,12.3"),
       "mean 2794.30 (read 2794.30), sd 12.30 (read 10.08) !: disagrees"},
      {"FIT count", fit_with_summary(847467, 5, 1358), "count 5 (read 3) !, mean 847.47 (read 847.47), sd 1.36 (read 1.36): disagrees"},
  };
  for (const auto& [name, bytes, expected] : cases) {
    SCOPED_TRACE(name);
    const auto result = chronograph::read_chronograph(bytes);
    ASSERT_TRUE(result.ok()) << result.error().reason;
    const auto& series = result.reading().series;
    const auto with_summary = std::find_if(series.begin(), series.end(), [](const auto& s) { return s.summary && !s.summary->agrees(); });
    ASSERT_NE(with_summary, series.end());
    EXPECT_EQ(describe(*with_summary->summary), expected);
    EXPECT_FALSE(with_summary->shots.empty());
  }
}

// The summary follows the series into another unit; its verdict stays.
TEST(ChronographDeviceSummary, TheSummaryConvertsWithItsSeries) {
  const auto result = chronograph::read_chronograph(test::kRadarCard);
  ASSERT_TRUE(result.ok());
  const auto metric = chronograph::in_unit(result.reading().series[0], chronograph::VelocityUnit::MetresPerSecond);
  ASSERT_TRUE(metric.summary.has_value());
  EXPECT_EQ(describe(*metric.summary), "count 6 (read 5), mean 899.16 (read 899.16), sd 266.94 (read 266.94): agrees");
  EXPECT_DOUBLE_EQ(metric.summary->device.mean_step, 0.1 * 0.3048);
}

}  // namespace
}  // namespace travo
