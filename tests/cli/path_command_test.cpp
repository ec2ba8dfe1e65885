// travo path against the Bullet Path screen on the same entries, its refusals and its formats.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "support/command_run.h"
#include "support/screen_test.h"

namespace travo {
namespace {

using test::CommandResult;
using test::run_travo_command;

struct PathCase {
  std::string units;  // "us" or "metric"
  std::string factor, intervals, interval, sight, angle, weight, velocity, bc, wind;
};

std::vector<std::string> path_args(const PathCase& c, const std::string& format) {
  return {"path",           "--units",     c.units,          "--factor", c.factor,  "--intervals", c.intervals,
          "--interval",     c.interval,    "--sight-height", c.sight,    "--angle", c.angle,       "--weight",
          c.weight,         "--velocity",  c.velocity,       "--bc",     c.bc,      "--crosswind", c.wind,
          "--format",       format};
}

// The same entries typed into the screen, then F5.
test::RunResult screen_run(const PathCase& c) {
  std::string keys = c.units == "metric" ? test::kMetric : "";
  keys += "{Alt+P}{Enter}";
  for (const std::string* v : {&c.factor, &c.intervals, &c.interval, &c.sight, &c.angle, &c.weight, &c.velocity, &c.bc, &c.wind})
    keys += "{Alt+C}" + *v + "{Enter}";
  return test::run_travo(keys + "{F5}");
}

const std::vector<PathCase> kCases = {
    {"us", "1", "9", "100", "1.5", "0", "150", "2800", ".4", "10"},         // the reference case
    {"metric", "1", "9", "100", "4", "0", "9.72", "853", ".4", "16"},
    {"us", ".93", "5", "200", "2.5", "30", "180", "2650", ".507", "15"},
    {"us", "1.05", "3", "500", "1.5", "0", "55", "3240", ".25", "5"},        // 4500 ft, the longest range
    {"metric", ".98", "7", "150", "3.8", "12", "11.7", "790", ".3", "20"},
};

std::string trace(const PathCase& c) {
  std::string text;
  for (const std::string& a : path_args(c, "")) text += a + " ";
  return text;
}

int zero_ranges(const PathCase& c) { return std::stoi(c.intervals); }

// The text format shows the result screen's rows inside its frame, as the screen shows them.
TEST(PathCommand, TextShowsTheScreensRows) {
  for (const PathCase& c : kCases) {
    SCOPED_TRACE(trace(c));
    const auto screen = screen_run(c);
    ASSERT_EQ(screen.dump.text(6, 2, 15), "RANGE    MUZZLE");
    const CommandResult r = run_travo_command(path_args(c, "text"));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = test::text_lines(r.out);
    std::vector<int> rows = {3, 4, 5, 6, 7};
    for (int row = 8; row <= 13 + zero_ranges(c); ++row) rows.push_back(row);
    ASSERT_EQ(lines.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(rows[i]);
      const std::string expected = test::rtrim(screen.dump.text(rows[i], 2, 78));
      EXPECT_EQ(lines[i], expected);
    }
  }
}

// CSV rows are the screen's columns: every figure of every range point, as the screen rounds it.
TEST(PathCommand, CsvAndJsonHoldTheScreensFigures) {
  ASSERT_TRUE(test::have_python3());
  for (const PathCase& c : kCases) {
    SCOPED_TRACE(trace(c));
    const auto screen = screen_run(c);
    const CommandResult csv = run_travo_command(path_args(c, "csv"));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto records = test::parse_csv(csv.out);
    const int n = zero_ranges(c);
    ASSERT_EQ(records.size(), static_cast<std::size_t>(n + 2));
    std::vector<std::string> header = {"range", "velocity", "energy", "time", "mid_range", "drift",
                                       "below_sight_bore_parallel"};
    for (int j = 1; j <= n; ++j) header.push_back("path_" + test::trim_blanks(screen.dump.text(13 + j, 7, 4)));
    EXPECT_EQ(test::csv_keys(records[0]), header);
    // Each column names its unit by its symbol.
    const bool metric = c.units == "metric";
    const std::string length = metric ? "cm" : "in";
    std::vector<std::string> units = {metric ? "m" : "yd", metric ? "m/s" : "ft/s", metric ? "J" : "ft·lbf", "s",
                                      length, length, length};
    units.resize(header.size(), length);
    for (std::size_t k = 0; k < header.size(); ++k) EXPECT_EQ(records[0][k], header[k] + " (" + units[k] + ")");
    const CommandResult json = run_travo_command(path_args(c, "json"));
    ASSERT_EQ(json.status, 0) << json.err;
    const test::JsonLeaves parsed = test::parse_json(json.out);
    ASSERT_TRUE(parsed.ok) << parsed.error << json.out;
    EXPECT_EQ(parsed.leaves.at("unit_system"), c.units);
    // Screen row of each column after the range: velocity 8 ... path 13, then the zero ranges.
    for (int i = 0; i <= n; ++i) {
      const auto& record = records[static_cast<std::size_t>(i + 1)];
      ASSERT_EQ(record.size(), header.size());
      const int col = 7 * i + 11;
      EXPECT_EQ(record[0], i == 0 ? "0" : test::trim_blanks(screen.dump.text(6, col, 6)));
      for (std::size_t k = 1; k < header.size(); ++k) {
        const int row = k <= 6 ? static_cast<int>(k) + 7 : 13 + static_cast<int>(k) - 6;
        // A figure wider than its six cells runs on into the blank cell to its left.
        const std::string cell = test::trim_blanks(i == 0 ? screen.dump.text(row, col, 6) : screen.dump.text(row, col - 1, 7));
        SCOPED_TRACE("point " + std::to_string(i) + " " + header[k]);
        EXPECT_EQ(std::stod(record[k]), std::stod(cell));
        const std::string key = "rows." + std::to_string(i) + "." + header[k];
        ASSERT_TRUE(parsed.leaves.count(key)) << key;
        EXPECT_EQ(std::stod(parsed.leaves.at(key)), std::stod(cell));
      }
    }
  }
}

// Each refusal names the screen's message; nothing goes to standard output.
TEST(PathCommand, RefusalsCarryTheScreensMessages) {
  const std::vector<std::string> base = {"path", "--units", "us", "--interval", "100", "--sight-height", "1.5",
                                         "--weight", "150", "--velocity", "2800", "--bc", ".4"};
  struct Refusal {
    std::vector<std::string> extra;
    std::string message;
  };
  const std::string limits = "The Program Limits have been exceeded. ";
  const std::vector<Refusal> refusals = {
      {{"--intervals", "10"}, limits + "The maximum Number of Intervals is 9 (--intervals 10)"},
      {{"--intervals", "3", "--interval", "501"},
       limits + "The maximum range is 1500 yds / 1350 mtr. (--interval 501)"},
      {{"--units", "metric", "--intervals", "9", "--interval", "153"},
       limits + "The maximum range is 1500 yds / 1350 mtr. (--interval 153)"},
      {{"--angle", "90"}, limits + "The maximum angle allowed is 89°. (--angle 90)"},
      {{"--velocity", "399"}, limits + "The minimum Muzzle Velocity is 400 f/s or 122 m/s. (--velocity 399)"},
      {{"--velocity", "999999"}, limits + "The maximum Muzzle Velocity is 5000 f/s or 1524 m/s. (--velocity 999999)"},
      {{"--bc", "9.999"}, limits + "The maximum Ballistic Coefficient is 0.85 up to 3000 f/s or 914 m/s. (--bc 9.999)"},
      {{"--velocity", "4000", "--bc", ".7"},
       limits + "The maximum Ballistic Coefficient is 0.6 up to 5000 f/s or 1524 m/s. (--bc .7)"},
      {{"--units", "metric", "--velocity", "853", "--bc", "1.4"},
       limits + "The maximum Ballistic Coefficient is 0.85 up to 3000 f/s or 914 m/s. (--bc 1.4)"},
      {{"--velocity", "400", "--bc", ".05", "--interval", "500", "--intervals", "3"},
       limits + "A bullet velocity of less than 200 f/s or 61 m/s has been calculated\n"},
      {{"--weight", "0"}, "No Zeros please (--weight 0)"},
      {{"--factor", "0"}, "No Zeros please (--factor 0)"},
      {{"--intervals", ".4"}, "All entries must be completed before processing. (--intervals .4)"},
      {{"--interval", ""}, "All entries must be completed before processing. (--interval is missing)"},
      {{"--velocity", "-2800"}, "The entry takes digits and '.' only (--velocity -2800)"},
      {{"--velocity", "."}, "The entry holds no digit (--velocity .)"},
      {{"--velocity", "2800.55"}, "The entry holds at most 6 characters (--velocity 2800.55)"},
      {{"--units", "imperial"}, "--units"},
      {{"--format", "xml"}, "--format"},
      {{"--speed", "1"}, "unknown option '--speed'"},
  };
  for (const Refusal& refusal : refusals) {
    std::vector<std::string> args = base;
    args.insert(args.end(), refusal.extra.begin(), refusal.extra.end());
    std::string shown;
    for (const auto& a : refusal.extra) shown += a + " ";
    SCOPED_TRACE(shown);
    const CommandResult r = run_travo_command(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("travo path: ")) << r.err;
    EXPECT_NE(r.err.find(refusal.message), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// Without --units and --factor the command takes them from TRAVO.INI, as the screen does.
TEST(PathCommand, UnitsAndFactorComeFromTheSettingsFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("travo-ini-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Metric, and a factor of .95.
  std::ofstream(dir / "TRAVO.INI") << "112,1,112,112,112,127\n31,24,22,8,26\n85,112,1,0,0,.95\n0,1\n";
  test::CommandRun run{{"path", "--interval", "100", "--sight-height", "4", "--weight", "9.72", "--velocity", "853",
                        "--bc", ".4", "--intervals", "2", "--format", "json"},
                       "", {{"TRAVO", dir.string()}}, dir};
  const CommandResult r = test::run_command(run);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto parsed = test::parse_json(r.out);
  ASSERT_TRUE(parsed.ok);
  EXPECT_EQ(parsed.leaves.at("unit_system"), "metric");
  EXPECT_EQ(parsed.leaves.at("entries.atmospheric_correction"), "0.95");
  EXPECT_EQ(parsed.leaves.at("units.range"), "m");
  EXPECT_EQ(parsed.leaves.at("rows.0.velocity"), "853");
  run.args.insert(run.args.end(), {"--units", "us", "--factor", "1"});
  const auto us = test::parse_json(test::run_command(run).out);
  EXPECT_EQ(us.leaves.at("unit_system"), "us");
  EXPECT_EQ(us.leaves.at("units.range"), "yd");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace travo
