// The Misc. and Balls commands against their screens on the same entries.
#include <gtest/gtest.h>

#include "support/command_run.h"
#include "support/screen_test.h"

namespace travo {
namespace {

using test::CommandResult;
using test::run_travo_command;

const std::string kUs = "{Alt+T}U{Esc}";
const std::string kMixed = "{Alt+T}X{Esc}";

std::string typed(const std::vector<std::string>& entries) {
  std::string keys;
  for (const std::string& e : entries) keys += e + "{Enter}";
  return keys;
}

struct Figure {
  std::string key;       // in the JSON results
  int row, col, width;   // the screen's cells of the number
};

struct MiscCase {
  std::string name;
  std::string keys;  // the screen run
  std::vector<std::string> args;
  std::vector<Figure> figures;
};

const std::vector<MiscCase> kCases = {
    {"atmos, the offered temperature and pressure", kUs + "{Alt+T}A" + typed({"5000", "", ""}),
     {"atmos", "--units", "us", "--altitude", "5000"}, {{"atmospheric_correction", 15, 54, 5}}},
    {"atmos, all three given", kUs + "{Alt+T}A" + typed({"5000", "{Alt+C}50", "{Alt+C}25"}),
     {"atmos", "--units", "us", "--altitude", "5000", "--temperature", "50", "--pressure", "25"},
     {{"atmospheric_correction", 15, 54, 5}}},
    {"atmos, below freezing, metric", test::kMetric + "{Alt+T}A" + typed({"1500", "{Alt+C}-12", "{Alt+C}88"}),
     {"atmos", "--units", "metric", "--altitude", "1500", "--temperature", "-12", "--pressure", "88"},
     {{"atmospheric_correction", 15, 54, 5}}},
    {"atmos, miXed takes metric weather", kMixed + "{Alt+T}A" + typed({"1500", "", ""}),
     {"atmos", "--units", "mixed", "--altitude", "1500"}, {{"atmospheric_correction", 15, 54, 5}}},
    // The ceiling itself is taken by both (above it the screen puts the ceiling in the window, and
    // the command refuses it).
    {"atmos, at the ceiling", kUs + "{Alt+T}A" + typed({"30000", "", ""}),
     {"atmos", "--units", "us", "--altitude", "30000"}, {{"atmospheric_correction", 15, 54, 5}}},
    // A pressure read at the altitude is the screen's pressure with the altitude left at 0.
    {"atmos, a station pressure", kUs + "{Alt+T}A" + typed({"0", "{Alt+C}75", "{Alt+C}25.4"}),
     {"atmos", "--units", "us", "--altitude", "4500", "--temperature", "75", "--station-pressure", "25.4"},
     {{"atmospheric_correction", 15, 54, 5}}},
    {"energy, all three", kUs + "{Alt+M}{Enter}" + typed({"150", "2800", "50", "8", ".308", "10"}),
     {"energy", "--units", "us", "--weight", "150", "--velocity", "2800", "--powder-weight", "50", "--gun-weight", "8",
      "--diameter", ".308", "--twist", "10"},
     {{"bullet_energy", 5, 65, 5}, {"recoil_energy", 12, 65, 5}, {"rotational_energy", 19, 65, 5}}},
    {"energy, metric", test::kMetric + "{Alt+M}{Enter}" + typed({"10", "850", "3", "4", "7.82", "25.4"}),
     {"energy", "--units", "metric", "--weight", "10", "--velocity", "850", "--powder-weight", "3", "--gun-weight", "4",
      "--diameter", "7.82", "--twist", "25.4"},
     {{"bullet_energy", 5, 65, 5}, {"recoil_energy", 12, 65, 5}, {"rotational_energy", 19, 65, 5}}},
    {"twist", kUs + "{Alt+M}T" + typed({".308", "1.2"}), {"twist", "--units", "us", "--diameter", ".308", "--length", "1.2"},
     {{"slowest_twist", 15, 50, 4}}},
    {"barrel and temperature", kUs + "{Alt+M}V" + typed({"70", "20", "24", "20", "2800"}),
     {"barrel", "--units", "us", "--initial-temperature", "70", "--new-temperature", "20", "--initial-barrel", "24",
      "--new-barrel", "20", "--initial-velocity", "2800"},
     {{"new_velocity", 19, 48, 5}}},
    // The temperatures take a sign.
    {"barrel and temperature, miXed", kMixed + "{Alt+M}V" + typed({"-5", "30", "26", "22", "2950"}),
     {"barrel", "--units", "mixed", "--initial-temperature", "-5", "--new-temperature", "30", "--initial-barrel", "26",
      "--new-barrel", "22", "--initial-velocity", "2950"},
     {{"new_velocity", 19, 48, 5}}},
    {"octal count", kUs + "{Alt+M}C" + typed({"", "120", "1750"}),
     {"count", "--units", "us", "--spacing", "120", "--count", "1750"}, {{"velocity", 15, 42, 5}, {"count_decimal", 12, 53, 4}}},
    {"lead ball from the gauge", "{Alt+B}{Enter}{PgDn}12{Enter}", {"ball", "--gauge", "12"},
     {{"grams", 7, 50, 10}, {"grains", 9, 50, 10}, {"ounces", 11, 50, 10}, {"inches", 13, 50, 10},
      {"millimetres", 15, 50, 10}, {"gauge", 17, 50, 10}, {"ballistic_coefficient", 19, 50, 10}}},
};

TEST(MiscCommands, TheScreensFiguresInJsonAndText) {
  ASSERT_TRUE(test::have_python3());
  for (const MiscCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto screen = test::run_travo(c.keys);
    std::vector<std::string> json_args = c.args;
    json_args.insert(json_args.end(), {"--format", "json"});
    const CommandResult json = run_travo_command(json_args);
    ASSERT_EQ(json.status, 0) << json.err;
    const auto parsed = test::parse_json(json.out);
    ASSERT_TRUE(parsed.ok) << parsed.error << json.out;
    const CommandResult text = run_travo_command(c.args);
    const auto records = test::parse_csv(run_travo_command([&] {
      auto a = c.args;
      a.insert(a.end(), {"--format", "csv"});
      return a;
    }()).out);
    ASSERT_EQ(records.size(), 2u);
    for (const Figure& f : c.figures) {
      SCOPED_TRACE(f.key);
      const std::string shown = test::trim_blanks(screen.dump.text(f.row, f.col, f.width));
      ASSERT_FALSE(shown.empty());
      ASSERT_TRUE(parsed.leaves.count("results." + f.key));
      EXPECT_EQ(std::stod(parsed.leaves.at("results." + f.key)), std::stod(shown));
      const std::vector<std::string> keys = test::csv_keys(records[0]);
      const auto column = std::find(keys.begin(), keys.end(), f.key) - keys.begin();
      ASSERT_LT(static_cast<std::size_t>(column), records[1].size());
      EXPECT_EQ(std::stod(records[1][static_cast<std::size_t>(column)]), std::stod(shown));
      // The text shows the figure as the screen does (the picture's blanks aside).
      EXPECT_NE(text.out.find(" " + shown), std::string::npos) << text.out;
    }
  }
}

TEST(MiscCommands, Refusals) {
  struct Refusal {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Refusal> refusals = {
      {{"count", "--spacing", "120", "--count", "10"},
       "Count must exceed 10 and neither 8's, 9's nor decimals are allowed"},
      {{"count", "--spacing", "120", "--count", "1758"},
       "Count must exceed 10 and neither 8's, 9's nor decimals are allowed"},
      {{"atmos", "--pressure", "0"}, "pressure"},
      {{"atmos", "--pressure", "-5"}, "No factor for a pressure that is not above 0 (--pressure -5)"},
      {{"atmos", "--pressure", "29", "--station-pressure", "25"},
       "--pressure and --station-pressure are two ways to give the pressure: give one"},
      {{"atmos", "--station-pressure", "0"}, "No factor for a pressure that is not above 0 (--station-pressure 0)"},
      {{"atmos", "--units", "us", "--altitude", "40000"}, "The highest altitude is 30000 ft (--altitude 40000)"},
      {{"atmos", "--units", "us", "--altitude", "30001"}, "The highest altitude is 30000 ft (--altitude 30001)"},
      {{"atmos", "--units", "mixed", "--altitude", "40000"}, "The highest altitude is 10000 m (--altitude 40000)"},
      {{"atmos", "--units", "metric", "--altitude", "10001"}, "The highest altitude is 10000 m (--altitude 10001)"},
      {{"twist", "--diameter", ".308", "--length", ".05"},
       "No twist is recommended for a bullet shorter than 0.1 in. (--length .05)"},
      {{"energy", "--weight", "0", "--velocity", "2800"}, "An entry of 0 is refused (--weight 0)"},
      {{"energy", "--weight", "150", "--velocity", "2800", "--diameter", ".308", "--twist", "3"},
       "No rotational energy for a twist of 3 i/t or less (--twist 3)"},
      {{"ball", "--gauge", "0"}, "An entry of 0 gives no ball (--gauge 0)"},
      {{"energy", "--weight", "150", "--velocity", "2800", "--gun-weight", "8"}, "--powder-weight is missing"},
      {{"ball", "--grams", "10", "--gauge", "12"}, "give one of --grams, --grains, --ounces, --inches, --millimetres, --gauge"},
      {{"count", "--spacing", "120", "--count", "17a"}, "The entry takes digits and '.' only (--count 17a)"},
      {{"count", "--spacing", "120", "--count", "177777"}, "The entry holds at most 5 characters (--count 177777)"},
      {{"barrel", "--initial-temperature", "70"}, "All entries must be completed before processing."},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.message);
    const CommandResult r = run_travo_command(refusal.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(refusal.message), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace travo
