// travo bc against the three coefficient screens on the same entries.
#include <gtest/gtest.h>

#include "support/command_run.h"
#include "support/screen_test.h"

namespace travo {
namespace {

using test::CommandResult;
using test::run_travo_command;

std::string blanked(const std::vector<std::string>& values) {
  std::string keys;
  for (const std::string& v : values) keys += "{Alt+C}" + v + "{Enter}";
  return keys;
}

std::string plain(const std::vector<std::string>& values) {
  std::string keys;
  for (const std::string& v : values) keys += v + "{Enter}";
  return keys;
}

struct BcCase {
  std::string units;             // "us" or "metric"
  std::string screen_keys;       // after the units: opens the screen and types the entries
  int row = 0, col = 0, width = 0;  // the result cells
  std::vector<std::string> args;
};

std::string metric_if(const std::string& units) { return units == "metric" ? test::kMetric : ""; }

const std::vector<BcCase> kCases = {
    {"us", "{Alt+C}{Enter}" + blanked({"1", "2800", "2567", "100"}), 16, 49, 8,
     {"--from", "drop", "--factor", "1", "--initial-velocity", "2800", "--final-velocity", "2567", "--distance", "100"}},
    {"us", "{Alt+C}{Enter}" + blanked({".9", "3100", "2650", "200"}), 16, 49, 8,
     {"--from", "drop", "--factor", ".9", "--initial-velocity", "3100", "--final-velocity", "2650", "--distance", "200"}},
    {"metric", "{Alt+C}{Enter}" + blanked({"1", "853", "782", "91"}), 16, 49, 8,
     {"--from", "drop", "--factor", "1", "--initial-velocity", "853", "--final-velocity", "782", "--distance", "91"}},
    {"us", "{Alt+C}{Down}{Enter}NN" + plain({"150", ".308", ".4", "180", ".308"}), 16, 66, 7,
     {"--from", "bullets", "--reference-weight", "150", "--reference-diameter", ".308", "--reference-bc", ".4",
      "--new-weight", "180", "--new-diameter", ".308"}},
    {"us", "{Alt+C}{Down}{Enter}NY" + plain({"150", ".308", ".4", "165", ".308"}), 16, 66, 7,
     {"--from", "bullets", "--new-boat-tail", "--reference-weight", "150", "--reference-diameter", ".308",
      "--reference-bc", ".4", "--new-weight", "165", "--new-diameter", ".308"}},
    {"us", "{Alt+C}{Down}{Enter}YN" + plain({"168", ".308", ".462", "150", ".264"}), 16, 66, 7,
     {"--from", "bullets", "--reference-boat-tail", "--reference-weight", "168", "--reference-diameter", ".308",
      "--reference-bc", ".462", "--new-weight", "150", "--new-diameter", ".264"}},
    {"us", "{Alt+C}{Down}{Down}{Enter}N" + plain({"150", ".308", ".6", ".06"}), 17, 47, 7,
     {"--from", "shape", "--weight", "150", "--diameter", ".308", "--head-length", ".6", "--tip-diameter", ".06"}},
    {"us", "{Alt+C}{Down}{Down}{Enter}Y" + plain({"150", ".308", ".6", ".06"}), 17, 47, 7,
     {"--from", "shape", "--boat-tail", "--weight", "150", "--diameter", ".308", "--head-length", ".6",
      "--tip-diameter", ".06"}},
    {"metric", "{Alt+C}{Down}{Down}{Enter}N" + plain({"9.72", "7.82", "15.24", "1.52"}), 17, 47, 7,
     {"--from", "shape", "--weight", "9.72", "--diameter", "7.82", "--head-length", "15.24", "--tip-diameter", "1.52"}},
};

std::vector<std::string> with(std::vector<std::string> args, const std::string& units, const std::string& format) {
  args.insert(args.begin(), "bc");
  args.insert(args.end(), {"--units", units, "--format", format});
  return args;
}

TEST(BcCommand, EveryFormatShowsTheScreensCoefficient) {
  ASSERT_TRUE(test::have_python3());
  for (const BcCase& c : kCases) {
    std::string trace;
    for (const auto& a : c.args) trace += a + " ";
    SCOPED_TRACE(c.units + " " + trace);
    const auto screen = test::run_travo(metric_if(c.units) + c.screen_keys);
    const std::string shown = test::trim_blanks(screen.dump.text(c.row, c.col, c.width));
    ASSERT_FALSE(shown.empty());

    const CommandResult text = run_travo_command(with(c.args, c.units, "text"));
    ASSERT_EQ(text.status, 0) << text.err;
    const auto lines = test::text_lines(text.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("Ballistic Coefficient")) << lines.back();
    EXPECT_EQ(test::trim_blanks(lines.back().substr(std::string("Ballistic Coefficient").size())), shown);

    const CommandResult csv = run_travo_command(with(c.args, c.units, "csv"));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto records = test::parse_csv(csv.out);
    ASSERT_EQ(records.size(), 2u);
    ASSERT_EQ(records[0].size(), records[1].size());
    EXPECT_EQ(records[0].back(), "ballistic_coefficient");
    EXPECT_EQ(std::stod(records[1].back()), std::stod(shown));

    const CommandResult json = run_travo_command(with(c.args, c.units, "json"));
    const auto parsed = test::parse_json(json.out);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(std::stod(parsed.leaves.at("results.ballistic_coefficient")), std::stod(shown));
    EXPECT_EQ(parsed.leaves.at("unit_system"), c.units);
  }
}

TEST(BcCommand, RefusalsCarryTheScreensMessages) {
  struct Refusal {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Refusal> refusals = {
      {{"--from", "drop", "--initial-velocity", "2500", "--final-velocity", "2500", "--distance", "100"},
       "Final velocity cannot exceed initial velocity"},
      {{"--from", "drop", "--initial-velocity", "2500", "--final-velocity", "2600", "--distance", "100"},
       "Final velocity cannot exceed initial velocity"},
      {{"--from", "drop", "--factor", "0", "--initial-velocity", "2800", "--final-velocity", "2500", "--distance", "100"},
       "No Zeros please"},
      {{"--from", "drop", "--initial-velocity", "2800", "--final-velocity", "2500"},
       "All entries must be completed before processing."},
      {{"--from", "bullets", "--reference-weight", "150", "--reference-diameter", ".308", "--reference-bc", ".4",
        "--new-weight", "180", "--new-diameter", "0"},
       "No Zeros please"},
      {{"--from", "bullets", "--reference-weight", "150.25", "--reference-diameter", ".308", "--reference-bc", ".4",
        "--new-weight", "180", "--new-diameter", ".308"},
       "longer than the entry's 5 characters"},
      {{"--from", "shape", "--weight", "150", "--diameter", ".308", "--head-length", "0", "--tip-diameter", ".06"},
       "No Zeros please"},
      {{"--from", "sky"}, "--from"},
      {{"--from", "shape", "--boat-tail=yes"}, "takes no value"},
  };
  for (const Refusal& refusal : refusals) {
    std::vector<std::string> args = {"bc"};
    args.insert(args.end(), refusal.args.begin(), refusal.args.end());
    SCOPED_TRACE(refusal.message);
    const CommandResult r = run_travo_command(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("travo bc: ")) << r.err;
    EXPECT_NE(r.err.find(refusal.message), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace travo
