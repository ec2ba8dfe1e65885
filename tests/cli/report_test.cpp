// The data forms of a report: figures as data values, CSV quoting and JSON text, read back by
// real parsers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "cli/report.h"
#include "support/command_run.h"

namespace travo::cli {
namespace {

TEST(Report, ShownFiguresBecomeDataValues) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {" .400", "0.400"}, {"  -.5 ", "-0.5"}, {"  2800", "2800"}, {"-1163.3", "-1163.3"}, {"   ", ""}};
  for (const auto& [shown, value] : cases) EXPECT_EQ(data_value(shown), value) << "'" << shown << "'";
  for (const std::string number : {"0", "-0.0", "2800", "0.111", "1.234568E+07", "2.5e-3", "-12"})
    EXPECT_TRUE(is_json_number(number)) << number;
  for (const std::string text : {"", ".4", "-.5", "007", "1.", "1E", "%", "12 ", "yes", "MUZZLE"})
    EXPECT_FALSE(is_json_number(text)) << text;
}

// Words with commas, quotes and line breaks survive CSV and JSON; numbers that JSON cannot write
// as numbers go out as strings.
TEST(Report, CsvAndJsonReadBackUnchanged) {
  Report report;
  report.command = "test";
  report.unit_system = "us";
  report.sections = {{"entries",
                      {{"name", "a, \"quoted\"\nword", "", true, "Name"},
                       {"dot", ".5", "in.", false, "Dot", false, false, "in"},
                       {"wide", "*****", "", false, "Wide"}}}};
  std::ostringstream csv;
  write_report(report, Format::Csv, csv);
  const auto records = test::parse_csv(csv.str());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"name", "dot (in)", "wide"}));
  EXPECT_EQ(records[1], (std::vector<std::string>{"a, \"quoted\"\nword", ".5", "*****"}));

  std::ostringstream json;
  write_report(report, Format::Json, json);
  const auto parsed = test::parse_json(json.str());
  ASSERT_TRUE(parsed.ok) << parsed.error << json.str();
  EXPECT_EQ(parsed.leaves.at("entries.dot"), ".5");  // a string: JSON has no ".5"
  EXPECT_EQ(parsed.leaves.at("entries.wide"), "*****");
  EXPECT_EQ(parsed.leaves.at("units.dot"), "in");
  EXPECT_EQ(parsed.leaves.at("command"), "test");
}

// A figure the result does not have is null where it may be, a word column of true and false is
// JSON booleans; nothing else changes.
TEST(Report, NullFiguresAndBooleanColumnsInJson) {
  Report report;
  report.command = "test";
  report.sections = {{"fit", {{"slope", "", "f/s"}, {"intercept", "", "f/s"}, {"none", "", ""}}}};
  report.sections[0].figures[0].nullable = true;
  report.sections[0].figures[1].nullable = true;
  report.sections[0].figures[1].value = "555.8";
  report.tables = {{"steps", {"charge", "flat", "word"}, {}, {{"40.0", "true", "true"}, {"40.5", "false", ""}}, {"flat"}}};
  std::ostringstream json;
  write_report(report, Format::Json, json);
  EXPECT_NE(json.str().find("\"fit\": {\"slope\": null, \"intercept\": 555.8, \"none\": \"\"}"), std::string::npos) << json.str();
  EXPECT_NE(json.str().find("{\"charge\": 40.0, \"flat\": true, \"word\": \"true\"}"), std::string::npos) << json.str();
  EXPECT_NE(json.str().find("{\"charge\": 40.5, \"flat\": false, \"word\": null}"), std::string::npos) << json.str();
  EXPECT_TRUE(test::parse_json(json.str()).ok);
  std::ostringstream csv;
  write_report(report, Format::Csv, csv);
  EXPECT_EQ(csv.str(), "charge,flat,word\n40.0,true,true\n40.5,false,\n");
}

// A label from a file may hold bytes that are not UTF-8 (a Latin-1 title); the JSON stays JSON.
TEST(Report, JsonCarriesOnlyUtf8) {
  Report report;
  report.command = "stats";
  report.sections = {{"source", {{"label", "Charge 42,5 \xE9t\xE9", "", true}}}};
  std::ostringstream json;
  write_report(report, Format::Json, json);
  EXPECT_NE(json.str().find("\"label\": \"Charge 42,5 \xEF\xBF\xBDt\xEF\xBF\xBD\""), std::string::npos) << json.str();
  if (test::have_python3()) {
    EXPECT_TRUE(test::parse_json(json.str()).ok);
  }
}

// Every command's CSV header names each column once: an entry that a result repeats is the
// "given" one, and the two strings of a comparison are told apart by their case.
TEST(Report, EveryCsvHeaderNamesEachColumnOnce) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("travo-csv-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const auto& [name, text] : {std::pair{"a.txt", "2800\n2810\n2790\n"}, std::pair{"b.txt", "2700\n2712\n2690\n"}})
    std::ofstream(dir / name) << text;
  const std::vector<std::vector<std::string>> commands = {
      {"path", "--interval", "100", "--sight-height", "1.5", "--weight", "150", "--velocity", "2800", "--bc", ".4"},
      {"bc", "--from", "drop", "--initial-velocity", "2800", "--final-velocity", "2500", "--distance", "100"},
      {"bc", "--from", "bullets", "--reference-weight", "150", "--reference-diameter", ".308", "--reference-bc", ".4",
       "--new-weight", "168", "--new-diameter", ".308"},
      {"bc", "--from", "shape", "--weight", "150", "--diameter", ".308", "--head-length", ".5", "--tip-diameter", ".06"},
      {"stats", "a.txt"},
      {"stats", "a.txt", "b.txt"},
      {"atmos"},
      {"energy", "--weight", "150", "--velocity", "2800", "--powder-weight", "40", "--gun-weight", "8", "--diameter",
       ".308", "--twist", "10"},
      {"twist", "--diameter", ".308", "--length", "1.2"},
      {"barrel", "--initial-temperature", "70", "--new-temperature", "30", "--initial-barrel", "24", "--new-barrel",
       "20", "--initial-velocity", "2800"},
      {"count", "--spacing", "4", "--count", "1234"},
      {"ball", "--grains", "100"},
      {"ball", "--gauge", "12"},
  };
  for (std::vector<std::string> args : commands) {
    SCOPED_TRACE(args[0] + " " + (args.size() > 1 ? args[1] : ""));
    args.insert(args.end(), {"--format", "csv"});
    const test::CommandResult r = test::run_command({.args = args, .env = {{"TRAVO", dir.string()}}, .dir = dir});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto records = test::parse_csv(r.out);
    ASSERT_FALSE(records.empty());
    std::set<std::string> seen;
    for (const std::string& column : records[0]) EXPECT_TRUE(seen.insert(column).second) << "twice: " << column;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace travo::cli
