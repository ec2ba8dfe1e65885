// travo stats against Functions and Compare Raw Data on the same strings; its input and its errors.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/command_line.h"
#include "support/command_run.h"
#include "support/screen_test.h"

namespace travo {
namespace {

using test::CommandResult;
using test::run_travo_command;

const std::vector<std::string> kTenShots = {"2801", "2795", "2810", "2788", "2803",
                                            "2799", "2812", "2790", "2806", "2797"};
const std::vector<std::string> kFourShots = {"2750", "2760", "2745", "2755"};

std::string one_a_line(const std::vector<std::string>& values) {
  std::string text;
  for (const auto& v : values) text += v + "\n";
  return text;
}

// The values typed into the grid, the last one ended with F5.
std::string grid_keys(const std::vector<std::string>& values) {
  std::string keys;
  for (std::size_t i = 0; i + 1 < values.size(); ++i) keys += values[i] + "{Enter}";
  return keys + values.back() + "{F5}";
}

// A screen row inside the frame as text: the ░ fill read as blanks.
std::string unshaded_row(const test::RunResult& r, int row) {
  std::string text = r.dump.text(row, 2, 78);
  for (std::size_t at; (at = text.find("░")) != std::string::npos;) text.replace(at, std::string("░").size(), " ");
  return test::rtrim(text);
}

// A directory of input files for one test.
class StatsFiles {
 public:
  StatsFiles() : dir_(std::filesystem::temp_directory_path() / ("travo-stats-" + std::to_string(::getpid()) + "-" + std::to_string(count_++))) {
    std::filesystem::create_directories(dir_);
  }
  ~StatsFiles() { std::filesystem::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }

 private:
  static inline int count_ = 0;
  std::filesystem::path dir_;
};

// The text format is the Functions result screen's rows, and CSV and JSON hold its figures:
// whole and decimal velocities, and a string without spread (no Q line).
TEST(StatsCommand, OneStringShowsTheFunctionsFigures) {
  const std::vector<std::vector<std::string>> strings = {
      kTenShots, {"1050.5", "1047", "1052.25", "1049", "1051"}, {"3000", "3000", "3000"}};
  for (const auto& values : strings) {
    SCOPED_TRACE(one_a_line(values));
    const auto screen = test::run_travo("{Alt+S}{Enter}" + grid_keys(values));
    ASSERT_NE(screen.dump.row(3).find("Entries"), std::string::npos);
    const CommandResult text = run_travo_command({"stats"}, one_a_line(values));
    ASSERT_EQ(text.status, 0) << text.err;
    const auto lines = test::text_lines(text.out);
    std::vector<int> rows = {3, 6, 9, 12, 15, 18};
    if (!unshaded_row(screen, 21).empty()) rows.push_back(21);
    // The screen's rows, then each interval by its kind.
    ASSERT_EQ(lines.size(), rows.size() + 6);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(lines[i], unshaded_row(screen, rows[i]));
    EXPECT_EQ(lines[rows.size() + 1], "Intervals:");
    EXPECT_EQ(lines[rows.size() + 2].find("  95% of the mean, normal (1.96, as above)"), 0u);

    const auto records = test::parse_csv(run_travo_command({"stats", "--format", "csv"}, one_a_line(values)).out);
    ASSERT_EQ(records.size(), 2u);
    const auto parsed = test::parse_json(run_travo_command({"stats", "--format", "json"}, one_a_line(values)).out);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // The figures of the screen, each after its label.
    const auto after = [&](int row, int col, int n) { return test::trim_blanks(screen.dump.text(row, col, n)); };
    const std::map<std::string, std::string> figures = {
        {"low", after(6, 11, 20)}, {"mean", after(6, 41, 18)}, {"high", after(6, 67, 12)},
        {"population_variance", after(9, 24, 20)}, {"population_sd", after(9, 64, 15)},
        {"sample_variance", after(12, 24, 20)}, {"sample_sd", after(12, 64, 15)}};
    for (const auto& [key, shown] : figures) {
      SCOPED_TRACE(key);
      const std::vector<std::string> keys = test::csv_keys(records[0]);
      const auto column = std::find(keys.begin(), keys.end(), key) - keys.begin();
      ASSERT_LT(static_cast<std::size_t>(column), records[1].size());
      EXPECT_EQ(std::stod(records[1][static_cast<std::size_t>(column)]), std::stod(shown));
      EXPECT_EQ(std::stod(parsed.leaves.at("results." + key)), std::stod(shown));
    }
    EXPECT_EQ(parsed.leaves.at("results.entries"), std::to_string(values.size()));
  }
}

// Beside the screen's normal intervals, the mean's from Student's t and the SD's own, each named
// by its kind: a 5-shot SD of 7 could be 4 to 20.
// Without a file travo stats reads standard input: on a terminal it says so before it waits.
TEST(StatsCommand, OnATerminalSaysItReadsStandardInput) {
  const std::string said =
      "travo stats: reading velocities from standard input, one a line; end them with Ctrl+D (travo stats --help names "
      "the files it reads)\n";
  for (const bool terminal : {true, false})
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"stats"}, {"stats", "-"}}) {
      SCOPED_TRACE(std::to_string(terminal) + " " + args.back());
      std::istringstream in("2800\n2810\n2790\n");
      std::ostringstream out, err;
      EXPECT_EQ(cli::run_command_line(args, in, out, err, terminal), 0);
      EXPECT_EQ(err.str().starts_with(said), terminal) << err.str();
      EXPECT_NE(out.str().find("2800"), std::string::npos) << out.str();
    }
}

TEST(StatsCommand, EachIntervalIsNamedByItsKind) {
  const std::string five = "2800\n2810\n2790\n2800\n2804\n";
  EXPECT_EQ(test::text_lines(run_travo_command({"stats"}, five).out),
            (std::vector<std::string>{"                                 5 Entries",
                                      "   Low    2790                   Mean   2800.8            High    2810",
                                      "   Variance (\xCF\x83\xC2\xB2)       42.56               Std. Deviation (\xCF\x83)  6.523803",
                                      "   Variance (s\xC2\xB2)       53.2                Std. Deviation (s)  7.293833",
                                      "   The 95% confidence interval is between  2794.407 and  2807.193",
                                      "   The 99% confidence interval is between  2792.384 and  2809.216",
                                      "   Q =   19.60",
                                      "",
                                      "Intervals:",
                                      "  95% of the mean, normal (1.96, as above)  2794.407 to 2807.193",
                                      "  99% of the mean, normal (2.58, as above)  2792.384 to 2809.216",
                                      "  95% of the mean, Student's t (4 degrees)  2791.744 to 2809.856",
                                      "  95% of the SD, chi-square (4 degrees)     4.369977 to 20.95923"}));
  const auto parsed = test::parse_json(run_travo_command({"stats", "--format", "json"}, five).out);
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_EQ(parsed.leaves.at("results.ci95_low"), "2794.407");
  EXPECT_EQ(parsed.leaves.at("results.t_ci95_low"), "2791.744");
  EXPECT_EQ(parsed.leaves.at("results.t_ci95_high"), "2809.856");
  EXPECT_EQ(parsed.leaves.at("results.sd_ci95_low"), "4.369977");
  EXPECT_EQ(parsed.leaves.at("results.sd_ci95_high"), "20.95923");
  const auto csv = test::parse_csv(run_travo_command({"stats", "--format", "csv"}, five).out);
  ASSERT_EQ(csv.size(), 2u);
  EXPECT_NE(std::find(csv[0].begin(), csv[0].end(), "sd_ci95_high (ft/s)"), csv[0].end());
}

// Two files: the t test of Compare Raw Data, the same means, variances and probabilities.
TEST(StatsCommand, TwoStringsShowTheComparison) {
  StatsFiles files;
  struct Pair {
    std::vector<std::string> one, two;
  };
  const std::vector<Pair> pairs = {
      {kTenShots, kFourShots},
      {{"2795", "2799", "2801"}, {"2800", "2806", "2804", "2809", "2798"}},  // the second mean the greater
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(one_a_line(p.one) + "--\n" + one_a_line(p.two));
    const auto screen = test::run_travo("{Alt+S}R" + grid_keys(p.one) + grid_keys(p.two));
    const std::string a = files.write("one.txt", one_a_line(p.one));
    const std::string b = files.write("two.txt", one_a_line(p.two));
    const CommandResult text = run_travo_command({"stats", a, b});
    ASSERT_EQ(text.status, 0) << text.err;
    const auto lines = test::text_lines(text.out);
    ASSERT_EQ(lines.size(), 8u);
    // The two result lines, each where the screen writes it inside the result box.
    EXPECT_EQ(screen.dump.text(18, 9, int(test::utf8_length(lines[6])) - 7), lines[6].substr(7));
    EXPECT_EQ(screen.dump.text(20, 15, int(test::utf8_length(lines[7])) - 13), lines[7].substr(13));
    const auto parsed = test::parse_json(run_travo_command({"stats", a, b, "--format", "json"}).out);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    for (int c = 1; c <= 2; ++c) {
      const int col = c == 1 ? 20 : 63;
      const std::string section = "case_" + std::to_string(c) + ".";
      EXPECT_EQ(std::stod(parsed.leaves.at(section + "mean")), std::stod(test::trim_blanks(screen.dump.text(5, col, 9))));
      EXPECT_EQ(std::stod(parsed.leaves.at(section + "variance")), std::stod(test::trim_blanks(screen.dump.text(7, col, 9))));
      EXPECT_EQ(std::stod(parsed.leaves.at(section + "sd")), std::stod(test::trim_blanks(screen.dump.text(9, col, 9))));
      EXPECT_EQ(std::stod(parsed.leaves.at(section + "entries")), std::stod(test::trim_blanks(screen.dump.text(11, col, 5))));
    }
    const std::string line18 = screen.dump.row(18);
    EXPECT_NE(line18.find(parsed.leaves.at("results.greater") + " is greater than " + parsed.leaves.at("results.than")),
              std::string::npos);
    EXPECT_NE(line18.find(parsed.leaves.at("results.probability_greater") + "%"), std::string::npos) << line18;
  }
}

// A header names the velocity column, or --column gives it by number or name.
TEST(StatsCommand, CsvColumnsByHeaderOrNumber) {
  StatsFiles files;
  std::string with_header = "shot,velocity (fps),temp\n";
  std::string bare;
  for (std::size_t i = 0; i < kTenShots.size(); ++i) {
    with_header += std::to_string(i + 1) + "," + kTenShots[i] + ",71\n";
    bare += std::to_string(i + 1) + ",\"" + kTenShots[i] + "\"\n";
  }
  const std::string expected = run_travo_command({"stats"}, one_a_line(kTenShots)).out;
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(run_travo_command({"stats", files.write("h.csv", with_header)}).out, expected);
  EXPECT_EQ(run_travo_command({"stats", "--column", "2"}, bare).out, expected);
  EXPECT_EQ(run_travo_command({"stats", "--column", "2", files.write("h2.csv", with_header)}).out, expected);
  EXPECT_EQ(run_travo_command({"stats", "--column", "VELOCITY (FPS)", "-"}, with_header).out, expected);
  const CommandResult unnamed = run_travo_command({"stats"}, bare);
  EXPECT_EQ(unnamed.status, 2);
  EXPECT_NE(unnamed.err.find("--column"), std::string::npos) << unnamed.err;
}

// Every line that is not a number is named with its line number, and nothing is computed.
TEST(StatsCommand, InputErrorsNameTheirLines) {
  struct Bad {
    std::string input;
    std::vector<std::string> errors;  // what standard error holds, line by line
  };
  const std::vector<Bad> cases = {
      {"2801\n2795\n28l0\n2788\n", {"travo stats: standard input:3: '28l0' is not a number"}},
      {"2801\n-2795\n2810\n\n1e3\n2788\n",
       {"travo stats: standard input:2: '-2795' is not a number", "travo stats: standard input:5: '1e3' is not a number"}},
      // A first line that is a word is the column's header.
      {"velocity\n2801\n2795\nfast\n2788\n", {"travo stats: standard input:4: 'fast' is not a number"}},
      {"shot,velocity\n1,2801\n2,\n3,2795\n4,2810\n", {"travo stats: standard input:3: '' is not a number"}},
      {"2801\n2795\n", {"travo stats: This program requires at least 3 entries (standard input holds 2)"}},
      // A Latin-1 byte is no UTF-8: the message shows U+FFFD in its place.
      {"2801\n28\xE9" "0\n2795\n", {"travo stats: standard input:2: '28\xEF\xBF\xBD" "0' is not a number"}},
      {"", {"travo stats: standard input: the file is empty"}},
      {"\n  \n", {"travo stats: standard input: the file holds no shots"}},
  };
  for (const Bad& bad : cases) {
    SCOPED_TRACE(bad.input);
    const CommandResult r = run_travo_command({"stats"}, bad.input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(test::text_lines(r.err), bad.errors);
  }
  const CommandResult missing = run_travo_command({"stats", "/nonexistent/string.txt"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "travo stats: /nonexistent/string.txt: no such file or directory\n");
}

// 80 is the entry grid's limit, not the command line's.
TEST(StatsCommand, AStringOfAnyLength) {
  std::string thousand;
  for (int i = 0; i < 1000; ++i) thousand += std::to_string(2790 + i % 21) + "\n";
  const CommandResult r = run_travo_command({"stats", "--format", "json"}, thousand);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto parsed = test::parse_json(r.out);
  EXPECT_EQ(parsed.leaves.at("results.entries"), "1000");
  EXPECT_EQ(parsed.leaves.at("results.low"), "2790");
  EXPECT_EQ(parsed.leaves.at("results.high"), "2810");
  // 100 000 shots keep their spread: python's statistics.stdev gives 6.05524207802349.
  std::string many;
  for (int i = 0; i < 100000; ++i) many += std::to_string(2780 + i % 21) + "\n";
  const auto large = test::parse_json(run_travo_command({"stats", "--format", "json"}, many).out);
  ASSERT_TRUE(large.ok) << large.error;
  EXPECT_EQ(large.leaves.at("results.mean"), "2790");
  EXPECT_EQ(large.leaves.at("results.sample_sd"), "6.055242");
  EXPECT_EQ(large.leaves.at("results.q"), "21.47");
}

TEST(StatsCommand, TwoStringsHoldAtMostSeventyEntries) {
  StatsFiles files;
  std::string forty, thirty, thirty_one;
  for (int i = 0; i < 40; ++i) forty += std::to_string(2800 + i % 7) + "\n";
  for (int i = 0; i < 30; ++i) thirty += std::to_string(2790 + i % 5) + "\n";
  thirty_one = thirty + "2791\n";
  const std::string a = files.write("a", forty), b = files.write("b", thirty), c = files.write("c", thirty_one);
  EXPECT_EQ(run_travo_command({"stats", a, b}).status, 0);
  const CommandResult r = run_travo_command({"stats", a, c});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "travo stats: Total ` Entries ' may not exceed 70 (40 + 31)\n");
}

}  // namespace
}  // namespace travo
