// travo ladder through the command: the figures of a made-up ladder against an independent
// computation in each unit system, the series it takes from chronograph files, its formats, its
// charts (the SVG read by a real XML parser, the terminal chart in both locales) and its refusals.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/files.h"
#include "support/command_run.h"
#include "support/svg_checks.h"

namespace travo {
namespace {

using test::CommandResult;

namespace fs = std::filesystem;

// A made-up ladder: a clear gain, a flat pair (40.5 to 41.0), a step of two shots and one of one.
const std::vector<std::vector<int>> kStrings = {
    {2650, 2661, 2655, 2648, 2659}, {2690, 2702, 2695, 2688}, {2694, 2699, 2690, 2697, 2702}, {2738, 2745}, {2770},
};

// Its figures worked out apart from this code (Python's statistics module for the means and SDs,
// Simpson's rule over the t density for the p-values and, by bisection, the 95% points), in f/s.
// A missing figure is NAN.
// The standard deviation's intervals from the printed chi-square tables.
struct StepFigures {
  double charge, entries, mean, sd, es, ci_low, ci_high, sd_low, sd_high, delta, per_unit, p;
  bool flat;
};
const StepFigures kExpected[] = {
    {40.0, 5, 2654.6, 5.594640, 13, 2647.6533, 2661.5467, 3.3519, 16.0765, NAN, NAN, NAN, false},
    {40.5, 4, 2693.75, 6.238322, 14, 2683.8234, 2703.6766, 3.5339, 23.2599, 39.15, 78.3, 0.000022, false},
    {41.0, 5, 2696.4, 4.615192, 12, 2690.6695, 2702.1305, 2.7651, 13.2620, 2.65, 5.3, 0.485958, true},
    {41.5, 2, 2741.5, 4.949747, 7, 2697.0283, 2785.9717, 2.2083, 157.9472, 45.1, 90.2, 0.000087, false},
    {42.0, 1, 2770.0, NAN, 0, NAN, NAN, NAN, NAN, 28.5, 57.0, NAN, false},
};
const double kSlope = 52.507317, kSlopeLow = 43.012827, kSlopeHigh = 62.001807, kIntercept = 555.7610;

// The columns of CSV, in order, and the decimals each is shown with.
const std::vector<std::string> kColumns = {"charge",      "entries",      "mean",  "sample_sd", "es",         "t_ci95_low", "t_ci95_high",
                                           "sd_ci95_low", "sd_ci95_high", "delta", "per_unit",  "p_previous", "flat"};

class LadderFiles {
 public:
  LadderFiles() : dir_(fs::temp_directory_path() / ("travo-ladder-" + std::to_string(::getpid()) + "-" + std::to_string(count_++))) {
    fs::create_directories(dir_);
  }
  ~LadderFiles() { fs::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& text) const {
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return path(name);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // The strings as plain lists, one file a step, in the order of the ladder.
  std::vector<std::string> plain_lists(const std::string& folder = "") const {
    std::vector<std::string> files;
    for (std::size_t k = 0; k < kStrings.size(); ++k) {
      std::string text;
      for (const int v : kStrings[k]) text += std::to_string(v) + "\n";
      files.push_back(write(folder + "step" + std::to_string(k + 1) + ".txt", text));
    }
    return files;
  }

 private:
  static inline int count_ = 0;
  fs::path dir_;
};

CommandResult travo(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {}) {
  static const test::TemporaryDirectory home_directory;  // one for the whole run, removed at its end
  const fs::path& home = home_directory.path();
  std::map<std::string, std::string> all = {{"TRAVO", home.string()}, {"HOME", home.string()}};
  for (const auto& [name, value] : env) all[name] = value;
  std::vector<std::string> full = {"ladder"};
  full.insert(full.end(), args.begin(), args.end());
  return test::run_command({full, "", all, home});
}

std::vector<std::string> with(std::vector<std::string> files, const std::vector<std::string>& options) {
  files.insert(files.end(), options.begin(), options.end());
  return files;
}

// A shown figure is the exact one rounded to its decimals: within half a unit of the last.
void expect_shown(const std::string& shown, double exact, int decimals, const std::string& what) {
  SCOPED_TRACE(what + " '" + shown + "'");
  if (std::isnan(exact)) {
    EXPECT_EQ(shown, "");
    return;
  }
  const auto point = shown.find('.');
  EXPECT_EQ(point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1), decimals);
  EXPECT_NEAR(std::stod(shown), exact, 0.5 * std::pow(10.0, -decimals) + 1e-9);
}

// The CSV rows of a run against the figures, velocities scaled by `scale` (p does not change).
void expect_csv_figures(const CommandResult& r, double scale) {
  ASSERT_EQ(r.status, 0) << r.err;
  const auto records = test::parse_csv(r.out);
  ASSERT_EQ(records.size(), std::size(kExpected) + 1);
  EXPECT_EQ(test::csv_keys(records[0]), kColumns);
  for (std::size_t k = 0; k < std::size(kExpected); ++k) {
    SCOPED_TRACE("step " + std::to_string(k + 1));
    const StepFigures& e = kExpected[k];
    const auto& row = records[k + 1];
    ASSERT_EQ(row.size(), kColumns.size());
    expect_shown(row[0], e.charge, 1, "charge");
    EXPECT_EQ(row[1], std::to_string(static_cast<int>(e.entries)));
    expect_shown(row[2], e.mean * scale, 1, "mean");
    expect_shown(row[3], e.sd * scale, 1, "sd");
    expect_shown(row[4], e.es * scale, 0, "es");
    expect_shown(row[5], e.ci_low * scale, 1, "ci low");
    expect_shown(row[6], e.ci_high * scale, 1, "ci high");
    expect_shown(row[7], e.sd_low * scale, 1, "sd low");
    expect_shown(row[8], e.sd_high * scale, 1, "sd high");
    expect_shown(row[9], e.delta * scale, 1, "delta");
    expect_shown(row[10], e.per_unit * scale, 1, "per unit");
    expect_shown(row[11], e.p, 4, "p");
    EXPECT_EQ(row[12], e.flat ? "true" : "false");
  }
}

TEST(LadderCommand, FiguresAgainstAnIndependentComputationInEachUnitSystem) {
  const LadderFiles files;
  const auto lists = files.plain_lists();
  // A plain list has no unit: it is in the unit system's (f/s, or m/s in metric).
  expect_csv_figures(travo(with(lists, {"--charges", "40:0.5", "--units", "us", "--format", "csv"})), 1.0);
  expect_csv_figures(travo(with(lists, {"--charges", "40,40.5,41,41.5,42", "--units", "mixed", "--format", "csv"})), 1.0);

  // The same strings written by the barrel sensor in m/s: shown in f/s in the U.S. system, as m/s
  // (every figure but p scaled by 0.3048) in metric.
  std::string log;
  for (std::size_t k = 0; k < kStrings.size(); ++k) {
    log += "Series, " + std::to_string(k + 1) + ", Shots:," + std::to_string(kStrings[k].size()) + "\r\n\r\nSeries,Shot,Speed\r\n";
    for (std::size_t i = 0; i < kStrings[k].size(); ++i) {
      char row[64];
      std::snprintf(row, sizeof row, " %zu, %zu, %.4f, m/s\r\n", k + 1, i + 1, kStrings[k][i] * 0.3048);
      log += row;
    }
    log += "----,----,----,----\r\n";
  }
  const std::string metres = files.write("LOG.CSV", log);
  expect_csv_figures(travo({metres, "--charges", "40:0.5", "--units", "us", "--format", "csv"}), 1.0);
  expect_csv_figures(travo({metres, "--charges", "40:0.5", "--units", "metric", "--format", "csv"}), 0.3048);
  expect_csv_figures(travo(with(lists, {"--charges", "40:0.5", "--units", "metric", "--format", "csv"})), 1.0);
}

TEST(LadderCommand, JsonHoldsTheStepsTheLineAndTheLongestFlatRun) {
  const LadderFiles files;
  const CommandResult r = travo(with(files.plain_lists(), {"--charges", "40:0.5", "--units", "us", "--format", "json"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto parsed = test::parse_json(r.out);
  ASSERT_TRUE(parsed.ok) << parsed.error << r.out;
  const auto& leaf = parsed.leaves;
  EXPECT_EQ(leaf.at("command"), "ladder");
  EXPECT_EQ(leaf.at("unit_system"), "us");
  for (std::size_t k = 0; k < std::size(kExpected); ++k) {
    SCOPED_TRACE(k);
    const std::string step = "steps." + std::to_string(k) + ".";
    for (const std::string& key : kColumns) EXPECT_TRUE(leaf.count(step + key)) << key;
    EXPECT_NEAR(std::stod(leaf.at(step + "mean")), kExpected[k].mean, 0.05 + 1e-9);
  }
  // The first step has nothing to be compared with, and a step of one shot no SD, interval or test.
  for (const char* key : {"delta", "per_unit", "p_previous"}) EXPECT_EQ(leaf.at(std::string("steps.0.") + key), "null");
  for (const char* key : {"sample_sd", "t_ci95_low", "t_ci95_high", "sd_ci95_low", "sd_ci95_high", "p_previous"})
    EXPECT_EQ(leaf.at(std::string("steps.4.") + key), "null");
  EXPECT_EQ(leaf.at("steps.4.delta"), "28.5");
  EXPECT_NE(r.out.find("\"flat\": true"), std::string::npos);  // JSON booleans, not strings
  EXPECT_NE(r.out.find("\"flat\": false"), std::string::npos);
  EXPECT_NEAR(std::stod(leaf.at("fit.slope")), kSlope, 0.05 + 1e-9);
  EXPECT_NEAR(std::stod(leaf.at("fit.slope_ci95_low")), kSlopeLow, 0.05 + 1e-9);
  EXPECT_NEAR(std::stod(leaf.at("fit.slope_ci95_high")), kSlopeHigh, 0.05 + 1e-9);
  EXPECT_NEAR(std::stod(leaf.at("fit.intercept")), kIntercept, 0.05 + 1e-9);
  EXPECT_EQ(leaf.at("longest_flat_run.first"), "40.5");
  EXPECT_EQ(leaf.at("longest_flat_run.last"), "41.0");
  EXPECT_EQ(leaf.at("longest_flat_run.steps"), "2");
  EXPECT_EQ(leaf.at("units.charge"), "gr");
  EXPECT_EQ(leaf.at("units.per_unit"), "ft/s per gr");
  EXPECT_TRUE(r.err.empty()) << r.err;  // what was read is told in the text format only

  // One charge: no line, and no flat run.
  const CommandResult one = travo({files.path("step1.txt"), "--charges", "40", "--units", "metric", "--by", "depth", "--format", "json"});
  const auto single = test::parse_json(one.out);
  ASSERT_TRUE(single.ok) << single.error << one.out;
  for (const char* key : {"fit.slope", "fit.intercept", "longest_flat_run.first", "longest_flat_run.steps"})
    EXPECT_EQ(single.leaves.at(key), "null") << key;
  EXPECT_EQ(single.leaves.at("units.charge"), "mm");
}

TEST(LadderCommand, TheTextTableAndWhatWasReadOnStandardError) {
  const LadderFiles files;
  const CommandResult r = travo(with(files.plain_lists(), {"--charges", "40:0.5", "--units", "us"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Ladder by charge: 5 steps, 17 shots\n"
            "Charge  Shots    Mean   SD   ES  Gain  Gain/gr.       p\n"
            "   gr.            f/s  f/s  f/s   f/s       f/s\n"
            "  40.0      5  2654.6  5.6   13\n"
            "  40.5      4  2693.8  6.2   14  39.2      78.3  0.0000\n"
            "  41.0      5  2696.4  4.6   12   2.7       5.3  0.4860  flat\n"
            "  41.5      2  2741.5  4.9    7  45.1      90.2  0.0001\n"
            "  42.0      1  2770.0         0  28.5      57.0\n"
            "\n"
            "Charge  Mean, 95% (Student's t)  SD, 95% (chi-square)\n"
            "   gr.                      f/s                   f/s\n"
            "  40.0         2647.7 to 2661.5           3.4 to 16.1\n"
            "  40.5         2683.8 to 2703.7           3.5 to 23.3\n"
            "  41.0         2690.7 to 2702.1           2.8 to 13.3\n"
            "  41.5         2697.0 to 2786.0          2.2 to 157.9\n"
            "  42.0\n"
            "\n"
            "Line over every shot (least squares):\n"
            "  slope 52.5 f/s per gr., intercept 555.8 f/s\n"
            "  slope, 95% (regression): 43.0 to 62.0\n"
            "Longest flat run (p > 0.05 from step to step): 40.5 to 41.0 gr., 2 steps\n");
  EXPECT_EQ(r.err, "travo ladder: 5 steps, 17 shots from 5 files (plain); no suspect shot\n");

  // Seating depths in metric, a title over the table; a misread marked on standard error.
  std::vector<std::string> depths = files.plain_lists("depth/");
  depths.push_back(files.write("misread.txt", "812\n815\n1342\n"));
  const CommandResult d = travo(with(depths, {"--charges", "2.80:-0.01", "--by", "depth", "--units", "metric", "--title", "Seating"}));
  ASSERT_EQ(d.status, 0) << d.err;
  const auto lines = test::text_lines(d.out);
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Seating");
  EXPECT_EQ(lines[1], "Ladder by depth: 6 steps, 20 shots");
  EXPECT_EQ(lines[2].substr(0, 5), "Depth");
  EXPECT_NE(lines[2].find("Gain/mm."), std::string::npos);
  EXPECT_EQ(test::trim_blanks(lines[3]).substr(0, 3), "mm.");
  EXPECT_EQ(test::trim_blanks(lines[4]).substr(0, 4), "2.8 ");
  EXPECT_EQ(test::trim_blanks(lines[9]).substr(0, 4), "2.75");
  EXPECT_EQ(r.err.find("suspect (kept)"), std::string::npos);
  EXPECT_NE(d.err.find("; suspect (kept): step 6 shot 3"), std::string::npos) << d.err;

  // A device's own summary that disagrees with its shots is a warning, in every format.
  const std::string log = files.write("LOG.CSV", "Series, 1, Shots:,3\r\nAvg,2652 ,S-D,6.0\r\nSeries,Shot,Speed\r\n"
                                                 " 1, 1, 2650, ft/s\r\n 1, 2, 2661, ft/s\r\n----,----,----,----\r\n");
  const CommandResult warned = travo({log, "--charges", "40", "--units", "us", "--format", "csv"});
  ASSERT_EQ(warned.status, 0) << warned.err;
  EXPECT_EQ(warned.err, "travo ladder: " + log + " \"1\": warning: the device's own summary disagrees with the shots read: count 3 (read 2), "
                        "mean 2652 (read 2655.5), SD 6 (read 7.78), in ft/s\n");
}

// The steps are the series of the files in order, or those --series names by their number in
// that list (a device's numbers restart after a reset; the list's do not).
TEST(LadderCommand, SeriesFromFilesInOrderOrChosenByNumber) {
  const LadderFiles files;
  const std::vector<std::string> expected_args = {"--charges", "40:0.5", "--units", "us", "--format", "csv"};
  const std::string expected = travo(with(files.plain_lists(), expected_args)).out;
  ASSERT_FALSE(expected.empty());

  // A directory: its files in name order, whatever order they were written in.
  std::vector<std::string> names = {"b/5.txt", "b/1.txt", "b/3.txt", "b/2.txt", "b/4.txt"};
  for (const std::string& name : names) {
    const auto k = static_cast<std::size_t>(name[2] - '1');
    std::string text;
    for (const int v : kStrings[k]) text += std::to_string(v) + "\n";
    files.write(name, text);
  }
  EXPECT_EQ(travo(with({files.path("b")}, expected_args)).out, expected);
  // A velocity no chronograph writes is left out of its step, not summed into 40-digit figures.
  std::string misread;
  for (const int v : kStrings[0]) misread += std::to_string(v) + "\n";
  files.write("b/1.txt", misread + "1" + std::string(40, '0') + "\n");
  const CommandResult huge = travo(with({files.path("b")}, {"--charges", "40:0.5", "--units", "us"}));
  EXPECT_EQ(huge.out, travo(with(files.plain_lists(), {"--charges", "40:0.5", "--units", "us"})).out);
  EXPECT_NE(huge.err.find(", 1 left out;"), std::string::npos) << huge.err;
  files.write("b/1.txt", misread);
  // A file of the card that does not read is passed over and named; the others are the ladder.
  files.write("b/6.txt", "");
  const CommandResult card = travo(with({files.path("b")}, expected_args));
  EXPECT_EQ(card.out, expected);
  EXPECT_EQ(card.err, "travo ladder: " + files.path("b/6.txt") + ": passed over: the file is empty\n");

  // A log of 7 series, numbered 1, 2, 3, then 1, 2, 3, 4 after a reset: the ladder is 2-4,6,7.
  const std::vector<std::vector<int>> log_strings = {{2500, 2510}, kStrings[0], kStrings[1], kStrings[2], {2400, 2410, 2420},
                                                     kStrings[3], kStrings[4]};
  std::string log;
  const int labels[] = {1, 2, 3, 1, 2, 3, 4};
  for (std::size_t k = 0; k < log_strings.size(); ++k) {
    log += "Series, " + std::to_string(labels[k]) + ", Shots:," + std::to_string(log_strings[k].size()) + "\r\n";
    log += "Series,Shot,Speed\r\n";
    for (std::size_t i = 0; i < log_strings[k].size(); ++i)
      log += " " + std::to_string(labels[k]) + ", " + std::to_string(i + 1) + ", " + std::to_string(log_strings[k][i]) + ", ft/s\r\n";
    log += "----,----,----,----\r\n";
  }
  const std::string path = files.write("LOG.CSV", log);
  EXPECT_EQ(travo(with({path, "--series", "2-4,6,7"}, expected_args)).out, expected);
  EXPECT_EQ(travo(with({path, "--series", "2,3,4,6-7"}, expected_args)).out, expected);
  // Two files make one list: the log's 7 series, then the 5 plain lists as 8 to 12.
  std::vector<std::string> both = {path};
  for (const std::string& list : files.plain_lists("c/")) both.push_back(list);
  EXPECT_EQ(travo(with(both, {"--series", "8-12", "--charges", "40:0.5", "--units", "us", "--format", "csv"})).out, expected);
}

TEST(LadderCommand, RefusalsOnStandardErrorWithStatus2) {
  const LadderFiles files;
  const auto lists = files.plain_lists();
  const std::string empty = files.write("empty.txt", "");
  const std::string garbled = files.write("garbled.txt", "2801\n2795\n28l0\n");
  const std::string bad_radar = files.write("SR0001 Report.csv", "Series No;0001;;\r\nUnits velocity;fps;;\r\nShot ID;V0\r\n"
                                                               "0001;2780\r\n0002;27#4\r\n");
  const std::string no_reading = files.write("noread.csv",
                                             "Series, 1, Shots:,2\r\nSeries,Shot,Speed\r\n 1, 1, 2650, ft/s\r\n 1, 2, 2655, ft/s\r\n"
                                             "Series, 2, Shots:,1\r\nSeries,Shot,Speed\r\n 2, 1, , ft/s\r\n");
  fs::create_directories(files.path("out"));
  const std::string sparse = files.write("sparse.txt", "");
  ASSERT_EQ(::truncate(sparse.c_str(), std::int64_t{1} << 30), 0);  // refused from its size, unread
  const std::string fifo = files.path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // never opened
  struct Refusal {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Refusal> cases = {
      {{"--charges", "40:0.5"}, "no chronograph file given (travo ladder FILE... --charges LIST|START:STEP)"},
      {lists, "--charges is missing: give a charge a step (40.0,40.3,...) or START:STEP"},
      {with(lists, {"--charges", "40,40.5,41,41.5"}), "4 charges for 5 strings: give one a string"},
      {with(lists, {"--charges", "40,40.5,41,41.5,42,42.5"}), "6 charges for 5 strings: give one a string"},
      {with(lists, {"--charges", "40,,41"}), "--charges: '40,,41' is neither a list of numbers (40.0,40.3,...) nor START:STEP with a STEP other than 0"},
      {with(lists, {"--charges", "40:"}), "--charges: '40:' is neither a list of numbers (40.0,40.3,...) nor START:STEP with a STEP other than 0"},
      {with(lists, {"--charges", "40.6:0"}),
       "--charges: '40.6:0' is neither a list of numbers (40.0,40.3,...) nor START:STEP with a STEP other than 0"},
      {with(lists, {"--charges", "40", "--series", "6"}), "--series: there is no series 6: the files hold 5"},
      {with(lists, {"--charges", "40", "--series", "2-9"}), "--series: there is no series 9: the files hold 5"},
      {with(lists, {"--charges", "40", "--series", "0"}), "--series: '0' is not a list of series numbers (6-15, or 3,5,8)"},
      {with(lists, {"--charges", "40", "--series", "3-1"}), "--series: '3-1' is not a list of series numbers (6-15, or 3,5,8)"},
      {with(lists, {"--charges", "40", "--series", "1;2"}), "--series: '1;2' is not a list of series numbers (6-15, or 3,5,8)"},
      {with(lists, {"--charges", "40:1", "--series", "2,2,3"}), "--series: series 2 is named twice: a string is one step"},
      {with(lists, {"--charges", "40:1", "--series", "1-3,3-5"}), "--series: series 3 is named twice: a string is one step"},
      {{files.path("missing.txt"), "--charges", "40"}, files.path("missing.txt") + ": no such file or directory"},
      {{lists[0], empty, "--charges", "40:1"}, empty + ": the file is empty"},
      {{lists[0], sparse, "--charges", "40:1"}, sparse + ": is too large for a chronograph file (more than 256 MiB)"},
      {{lists[0], fifo, "--charges", "40:1"}, fifo + ": is a FIFO, not a file"},
      // A line that does not read is named as travo stats names it: FILE:LINE.
      {{lists[0], garbled, "--charges", "40:1"}, garbled + ":3: '28l0' is not a number"},
      {{lists[0], bad_radar, "--charges", "40:1"}, bad_radar + ":5: V0 '27#4' is not a number"},
      {{no_reading, "--charges", "40:1"}, "string 2 holds no shot"},
      {with(lists, {"--charges", "40:1", "--plot", "--format", "csv"}), "--plot draws the chart in the text format only"},
      {with(lists, {"--charges", "40:1", "--plot", "--format", "json"}), "--plot draws the chart in the text format only"},
      {with(lists, {"--charges", "40:1", "--by", "weight"}), "--by: 'weight' is neither charge nor depth"},
      {with(lists, {"--charges", "40:1", "--svg", files.path("out")}),
       "--svg " + files.path("out") + ": is a directory; only a file is written"},
  };
  for (const Refusal& c : cases) {
    std::string trace;
    for (const std::string& a : c.args) trace += a + " ";
    SCOPED_TRACE(trace);
    const CommandResult r = travo(with(c.args, {"--units", "us"}));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "travo ladder: " + c.message + "\n");
  }
}

// ---- The SVG ----------------------------------------------------------------------------------

// The y of the text at x that reads `text`; NAN when there is none.
double text_y(const test::XmlDocument& d, const std::string& x, const std::string& text) {
  for (const auto* e : test::elements_of(d, "text"))
    if (e->text == text && e->attributes.count("x") && e->attributes.at("x") == x) return std::stod(e->attributes.at("y"));
  return NAN;
}

TEST(LadderCommand, TheSvgChartReadByAnXmlParser) {
  if (!test::have_python3()) GTEST_SKIP() << "python3 is needed to parse the SVG";
  const LadderFiles files;
  const std::string svg = files.path("ladder.svg");
  files.write("ladder.svg", "an older chart, longer than the new one will be? no: shorter");
  const std::vector<std::string> args = with(files.plain_lists(), {"--charges", "40:0.5", "--units", "us", "--title", "Load <A> & B"});
  const CommandResult r = travo(with(args, {"--svg", svg}));
  ASSERT_EQ(r.status, 0) << r.err;
  // The table still goes to standard output.
  EXPECT_EQ(r.out, travo(args).out);
  const test::XmlDocument d = test::parse_xml(test::file_contents(svg));
  ASSERT_TRUE(d.ok) << d.error;
  test::expect_self_contained_svg(d);

  const std::vector<std::string> texts = test::texts_of(d);
  for (const std::string label : {"Load <A> & B", "Charge (gr.)", "Velocity (f/s)", "shots", "least-squares line",
                                  "mean ± 1 SD", "flat (p > 0.05)", "40.0", "42.0", "2700"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;

  // Each step's mean a square, with its SD and ES above it and its gain below, at its x.
  const char* sd[] = {"5.6", "6.2", "4.6", "4.9", nullptr};
  const char* es[] = {"13", "14", "12", "7", nullptr};
  const char* gain[] = {nullptr, "+39", "+3", "+45", "+28"};
  std::vector<const test::XmlElement*> means;
  for (const auto* e : test::elements_of(d, "rect"))
    if (e->attributes.count("width") && e->attributes.at("width") == "8") means.push_back(e);
  ASSERT_EQ(means.size(), std::size(kExpected) + 1);  // and the legend's sample
  for (std::size_t k = 0; k < std::size(kExpected); ++k) {
    SCOPED_TRACE(k);
    char x[32];
    std::snprintf(x, sizeof x, "%.1f", std::stod(means[k]->attributes.at("x")) + 4);
    const double mean_y = std::stod(means[k]->attributes.at("y")) + 4;
    if (sd[k] != nullptr) {
      EXPECT_LT(text_y(d, x, sd[k]), text_y(d, x, es[k]));
      EXPECT_LT(text_y(d, x, es[k]), mean_y);
    }
    if (gain[k] != nullptr) {
      EXPECT_GT(text_y(d, x, gain[k]), mean_y);
    }
    if (k > 0) {
      EXPECT_GT(std::stod(means[k]->attributes.at("x")), std::stod(means[k - 1]->attributes.at("x")));
    }
  }
  // Every shot a dot (and the legend's), one shaded flat run (and the legend's), the fit line.
  std::size_t dots = 0, bands = 0;
  for (const auto* e : test::elements_of(d, "circle")) dots += e->attributes.at("fill") == "black";
  for (const auto* e : test::elements_of(d, "rect")) bands += e->attributes.count("fill") && e->attributes.at("fill") == "#e4e4e4";
  EXPECT_EQ(dots, 17u + 1u);
  EXPECT_EQ(bands, 1u + 1u);
  const auto lines = test::elements_of(d, "polyline");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0]->attributes.count("stroke-dasharray"));
}

TEST(LadderCommand, TheSvgFileIsARegularFileOrANewOne) {
  const LadderFiles files;
  const auto args = with(files.plain_lists(), {"--charges", "40:0.5", "--units", "us", "--svg"});
  // A FIFO is neither opened for writing nor waited on.
  const std::string fifo = files.path("chart.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const CommandResult r = travo(with(args, {fifo}));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "travo ladder: --svg " + fifo + ": is a FIFO; only a file is written\n");
  // A file that is there is written over whole; one that is not is made.
  const std::string old = files.write("old.svg", std::string(100000, 'x'));
  ASSERT_EQ(travo(with(args, {old})).status, 0);
  const std::string made = files.path("new.svg");
  ASSERT_EQ(travo(with(args, {made})).status, 0);
  EXPECT_EQ(test::file_contents(old), test::file_contents(made));
  EXPECT_TRUE(test::file_contents(made).starts_with("<?xml"));
  EXPECT_TRUE(test::file_contents(made).ends_with("</svg>\n"));
  // A directory that is not there: the reason from the system.
  const CommandResult nowhere = travo(with(args, {files.path("no/such/dir.svg")}));
  EXPECT_EQ(nowhere.status, 2);
  EXPECT_EQ(nowhere.err, "travo ladder: --svg " + files.path("no/such/dir.svg") + ": cannot be written (No such file or directory)\n");
}

// ---- The terminal chart ----------------------------------------------------------------------

std::size_t characters(const std::string& text) {
  std::size_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// The chart under the table in braille and box characters in a UTF-8 locale, in plain ASCII in
// any other; every line within 80 columns. The goldens were looked at, not just recorded.
TEST(LadderCommand, TheTerminalChartInBothLocales) {
  const LadderFiles files;
  const auto args = with(files.plain_lists(), {"--charges", "40:0.5", "--units", "us", "--plot", "--title", "Made-up ladder"});
  const std::string table = travo(with(files.plain_lists(), {"--charges", "40:0.5", "--units", "us", "--title", "Made-up ladder"})).out;
  struct Locale {
    std::map<std::string, std::string> env;
    std::string golden;
  };
  const Locale locales[] = {
      {{{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", "C.UTF-8"}}, "ladder_plot_utf8.txt"},
      {{{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", "C"}}, "ladder_plot_ascii.txt"},
      {{{"LC_ALL", "C.UTF-8"}, {"LANG", "C"}}, "ladder_plot_utf8.txt"},  // LC_ALL comes first
      {{{"LC_ALL", ""}, {"LC_CTYPE", "POSIX"}, {"LANG", "C.UTF-8"}}, "ladder_plot_ascii.txt"},
  };
  for (const Locale& locale : locales) {
    SCOPED_TRACE(locale.golden);
    const CommandResult r = travo(args, locale.env);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(r.out.starts_with(table + "\n"));
    const std::string plot = r.out.substr(table.size() + 1);
    EXPECT_EQ(plot, test::file_contents(std::string(TRAVO_SOURCE_DIR) + "/tests/cli/golden/" + locale.golden));
    for (const std::string& line : test::text_lines(r.out)) EXPECT_LE(characters(line), 80u) << line;
    if (locale.golden.find("ascii") != std::string::npos) {
      for (const char c : r.out) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "not ASCII";
    }
  }
}


// ---- A ladder by the point of impact and by the group, from one target's archive ----------------

const std::string kTargetLadder =
    std::string(TRAVO_SOURCE_DIR) + "/docs/examples/target/2024-06-08 300 yards, ladder 40.6 to 42.4 gr, archive.csv";

// python3 scripts/target_example.py: each step's height (in.), its SD, the 95% t interval, the
// rise from the step before, per grain, the pooled t test's p.
struct VerticalStep {
  double charge, mean, sd, low, high, delta, per_unit, p;
  bool flat;
};
const VerticalStep kVertical[] = {
    {40.6, -1.686, 0.532710052468, -2.34744689363, -1.02455310637, NAN, NAN, NAN, false},
    {40.9, -0.584, 0.418365868589, -1.10346983710, -0.0645301628961, 1.102, 3.67333333333, 0.00660906390346, false},
    {41.2, 0.06, 0.115108644332, -0.0829262595494, 0.202926259549, 0.644, 2.14666666667, 0.0105603991516, false},
    {41.5, -0.006, 0.167720004770, -0.214251891701, 0.202251891701, -0.066, -0.22, 0.488825482343, true},
    {41.8, 0.0, 0.280891438104, -0.348772786097, 0.348772786097, 0.006, 0.02, 0.968293402687, true},
    {42.1, 0.896, 0.131263094585, 0.733015341161, 1.05898465884, 0.896, 2.98666666667, 0.000195817085370, false},
    {42.4, 1.604, 0.364595666458, 1.15129468706, 2.05670531294, 0.708, 2.36, 0.00350753747121, false},
};
// Each step's sigma with its chi-square interval, its mean radius and ES, the change of sigma, the
// F test's p.
struct GroupStep {
  double charge, sigma, low, high, mean_radius, es, delta, p;
  bool flat;
};
const GroupStep kGroups[] = {
    {40.6, 0.507941925814, 0.343092946859, 0.973100351701, 0.575459968674, 1.66508258053, NAN, NAN, false},
    {40.9, 0.440511066830, 0.297546298822, 0.843918275448, 0.449438189027, 1.54508899420, -0.0674308589840, 0.696641269535, true},
    {41.2, 0.163217646105, 0.110246507200, 0.312687613990, 0.194694374753, 0.483321838944, -0.277293420726, 0.0109752042743, false},
    {41.5, 0.143788038445, 0.0971226420308, 0.275464937369, 0.174352969285, 0.466154480832, -0.0194296076593, 0.728563444845, true},
    {41.8, 0.229477667759, 0.155002304926, 0.439626634178, 0.275349296417, 0.712530701093, 0.0856896293133, 0.207637589520, true},
    {42.1, 0.416893271714, 0.281593492973, 0.798671991244, 0.378515808828, 1.64401946460, 0.187415603955, 0.111110587861, true},
    {42.4, 0.408595154156, 0.275988471097, 0.782774699244, 0.449775159561, 1.39387947829, -0.00829811755723, 0.956043078517, true},
};

TEST(LadderCommand, ByThePointOfImpactFromOneArchive) {
  const CommandResult r = travo({kTargetLadder, "--charges", "40.6:0.3", "--measure", "vertical", "--units", "us", "--format", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto records = test::parse_csv(r.out);
  ASSERT_EQ(records.size(), std::size(kVertical) + 1);
  EXPECT_EQ(test::csv_keys(records[0]), kColumns);  // the same columns, holding the heights
  EXPECT_EQ(records[0][2], "mean (in)");
  for (std::size_t k = 0; k < std::size(kVertical); ++k) {
    SCOPED_TRACE(kVertical[k].charge);
    const VerticalStep& e = kVertical[k];
    const auto& row = records[k + 1];
    expect_shown(row[0], e.charge, 1, "charge");
    EXPECT_EQ(row[1], "5");
    expect_shown(row[2], e.mean, 3, "mean");
    expect_shown(row[3], e.sd, 3, "sd");
    expect_shown(row[5], e.low, 3, "t low");
    expect_shown(row[6], e.high, 3, "t high");
    expect_shown(row[9], e.delta, 3, "rise");
    expect_shown(row[10], e.per_unit, 3, "per grain");
    expect_shown(row[11], e.p, 4, "p");
    EXPECT_EQ(row[12], e.flat ? "true" : "false");
  }
  const auto json = test::parse_json(
      travo({kTargetLadder, "--charges", "40.6:0.3", "--measure", "vertical", "--units", "us", "--format", "json"}).out);
  ASSERT_TRUE(json.ok);
  EXPECT_EQ(json.leaves.at("measure"), "vertical");
  EXPECT_EQ(json.leaves.at("units.mean"), "in");
  EXPECT_EQ(json.leaves.at("units.per_unit"), "in per gr");
  // The line over every shot's height (python3: statistics.linear_regression and its t interval).
  EXPECT_NEAR(std::stod(json.leaves.at("fit.slope")), 1.52023809524, 0.0005 + 1e-9);
  EXPECT_NEAR(std::stod(json.leaves.at("fit.slope_ci95_low")), 1.26481143074, 0.0005 + 1e-9);
  EXPECT_NEAR(std::stod(json.leaves.at("fit.slope_ci95_high")), 1.77566475973, 0.0005 + 1e-9);
  EXPECT_NEAR(std::stod(json.leaves.at("fit.intercept")), -63.0493095238, 0.0005 + 1e-9);
  EXPECT_EQ(json.leaves.at("longest_flat_run.first"), "41.2");
  EXPECT_EQ(json.leaves.at("longest_flat_run.last"), "41.8");
  // A velocity ladder names its measure too; its text and CSV are as they were.
  const auto velocity = test::parse_json(travo({kTargetLadder, "--charges", "40.6:0.3", "--units", "us", "--format", "json"}).out);
  ASSERT_TRUE(velocity.ok);
  EXPECT_EQ(velocity.leaves.at("measure"), "velocity");
  EXPECT_EQ(velocity.leaves.at("steps.3.entries"), "6");  // the hidden shot's velocity counts
  EXPECT_EQ(travo({kTargetLadder, "--charges", "40.6:0.3", "--units", "us"}).out,
            travo({kTargetLadder, "--charges", "40.6:0.3", "--units", "us", "--measure", "velocity"}).out);
}

TEST(LadderCommand, ByTheGroupFromOneArchive) {
  for (const char* units : {"us", "metric"}) {
    SCOPED_TRACE(units);
    const bool metric = std::string(units) == "metric";
    const CommandResult r = travo({kTargetLadder, "--charges", "40.6:0.3", "--measure", "group", "--units", units, "--format", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto records = test::parse_csv(r.out);
    ASSERT_EQ(records.size(), std::size(kGroups) + 1);
    EXPECT_EQ(test::csv_keys(records[0]), (std::vector<std::string>{"charge", "entries", "sigma", "sigma_ci95_low", "sigma_ci95_high",
                                                                    "mean_radius", "es", "delta", "per_unit", "p_previous", "flat"}));
    EXPECT_EQ(records[0][2], metric ? "sigma (cm)" : "sigma (in)");
    if (metric) {
      // From the mm columns, written whole: in cm, near the inches' figures times 2.54.
      for (std::size_t k = 0; k < std::size(kGroups); ++k)
        EXPECT_NEAR(std::stod(records[k + 1][2]), kGroups[k].sigma * 2.54, 0.05) << k;
      continue;
    }
    for (std::size_t k = 0; k < std::size(kGroups); ++k) {
      SCOPED_TRACE(kGroups[k].charge);
      const GroupStep& e = kGroups[k];
      const auto& row = records[k + 1];
      EXPECT_EQ(row[1], "5");
      expect_shown(row[2], e.sigma, 3, "sigma");
      expect_shown(row[3], e.low, 3, "sigma low");
      expect_shown(row[4], e.high, 3, "sigma high");
      expect_shown(row[5], e.mean_radius, 3, "mean radius");
      expect_shown(row[6], e.es, 3, "es");
      expect_shown(row[7], e.delta, 3, "change");
      expect_shown(row[9], e.p, 4, "p (F)");
      EXPECT_EQ(row[10], e.flat ? "true" : "false");
    }
  }
  const CommandResult text = travo({kTargetLadder, "--charges", "40.6:0.3", "--measure", "group", "--units", "us"});
  ASSERT_EQ(text.status, 0) << text.err;
  const std::vector<std::string> lines = test::text_lines(text.out);
  EXPECT_EQ(lines[0], "Ladder by charge, group size (Rayleigh sigma): 7 steps, 35 shots");
  EXPECT_NE(lines[1].find("Sigma  Mean radius"), std::string::npos) << lines[1];
  EXPECT_NE(text.out.find("Longest flat run (F test p > 0.05 from step to step): 41.2 to 42.4 gr., 5 steps"), std::string::npos);
  EXPECT_EQ(text.out.find("Line over"), std::string::npos);  // a group has no line
  EXPECT_EQ(text.err, "travo ladder: 7 steps, 35 shots from " + kTargetLadder + " (target), 3 left out\n");
}

TEST(LadderCommand, ByImpactsRefusals) {
  const LadderFiles files;
  const std::string list = files.plain_lists().front();
  const std::string no_x = files.write("no_x.csv", "x (in),y (in)\n,1\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{kTargetLadder, "--charges", "40.6:0.3", "--measure", "height"}, "'height' is none of velocity|vertical|group (--measure height)"},
      {{list, "--charges", "40", "--measure", "vertical"},
       list + ": a file of impacts needs a header naming its columns 'x (U)' and 'y (U)'"},
      {{no_x, "--charges", "40", "--measure", "group"}, no_x + ": the file holds no impacts (no shot with its x and y)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CommandResult r = travo(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "travo ladder: " + c.message + "\n");
  }
}

TEST(LadderCommand, TheChartOfAVerticalLadder) {
  const LadderFiles files;
  const std::string svg = files.path("vertical.svg");
  const CommandResult r = travo({kTargetLadder, "--charges", "40.6:0.3", "--measure", "vertical", "--units", "us", "--svg", svg, "--plot"},
                                {{"LC_ALL", "C.UTF-8"}});
  ASSERT_EQ(r.status, 0) << r.err;
  const test::XmlDocument doc = test::parse_xml(test::file_contents(svg));
  ASSERT_TRUE(doc.ok) << doc.error;
  test::expect_self_contained_svg(doc);
  const std::vector<std::string> texts = test::texts_of(doc);
  for (const char* text : {"Ladder: point of impact by charge", "Point of impact, up (in.)", "Charge (gr.)", "each shot's height",
                           "0.12", "+0.64"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  EXPECT_NE(r.out.find("Point of impact, up (in.)"), std::string::npos);
  EXPECT_NE(r.out.find("■ mean  │ ±1 SD  • height"), std::string::npos);
  EXPECT_NE(r.out.find("below it the rise from the step before"), std::string::npos);
  for (const std::string& line : test::text_lines(r.out)) EXPECT_LE(characters(line), 80u) << line;
}

}  // namespace
}  // namespace travo
