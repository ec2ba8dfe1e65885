// travo bc: the three coefficient screens' entries as options, their coefficient in each format,
// and their refusals.
#include <gtest/gtest.h>

#include "support/command_run.h"

namespace travo {
namespace {

using test::CommandResult;
using test::run_travo_command;

struct BcCase {
  std::string units;  // "us" or "metric"
  std::vector<std::string> args;
  std::string shown;  // the coefficient as the screen shows it, blanks trimmed
};

// The entries of the three screens given as options, in each unit system where it matters.
const std::vector<BcCase> kCases = {
    {"us", {"--from", "drop", "--factor", "1", "--initial-velocity", "2800", "--final-velocity", "2567", "--distance", "100"},
     "0.400"},
    {"us", {"--from", "drop", "--factor", ".9", "--initial-velocity", "3100", "--final-velocity", "2650", "--distance", "200"},
     "0.474"},
    {"metric", {"--from", "drop", "--factor", "1", "--initial-velocity", "853", "--final-velocity", "782", "--distance", "91"},
     "0.398"},
    {"us",
     {"--from", "bullets", "--reference-weight", "150", "--reference-diameter", ".308", "--reference-bc", ".4",
      "--new-weight", "180", "--new-diameter", ".308"},
     "0.480"},
    {"us",
     {"--from", "bullets", "--new-boat-tail", "--reference-weight", "150", "--reference-diameter", ".308",
      "--reference-bc", ".4", "--new-weight", "165", "--new-diameter", ".308"},
     "0.469"},
    {"us",
     {"--from", "bullets", "--reference-boat-tail", "--reference-weight", "168", "--reference-diameter", ".308",
      "--reference-bc", ".462", "--new-weight", "150", "--new-diameter", ".264"},
     "0.527"},
    {"us", {"--from", "shape", "--weight", "150", "--diameter", ".308", "--head-length", ".6", "--tip-diameter", ".06"},
     "0.295"},
    {"us",
     {"--from", "shape", "--boat-tail", "--weight", "150", "--diameter", ".308", "--head-length", ".6",
      "--tip-diameter", ".06"},
     "0.314"},
    {"metric",
     {"--from", "shape", "--weight", "9.72", "--diameter", "7.82", "--head-length", "15.24", "--tip-diameter", "1.52"},
     "0.295"},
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

    const CommandResult text = run_travo_command(with(c.args, c.units, "text"));
    ASSERT_EQ(text.status, 0) << text.err;
    const auto lines = test::text_lines(text.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("Ballistic Coefficient")) << lines.back();
    EXPECT_EQ(test::trim_blanks(lines.back().substr(std::string("Ballistic Coefficient").size())), c.shown);

    const CommandResult csv = run_travo_command(with(c.args, c.units, "csv"));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto records = test::parse_csv(csv.out);
    ASSERT_EQ(records.size(), 2u);
    ASSERT_EQ(records[0].size(), records[1].size());
    EXPECT_EQ(records[0].back(), "ballistic_coefficient");
    EXPECT_EQ(records[1].back(), c.shown);

    const CommandResult json = run_travo_command(with(c.args, c.units, "json"));
    const auto parsed = test::parse_json(json.out);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(std::stod(parsed.leaves.at("results.ballistic_coefficient")), std::stod(c.shown));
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
       "Final velocity cannot exceed initial velocity (--final-velocity 2500)"},
      {{"--from", "drop", "--initial-velocity", "2500", "--final-velocity", "2600", "--distance", "100"},
       "Final velocity cannot exceed initial velocity (--final-velocity 2600)"},
      {{"--from", "drop", "--factor", "0", "--initial-velocity", "2800", "--final-velocity", "2500", "--distance", "100"},
       "No Zeros please (--factor 0)"},
      {{"--from", "drop", "--initial-velocity", "2800", "--final-velocity", "2500"},
       "All entries must be completed before processing. (--distance is missing)"},
      {{"--from", "bullets", "--reference-weight", "150", "--reference-diameter", ".308", "--reference-bc", ".4",
        "--new-weight", "180", "--new-diameter", "0"},
       "No Zeros please (--new-diameter 0)"},
      {{"--from", "bullets", "--reference-weight", "150.25", "--reference-diameter", ".308", "--reference-bc", ".4",
        "--new-weight", "180", "--new-diameter", ".308"},
       "The entry holds at most 5 characters (--reference-weight 150.25)"},
      {{"--from", "shape", "--weight", "150", "--diameter", ".308", "--head-length", "0", "--tip-diameter", ".06"},
       "No Zeros please (--head-length 0)"},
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
