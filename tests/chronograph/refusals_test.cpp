// What the reader refuses, and why: nothing to read, junk, files of a device that cannot be read
// whole, lines of a plain list that are not numbers.
#include <gtest/gtest.h>

#include "chronograph/chronograph.h"
#include "chronograph_fixtures.h"

namespace travo {
namespace {

using chronograph::Format;
using chronograph::ReadOptions;

// The text with its first occurrence of from replaced.
std::string changed(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) ADD_FAILURE() << "no '" << from << "' in the fixture";
  else text.replace(at, from.size(), to);
  return text;
}

struct Refusal {
  std::string name;
  std::string bytes;
  ReadOptions options;
  std::string reason;
  std::optional<Format> format;  // what the content was recognised as
};

TEST(ChronographRefusals, EachRefusalSaysWhyInOneLine) {
  const std::string radar_header = test::kRadarCard.substr(0, test::kRadarCard.find("0001;"));
  const Refusal cases[] = {
      {"empty", "", {}, "the file is empty", std::nullopt},
      {"blank lines only", "\r\n  \n\n", {}, "the file holds no shots", Format::Plain},
      {"binary junk", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10) + "\x03\x00\x3E", {}, "binary data, not a chronograph file", std::nullopt},
      {"a FIT file forced as CSV", std::string("\x0E\x20\x93\x08\x00\x00\x00\x00.FIT\x00\x00", 14), {.device = Format::DopplerCsv},
       "not a file of the doppler-csv format", std::nullopt},
      {"another device forced", test::kBarrelLog, {.device = Format::Radar}, "not a file of the radar format", std::nullopt},
      {"radar header without shots", radar_header, {}, "the file holds no shots", Format::Radar},
      {"radar that read nothing", radar_header + "0001;0;0\r\n0002;0;0\r\n", {}, "the file holds no shots", Format::Radar},
      {"radar without its unit", changed(test::kRadarCard, "Units velocity", "Units speed"), {},
       "the report names no velocity unit", Format::Radar},
      {"radar in furlongs", changed(test::kRadarCard, "Units velocity;fps", "Units velocity;fur/ftn"), {},
       "line 5: unknown velocity unit 'fur/ftn'", Format::Radar},
      {"radar V0 garbled", changed(test::kRadarCard, "0002;2784", "0002;27#4"), {}, "line 15: V0 '27#4' is not a number", Format::Radar},
      {"radar row with a broken number", changed(test::kRadarCard, "0005;", "0O05;"), {}, "line 18: '0O05' is not a shot number",
       Format::Radar},
      {"radar without V0", changed(test::kRadarCard, ";V0;", ";Vx;"), {}, "line 13: the shot table has no V0 column", Format::Radar},
      {"barrel sensor speed garbled", changed(test::kBarrelLog, " 2769,", " 27.6.9,"), {}, "line 8: speed '27.6.9' is not a number",
       Format::BarrelSensor},
      {"barrel sensor unknown unit", changed(test::kBarrelLog, "2769, ft/s", "2769, km/h"), {}, "line 8: unknown velocity unit 'km/h'",
       Format::BarrelSensor},
      {"barrel sensor mixed units", changed(test::kBarrelLog, "2769, ft/s", "2769, m/s"), {}, "line 8: the unit changes inside a series",
       Format::BarrelSensor},
      {"barrel sensor row of two cells", changed(test::kBarrelLog, " 1, 2, 2769, ft/s", " 1, 2769"), {},
       "line 8: a shot row holds shot, speed and unit", Format::BarrelSensor},
      {"doppler file cut short", test::kDopplerGerman.substr(0, test::kDopplerGerman.find("-,,,")), {},
       "the shots do not end with the '-' row: the file is cut short", Format::DopplerCsv},
      {"doppler speed garbled", changed(test::kDopplerGerman, "\"846,9\"", "\"846,9,1\""), {}, "line 4: speed '846,9,1' is not a number",
       Format::DopplerCsv},
      {"doppler row neither shot nor end", changed(test::kDopplerEnglish, "4, 2784.6", "x, 2784.6"), {},
       "line 7: 'x' is neither a shot number nor the '-' row after the shots", Format::DopplerCsv},
      {"target without velocities", changed(changed(test::kTargetArchive, "v (m/s),v (fps)", "a,b"), "v (m/s),v (fps)", "a,b"), {},
       "no string has a velocity column", Format::Target},
      {"target only sighters", test::kTargetArchive.substr(0, test::kTargetArchive.find(",10:19:13")), {}, "the file holds no shots",
       Format::Target},
      {"optical velocity garbled", changed(test::kOpticalList, "2788.0", "2788..0"), {}, "line 5: velocity '2788..0' is not a number",
       Format::Optical},
      {"a text with the FIT mark where a FIT file has it", "Session1.FIT\n2801\n", {}, "line 1: 'Session1.FIT' is not a number",
       Format::Plain},
      {"plain CSV without a header", "1,2801\n2,2795\n", {}, "a CSV file needs a header naming the velocity column, or --column N",
       Format::Plain},
      {"plain list with a decimal comma", "2801\n2795,5\n", {}, "a CSV file needs a header naming the velocity column, or --column N",
       Format::Plain},
      {"plain CSV with two velocity columns", "speed,velocity\n1,2\n", {}, "the header names more than one velocity column; give --column",
       Format::Plain},
      {"plain CSV without the named column", "a,b\n1,2\n", {.column = {.number = 0}}, "column numbers begin at 1", Format::Plain},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = chronograph::read_chronograph(c.bytes, c.options);
    ASSERT_FALSE(result.ok()) << test::describe(result.reading()).size() << " series";
    EXPECT_EQ(result.error().reason.find(c.reason), 0u) << result.error().reason;
    EXPECT_EQ(result.error().reason.find('\n'), std::string::npos);
    EXPECT_EQ(result.error().format, c.format);
  }
}

// No device or spreadsheet writes a line of more than 65536 cells: in every format such a line is
// refused at its number, before its cells cost more than the line itself. One of 65536 reads.
TEST(ChronographRefusals, ALineOfMoreCellsThanAnyDeviceWritesIsRefused) {
  const std::string commas(65536, ',');
  const std::string semicolons(65536, ';');
  const std::pair<std::string, std::string> cases[] = {
      {changed(test::kRadarCard, "0002;2784", "0002;2784" + semicolons), "line 15: "},
      {changed(test::kBarrelLog, " 1, 2, 2769, ft/s", " 1, 2, 2769, ft/s" + commas), "line 8: "},
      {changed(test::kDopplerEnglish, "4, 2784.6", "4, 2784.6" + commas), "line 7: "},
      {changed(test::kTargetArchive, ",10:19:13 am,1,", ",10:19:13 am,1," + commas), "line 9: "},
      {changed(test::kOpticalList, "2788.0", "2788.0" + commas), "line 5: "},
      {"velocity\n2801\n2795" + commas + "\n2810\n", "line 3: "},
      {commas + "\n", "line 1: "},
  };
  for (const auto& [bytes, line] : cases) {
    SCOPED_TRACE(line + bytes.substr(0, 60));
    const auto result = chronograph::read_chronograph(bytes);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().reason, line + "more than 65536 cells in the line");
  }
  const std::string widest = "velocity" + commas.substr(1) + "\n2801" + commas.substr(1) + "\n2795\n2810\n";
  const auto read = chronograph::read_chronograph(widest);
  ASSERT_TRUE(read.ok()) << read.error().reason;
  EXPECT_EQ(read.reading().series.front().shots.size(), 3u);
}

// A plain list keeps its old checks: every line that is not a number is named, nothing is read.
TEST(ChronographRefusals, EveryBadLineOfAPlainListIsNamed) {
  struct Bad {
    std::string text;
    std::string reason;
    std::vector<std::string> lines;
  };
  const Bad cases[] = {
      {"2801\n2795\n28l0\n2788\n", "line 3: '28l0' is not a number", {"3: '28l0' is not a number"}},
      {"2801\n-2795\n2810\n\n1e3\n2788\n", "line 2: '-2795' is not a number (and 1 more line that is not a number)",
       {"2: '-2795' is not a number", "5: '1e3' is not a number"}},
      // A first word is a header: the words after it are not numbers.
      {"a\nb\nc\n", "line 2: 'b' is not a number (and 1 more line that is not a number)",
       {"2: 'b' is not a number", "3: 'c' is not a number"}},
      {"28l0\n2801\n", "line 1: '28l0' is not a number", {"1: '28l0' is not a number"}},
      {std::string("2801\n28") + '\0' + "01\n2795\n", "line 2: a NUL byte inside the line", {"2: a NUL byte inside the line"}},
      {"shot,velocity\n1,2801\n2,\n3,2795\n", "line 3: '' is not a number", {"3: '' is not a number"}},
      {"2801,x\r\n2795\r\n", "line 1: 'x' is not a number (and 1 more line that is not a number)",
       {"1: 'x' is not a number", "2: '' is not a number"}},
  };
  // A long line is cut in the message, never inside a character; control bytes make it binary data.
  std::string accents;
  for (int i = 0; i < 30; ++i) accents += "\xC3\xA9";
  std::string accents_cut;
  for (int i = 0; i < 19; ++i) accents_cut += "\xC3\xA9";
  const Bad long_lines[] = {
      {"2801\na" + accents + "\n", "line 2: 'a" + accents_cut + "...' is not a number", {"2: 'a" + accents_cut + "...' is not a number"}},
      {"2801\n28\x1B[0m\n", "binary data, not a chronograph file", {}},
  };
  std::vector<Bad> all(std::begin(cases), std::end(cases));
  all.insert(all.end(), std::begin(long_lines), std::end(long_lines));
  for (const Bad& bad : all) {
    SCOPED_TRACE(bad.text);
    ReadOptions options;
    if (bad.text.starts_with("2801,x")) options.column.number = 2;
    const auto result = chronograph::read_chronograph(bad.text, options);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().reason, bad.reason);
    EXPECT_EQ(result.error().lines, bad.lines);
  }
}

// A text of a million lines that are not numbers is no list: its refusal counts them all and
// lists the first hundred, whatever their number.
TEST(ChronographRefusals, ManyBadLinesAreCountedAndTheFirstHundredListed) {
  std::string text = "velocity\n";
  for (int i = 0; i < 1'000'000; ++i) text += "x1\n";
  const auto result = chronograph::read_chronograph(text);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().reason, "line 2: 'x1' is not a number (and 999999 more lines that are not numbers)");
  EXPECT_EQ(result.error().line, 2);
  ASSERT_EQ(result.error().lines.size(), 100u);
  EXPECT_EQ(result.error().lines.front(), "2: 'x1' is not a number");
  EXPECT_EQ(result.error().lines.back(), "101: 'x1' is not a number");
}

// No chronograph writes 100 000 series to one file: one more is refused at the line that opens
// it, in the barrel sensor's log as in the optical shot list. Series that come to nothing (no
// shot at all) cost nothing meanwhile, however many the file opens.
TEST(ChronographRefusals, MoreSeriesThanAnyDeviceWritesAreRefused) {
  std::string log, list = "Shot List,Index,Velocity (f/s),Time\n";
  for (int i = 1; i <= 100'001; ++i) {
    log += "Series, " + std::to_string(i) + ", Shots:,1\r\n" + std::to_string(i) + ", 1, 2801, ft/s\r\n";
    list += "String " + std::to_string(i) + ",1,2801,14:10:31\n";
  }
  for (const auto& [text, reason] : {std::pair{log, "line 200001: more than 100000 series in the file"},
                                     std::pair{list, "line 100002: more than 100000 series in the file"}}) {
    const auto result = chronograph::read_chronograph(text);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().reason, reason);
  }
  const auto all_but_one = chronograph::read_chronograph(log.substr(0, log.rfind("Series")));
  ASSERT_TRUE(all_but_one.ok()) << all_but_one.error().reason;
  EXPECT_EQ(all_but_one.reading().series.size(), 100'000u);

  std::string empty_series;
  for (int i = 1; i <= 200'000; ++i) empty_series += "Series, " + std::to_string(i) + ", Shots:,0\r\n";
  const auto one = chronograph::read_chronograph(empty_series + test::kBarrelLog);
  ASSERT_TRUE(one.ok()) << one.error().reason;
  EXPECT_EQ(one.reading().series.size(), chronograph::read_chronograph(test::kBarrelLog).reading().series.size());
}

}  // namespace
}  // namespace travo
