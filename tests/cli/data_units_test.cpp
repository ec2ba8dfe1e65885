// The units of every command's data: JSON and CSV name them by their standard symbols, the same
// quantity by the same symbol in every command, and CSV with the unit JSON gives for that column.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/command_run.h"
#include "support/files.h"

namespace travo {
namespace {

namespace fs = std::filesystem;

const std::vector<std::vector<std::string>> kRuns = {
    {"path", "--interval", "100", "--sight-height", "1.5", "--weight", "150", "--velocity", "900", "--bc", ".4",
     "--intervals", "2"},
    {"bc", "--from", "drop", "--initial-velocity", "2800", "--final-velocity", "2500", "--distance", "100"},
    {"bc", "--from", "bullets", "--reference-weight", "150", "--reference-diameter", ".308", "--reference-bc", ".4",
     "--new-weight", "165", "--new-diameter", ".308"},
    {"bc", "--from", "shape", "--weight", "150", "--diameter", ".308", "--head-length", ".6", "--tip-diameter", ".06"},
    {"atmos", "--altitude", "1000"},
    {"energy", "--weight", "150", "--velocity", "2800", "--powder-weight", "45", "--gun-weight", "8", "--diameter",
     ".308", "--twist", "10"},
    {"twist", "--diameter", ".308", "--length", "1.2"},
    {"barrel", "--initial-temperature", "20", "--new-temperature", "5", "--initial-barrel", "24", "--new-barrel", "20",
     "--initial-velocity", "2800"},
    {"count", "--spacing", "10", "--count", "1234"},
    {"ball", "--grains", "128"},
    {"stats", "shots.txt"},
    {"stats", "shots.txt", "shots.txt"},
    {"stats", TRAVO_SOURCE_DIR "/docs/examples/devices/barrel sensor/LOG.CSV"},
    {"ladder", TRAVO_SOURCE_DIR "/docs/examples/ladder/LOG.CSV", "--series", "2-11", "--charges", "41.0:0.3"},
};

// What each quantity is measured in, by its standard symbol, in the three unit systems; and the
// words of the figures that are no measure (an octal count, a percentage, a rate per step).
const std::set<std::string> kSymbols = {
    "ft/s", "m/s", "yd", "m", "in", "cm", "mm", "gr", "g", "oz", "lb", "kg", "ft·lbf", "J", "mph", "km/h", "°F", "°C",
    "inHg", "kPa", "ft", "s", "°", "kHz", "in/turn", "cm/turn", "ft²/s²", "m²/s²", "%", "octal", "decimal",
    "ft/s per gr", "m/s per g",
};

// A file of three velocities.
void write_inputs(const fs::path& dir) { std::ofstream(dir / "shots.txt") << "2800\n2810\n2795\n"; }

test::CommandResult run(const fs::path& dir, std::vector<std::string> args, const std::string& units,
                        const std::string& format) {
  args.insert(args.end(), {"--units", units, "--format", format});
  return test::run_command({args, "", {{"TRAVO", dir.string()}, {"HOME", dir.string()}}, dir});
}

// "velocity (ft/s)" names the column velocity in ft/s; a column without a unit is its key alone.
std::map<std::string, std::string> csv_units(const std::string& csv) {
  std::map<std::string, std::string> units;
  for (const std::vector<std::string>& record : test::parse_csv(csv)) {
    for (const std::string& column : record)
      if (const test::CsvColumn named = test::csv_column(column); !named.unit.empty()) units[named.key] = named.unit;
    break;  // the header of the first table
  }
  return units;
}

TEST(DataUnits, EveryCommandNamesItsUnitsBySymbolInJsonAndCsv) {
  ASSERT_TRUE(test::have_python3());
  const test::TemporaryDirectory dir;
  write_inputs(dir.path());
  std::map<std::string, std::map<std::string, std::string>> by_key;  // unit system -> key -> unit
  for (const std::string units : {"us", "metric", "mixed"}) {
    for (const std::vector<std::string>& args : kRuns) {
      SCOPED_TRACE(units + " " + args[0] + " " + args[1]);
      const test::CommandResult json = run(dir.path(), args, units, "json");
      ASSERT_EQ(json.status, 0) << json.err;
      const test::JsonLeaves parsed = test::parse_json(json.out);
      ASSERT_TRUE(parsed.ok) << parsed.error;
      std::map<std::string, std::string> named;
      for (const auto& [leaf, unit] : parsed.leaves) {
        if (!leaf.starts_with("units.")) continue;
        const std::string key = leaf.substr(6);
        EXPECT_TRUE(kSymbols.count(unit)) << key << ": " << unit;
        named[key] = unit;
      }
      EXPECT_FALSE(named.empty()) << json.out;
      // The CSV header names, for each column with a unit, the unit JSON gives it.
      const test::CommandResult csv = run(dir.path(), args, units, "csv");
      ASSERT_EQ(csv.status, 0) << csv.err;
      for (const auto& [column, unit] : csv_units(csv.out)) {
        SCOPED_TRACE(column);
        EXPECT_TRUE(kSymbols.count(unit)) << unit;
        // A column named twice is qualified by its section ("given_velocity", "case_1_mean").
        std::string key = column;
        for (auto part = column.find('_'); !named.count(key) && part != std::string::npos; part = column.find('_', part + 1))
          key = column.substr(part + 1);
        EXPECT_EQ(named[key], unit);
      }
      // The unit of a key as the first command that has it names it, for the figures below.
      for (const auto& [key, unit] : named)
        if (!by_key[units].count(key)) by_key[units][key] = unit;
    }
  }
  EXPECT_EQ(by_key["us"]["velocity"], "ft/s");
  EXPECT_EQ(by_key["metric"]["velocity"], "m/s");
  EXPECT_EQ(by_key["mixed"]["temperature"], "°C");
  EXPECT_EQ(by_key["mixed"]["initial_temperature"], "°C");
  EXPECT_EQ(by_key["metric"]["pressure"], "kPa");
  EXPECT_EQ(by_key["us"]["energy"], "ft·lbf");
  EXPECT_EQ(by_key["us"]["bullet_energy"], "ft·lbf");
  EXPECT_EQ(by_key["metric"]["crosswind"], "km/h");
  EXPECT_EQ(by_key["metric"]["bullet_weight"], "g");
  EXPECT_EQ(by_key["us"]["interval"], "yd");
  EXPECT_EQ(by_key["us"]["sample_variance"], "ft²/s²");
}

// The units of one text: the text output keeps the screens' labels.
TEST(DataUnits, TheTextKeepsTheScreensLabels) {
  const test::TemporaryDirectory dir;
  const test::CommandResult atmos = run(dir.path(), {"atmos", "--altitude", "1000"}, "mixed", "text");
  EXPECT_NE(atmos.out.find("1000 mtr"), std::string::npos) << atmos.out;
  EXPECT_NE(atmos.out.find("101.32 Kp."), std::string::npos) << atmos.out;
  const test::CommandResult energy = run(dir.path(), {"energy", "--weight", "150", "--velocity", "2800"}, "us", "text");
  EXPECT_NE(energy.out.find("2800 f/s"), std::string::npos) << energy.out;
  EXPECT_NE(energy.out.find("ft#"), std::string::npos) << energy.out;
}

}  // namespace
}  // namespace travo
