// Each device's file read from its bytes alone: the format it is recognised as, and every series
// with its label, unit, shots, suspect readings and shots left out.
#include <gtest/gtest.h>

#include "chronograph/chronograph.h"
#include "chronograph_fixtures.h"
#include "fit_writer.h"

namespace travo {
namespace {

using chronograph::Format;
using chronograph::ReadOptions;
using chronograph::VelocityUnit;

struct DeviceCase {
  std::string name;
  std::string bytes;
  ReadOptions options;
  Format format;
  std::vector<std::string> series;  // as test::describe sets them out
};

const ReadOptions kMetric{.preferred_unit = VelocityUnit::MetresPerSecond};
const ReadOptions kWithSighters{.include_sighters = true};

ReadOptions column_named(const std::string& name) {
  ReadOptions options;
  options.column.name = name;
  return options;
}

TEST(ChronographDeviceFiles, EachFormatIsRecognisedAndReadWhole) {
  const DeviceCase cases[] = {
      {"radar card", test::kRadarCard, {}, Format::Radar,
       {"0089 [ft/s] 1:2780 2:2784 3:4399! 5:2011! 6:2776 (4 no reading)"}},
      {"radar app", test::kRadarApp, {}, Format::Radar, {"0012 [m/s] 1:847.3 2:848.9 3:846.2"}},
      {"barrel log", test::kBarrelLog, {}, Format::BarrelSensor,
       {"1 [ft/s] 1:2725 2:2769 3:2808", "2 [ft/s] 1:2771", "1 [ft/s] 1:2770 2:4468! 3:2775 4:2768", "2 [m/s] 1:845 2:847"}},
      {"barrel app", test::kBarrelApp, {}, Format::BarrelSensor,
       {"2024-05-01 10:02 [ft/s] 1:2790 2:2795 3:2801", "2024-05-01 10:30 [m/s] 1:851 2:853"}},
      {"doppler german", test::kDopplerGerman, {}, Format::DopplerCsv, {"105 hybrid, 31.0gt [m/s] 1:848.2 2:846.9 3:845.5"}},
      {"doppler english", test::kDopplerEnglish, {}, Format::DopplerCsv,
       {"105 hybrid 31.0gt [ft/s] 1:2808.2 2:2790.1 4:2784.6 (3 no reading)"}},
      {"doppler thousands", test::kDopplerThousands, {}, Format::DopplerCsv,
       {"22 LR subsonic test, 40gr, 1 of 3 [ft/s] 1:1369.8 2:1371.2 3:1370.9"}},
      // A German export: a point between thousands, a decimal comma; "1,369" a decimal comma.
      {"doppler german thousands",
       test::kDopplerGerman.substr(0, test::kDopplerGerman.find("1,")) + "1,\"1.020,5\",,,,1:41:26 PM,,,\n2,\"1.021,0\",,,,,,,\n3,\"1,369\",,,,,,,\n-,,,\n",
       {}, Format::DopplerCsv, {"105 hybrid, 31.0gt [m/s] 1:1020.5 2:1021 3:1.369!"}},
      // Without the title line before its header: no label (a fuzzer's find).
      {"doppler without a title", test::kDopplerEnglish.substr(test::kDopplerEnglish.find("#,")), {}, Format::DopplerCsv,
       {" [ft/s] 1:2808.2 2:2790.1 4:2784.6 (3 no reading)"}},
      {"target", test::kTargetArchive, {}, Format::Target,
       {"Jan 19 2019, Shooter, 6.5 rifle, 600y [ft/s] 1:2750 2:2753 3:1941! (1 sighter) (2 sighter)",
        "Jan 19 2019, Shooter, 6.5 rifle, 800y [ft/s] 1:2756 2:2749"}},
      {"target in m/s", test::kTargetArchive, kMetric, Format::Target,
       {"Jan 19 2019, Shooter, 6.5 rifle, 600y [m/s] 1:838.2 2:839 3:591.7! (1 sighter) (2 sighter)",
        "Jan 19 2019, Shooter, 6.5 rifle, 800y [m/s] 1:840.1 2:837.9"}},
      {"target with sighters", test::kTargetArchive, kWithSighters, Format::Target,
       {"Jan 19 2019, Shooter, 6.5 rifle, 600y [ft/s] 1:2508 2:2510 3:2750 4:2753 5:1941!",
        "Jan 19 2019, Shooter, 6.5 rifle, 800y [ft/s] 1:2756 2:2749"}},
      {"optical", test::kOpticalList, {}, Format::Optical,
       {"String 1 [ft/s] 1:2795.5 2:2788 3:2790.4", "String 2 [ft/s] 1:2799 2:2805.1"}},
      {"plain list", "2801\n2795\n\n2810.5\n", {}, Format::Plain, {" [ft/s] 1:2801 2:2795 3:2810.5"}},
      // A zero is no reading in a plain list too; a first line that is a word is its header.
      {"plain list with a zero", "2801\n0\n", {}, Format::Plain, {" [ft/s] 1:2801 (2 no reading)"}},
      {"plain list with a header word", "velocity\n2801\n2795\n", {}, Format::Plain, {" [ft/s] 1:2801 2:2795"}},
      {"plain list with a metric header", "Velocity (m/s)\n850\n851\n", {}, Format::Plain, {" [m/s] 1:850 2:851"}},
      {"plain list, metric caller", "850\n851\n", kMetric, Format::Plain, {" [m/s] 1:850 2:851"}},
      {"plain CSV with a named column", "shot,velocity (m/s),temp\n1,850.5,21\n2,\"851\",21\n", {}, Format::Plain,
       {" [m/s] 1:850.5 2:851"}},
      {"plain CSV, column by number", "1,2801\n2,2795\n", {.column = {.number = 2}}, Format::Plain, {" [ft/s] 1:2801 2:2795"}},
      // A European spreadsheet's CSV: ';' between cells, decimal commas, its separator named first.
      {"plain CSV with ';' and decimal commas", "Schuss;Geschwindigkeit (m/s)\r\n1;847,3\r\n2;\"848,9\"\r\n", {}, Format::Plain,
       {" [m/s] 1:847.3 2:848.9"}},
      {"plain CSV naming its separator", "sep=;\r\nshot;v0\r\n1;2801,5\r\n2;2795\r\n", {}, Format::Plain,
       {" [ft/s] 1:2801.5 2:2795"}},
      {"plain CSV, column by name", "A,B\n2801,9\n2795,9\n", column_named("a"), Format::Plain, {" [ft/s] 1:2801 2:2795"}},
      {"a device's file read as plain when asked", "Shot List,Index,Velocity\n2801\n", {.device = Format::Plain, .column = {.number = 1}},
       Format::Plain, {" [ft/s] 1:2801"}},
  };
  for (const DeviceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = chronograph::read_chronograph(c.bytes, c.options);
    ASSERT_TRUE(result.ok()) << result.error().reason;
    EXPECT_EQ(result.reading().format, c.format);
    EXPECT_EQ(test::describe(result.reading()), c.series);
    for (const auto& series : result.reading().series) EXPECT_EQ(series.format, c.format);
    // The format found is the one a caller may force.
    ReadOptions forced = c.options;
    forced.device = c.format;
    const auto again = chronograph::read_chronograph(c.bytes, forced);
    ASSERT_TRUE(again.ok()) << again.error().reason;
    EXPECT_EQ(test::describe(again.reading()), c.series);
  }
}

// A velocity no chronograph writes (20 000 ft/s or 6096 m/s and more, digits past what a double
// holds) is left out with its reason in every format, as a shot not read is.
TEST(ChronographDeviceFiles, VelocitiesNoChronographWritesAreLeftOut) {
  const std::string huge = "1" + std::string(40, '0');
  const std::string past_double = "9" + std::string(400, '9');
  const auto changed = [](std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  test::FitWriter fit;
  fit.define(0, test::FitWriter::kShot, test::kShotFields);
  fit.data(0, {test::kTime, 847300, 1});
  fit.data(0, {test::kTime + 30, 0xFFFFFFFE, 2});  // 4294967.294 m/s
  const std::vector<std::pair<std::string, std::string>> cases = {
      {changed(test::kRadarCard, "0002;2784", "0002;25000"),
       "0089 [ft/s] 1:2780 3:4399! 5:2011! 6:2776 (2 beyond 20000 ft/s) (4 no reading)"},
      {changed(test::kBarrelApp, "2, 2795", "2, " + huge), "2024-05-01 10:02 [ft/s] 1:2790 3:2801 (2 beyond 20000 ft/s)"},
      {changed(test::kDopplerGerman, "\"846,9\",\"0,0\"", "\"6096,0\",\"0,0\""),
       "105 hybrid, 31.0gt [m/s] 1:848.2 3:845.5 (2 beyond 6096 m/s)"},
      {changed(test::kTargetArchive, "839.0,2753", "839.0," + past_double),
       "Jan 19 2019, Shooter, 6.5 rifle, 600y [ft/s] 1:2750! 3:1941! (1 sighter) (2 sighter) (2 beyond 20000 ft/s)"},
      {changed(test::kOpticalList, "2788.0", "20000"), "String 1 [ft/s] 1:2795.5 3:2790.4 (2 beyond 20000 ft/s)"},
      {fit.file(), " [m/s] 1:847.3 (2 beyond 6096 m/s)"},
      {"2801\n" + huge + "\n0\n2795\n", " [ft/s] 1:2801 4:2795 (2 beyond 20000 ft/s) (3 no reading)"},
  };
  for (const auto& [bytes, expected] : cases) {
    SCOPED_TRACE(expected);
    const auto result = chronograph::read_chronograph(bytes);
    ASSERT_TRUE(result.ok()) << result.error().reason;
    EXPECT_EQ(test::describe(result.reading()).front(), expected);
  }
}

// A NUL byte that pads a line is dropped; one inside a line makes the line unreadable, never
// read as the digits around it.
TEST(ChronographDeviceFiles, ANulInsideALineIsNoPadding) {
  const std::string nul(1, '\0');
  const auto changed = [](std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::vector<std::pair<std::string, std::string>> refused = {
      {changed(test::kRadarCard, "0002;2784", "0002;27" + nul + "84"), "line 15: a NUL byte inside the line"},
      {changed(test::kRadarCard, "0002;2784;2775", "0002;2784;27" + nul + "75"), "line 15: a NUL byte inside the line"},
      {changed(test::kBarrelLog, " 1, 2, 2769", nul + " 1, 2, 2769"), "line 8: a NUL byte inside the line"},
      {changed(test::kDopplerEnglish, "2790.1", "279" + nul + "0.1"), "line 4: a NUL byte inside the line"},
      {changed(test::kTargetArchive, "838.2,2750", "838.2,27" + nul + "50"), "line 9: a NUL byte inside the line"},
      {changed(test::kOpticalList, "2788.0", "27" + nul + "88.0"), "line 5: a NUL byte inside the line"},
  };
  for (const auto& [bytes, reason] : refused) {
    SCOPED_TRACE(reason);
    const auto result = chronograph::read_chronograph(bytes);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().reason, reason);
  }
  // Padding after the last field, and NULs ending the file, are not the line's.
  const auto padded = chronograph::read_chronograph("2801" + nul + nul + "  \r\n2795\r\n" + std::string(8, '\0'));
  ASSERT_TRUE(padded.ok()) << padded.error().reason;
  EXPECT_EQ(test::describe(padded.reading()), std::vector<std::string>{" [ft/s] 1:2801 2:2795"});
}

// A spreadsheet's "Unicode text": UTF-16 with its byte-order mark, in either byte order.
TEST(ChronographDeviceFiles, Utf16WithAByteOrderMarkIsDecoded) {
  const auto utf16 = [](const std::string& ascii, bool little) {
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : ascii) {
      bytes += little ? c : '\0';
      bytes += little ? '\0' : c;
    }
    return bytes;
  };
  const std::string list = "Velocity (m/s)\r\n850.5\r\n851\r\n";
  for (const bool little : {true, false}) {
    SCOPED_TRACE(little ? "little-endian" : "big-endian");
    const auto plain = chronograph::read_chronograph(utf16(list, little));
    ASSERT_TRUE(plain.ok()) << plain.error().reason;
    EXPECT_EQ(test::describe(plain.reading()), std::vector<std::string>{" [m/s] 1:850.5 2:851"});
    const auto radar = chronograph::read_chronograph(utf16(test::kRadarApp, little));
    ASSERT_TRUE(radar.ok()) << radar.error().reason;
    EXPECT_EQ(radar.reading().format, Format::Radar);
    EXPECT_EQ(test::describe(radar.reading()), std::vector<std::string>{"0012 [m/s] 1:847.3 2:848.9 3:846.2"});
  }
  // A character past the basic plane (a surrogate pair) and an unpaired surrogate in a label.
  std::string label = "\xFF\xFE";
  for (const char c : std::string("Series No;")) label += std::string{c, '\0'};
  label += std::string("\x3D\xD8\xAF\xDE" "\x00\xD8" "\x41\x00", 8);  // U+1F6AF, a lone high surrogate, A
  for (const char c : std::string(";;\r\nUnits velocity;fps;;\r\nShot ID;V0\r\n1;2801\r\n")) label += std::string{c, '\0'};
  const auto result = chronograph::read_chronograph(label);
  ASSERT_TRUE(result.ok()) << result.error().reason;
  EXPECT_EQ(result.reading().series.front().label, "\xF0\x9F\x9A\xAF\xEF\xBF\xBD" "A");
}

// A reading is suspect when it lies more than 10% from the median of its own string.
TEST(ChronographDeviceFiles, SuspectReadingsLieMoreThanTenPercentFromTheMedian) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"100\n110\n90\n", " [ft/s] 1:100 2:110 3:90"},               // exactly 10% is not yet suspect
      {"100\n110.5\n89.5\n", " [ft/s] 1:100 2:110.5! 3:89.5!"},
      {"1000\n1100\n900\n1101\n", " [ft/s] 1:1000 2:1100 3:900! 4:1101"},  // the median of an even count: 1050
      {"2780\n", " [ft/s] 1:2780"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    const auto result = chronograph::read_chronograph(text);
    ASSERT_TRUE(result.ok()) << result.error().reason;
    EXPECT_EQ(test::describe(result.reading()), std::vector<std::string>{expected});
  }
}

TEST(ChronographDeviceFiles, FormatNamesRoundTrip) {
  const std::vector<std::string> names = {"radar", "barrel-sensor", "doppler-csv", "doppler-fit", "target", "optical", "plain"};
  std::vector<std::string> given;
  for (const Format format : chronograph::all_formats()) {
    given.emplace_back(chronograph::format_name(format));
    EXPECT_EQ(chronograph::format_from_name(chronograph::format_name(format)), format);
  }
  EXPECT_EQ(given, names);
  EXPECT_EQ(chronograph::format_from_name("Radar"), std::nullopt);
  EXPECT_EQ(chronograph::format_from_name(""), std::nullopt);
}

TEST(ChronographDeviceFiles, VelocitiesConvertWithTheExactFoot) {
  using chronograph::convert_velocity;
  EXPECT_DOUBLE_EQ(convert_velocity(1000.0, VelocityUnit::FeetPerSecond, VelocityUnit::MetresPerSecond), 304.8);
  EXPECT_DOUBLE_EQ(convert_velocity(304.8, VelocityUnit::MetresPerSecond, VelocityUnit::FeetPerSecond), 1000.0);
  EXPECT_EQ(convert_velocity(2780.0, VelocityUnit::FeetPerSecond, VelocityUnit::FeetPerSecond), 2780.0);
  const auto result = chronograph::read_chronograph(test::kRadarCard);
  ASSERT_TRUE(result.ok());
  const auto metric = chronograph::in_unit(result.reading().series[0], VelocityUnit::MetresPerSecond);
  EXPECT_EQ(metric.unit, VelocityUnit::MetresPerSecond);
  ASSERT_EQ(metric.shots.size(), 5u);
  EXPECT_DOUBLE_EQ(metric.shots[0].velocity, 2780 * 0.3048);
  EXPECT_TRUE(metric.shots[2].suspect);
  EXPECT_EQ(metric.left_out.size(), 1u);
}

}  // namespace
}  // namespace travo
