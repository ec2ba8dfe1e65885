// What the programs print on standard output (a command's figures, --help, a viewer's export) is
// either all written or said to be lost: on a full disk or a closed output, one line on standard
// error and a status other than 0, as `cmd > full-disk` is expected to end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "support/command_run.h"
#include "support/files.h"
#include "toolkit/screen_image.h"

namespace travo {
namespace {

namespace fs = std::filesystem;

class StandardOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.empty());
    std::ofstream(dir_ / "velocities.txt") << "2800\n2810\n2795\n";
    ScreenCells cells{};
    for (platform::Cell& cell : cells) cell = {'x', 0x1F};
    save_screen_image((dir_ / "TRAVOSCR.ABC").string(), cells);
  }
  // The program with its standard output sent where the shell redirection says.
  test::CommandResult run(const std::string& program, const std::vector<std::string>& args,
                          const std::string& redirection) const {
    std::vector<std::string> shell_args = {"-c", "exec \"$@\" " + redirection, "sh", program};
    shell_args.insert(shell_args.end(), args.begin(), args.end());
    return test::run_command({shell_args, "", {{"TRAVO", dir_.string()}, {"HOME", dir_.string()}}, dir_, "/bin/sh"});
  }

  test::TemporaryDirectory temporary_;
  const fs::path& dir_ = temporary_.path();
};

TEST_F(StandardOutput, AWriteThatFailsIsSaidAndEndsWithAFailure) {
  struct Case {
    std::string name;
    std::string program;
    std::vector<std::string> args;
  };
  const std::vector<Case> cases = {
      {"travo path", TRAVO_BINARY,
       {"path", "--units", "us", "--factor", "1", "--interval", "100", "--sight-height", "1.5", "--weight", "150",
        "--velocity", "2800", "--bc", ".4"}},
      {"travo stats", TRAVO_BINARY, {"stats", "velocities.txt"}},
      {"travo ladder", TRAVO_BINARY, {"ladder", "velocities.txt", "velocities.txt", "--charges", "40:0.5"}},
      {"travo --help", TRAVO_BINARY, {"--help"}},
      {"travo path --help", TRAVO_BINARY, {"path", "--help"}},
      {"show --html", SHOW_BINARY, {"ABC", "--html"}},
      {"fanfaro --ansi", FANFARO_BINARY, {"ABC", "--ansi"}},
      {"show --version", SHOW_BINARY, {"--version"}},
  };
  struct Output {
    std::string redirection;
    std::string reason;
  };
  const std::vector<Output> outputs = {{">/dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(c.program, c.args, ">/dev/null").status, 0);
    for (const Output& output : outputs) {
      SCOPED_TRACE(output.redirection);
      const test::CommandResult r = run(c.program, c.args, output.redirection);
      EXPECT_EQ(r.status, 1);
      // The last line says it, with the system's reason when the failed write was the last one.
      const std::string name = fs::path(c.program).filename().string();
      const std::string said = name + ": cannot write to standard output";
      const std::vector<std::string> lines = test::text_lines(r.err);
      ASSERT_FALSE(lines.empty());
      EXPECT_TRUE(lines.back() == said || lines.back() == said + ": " + output.reason) << r.err;
    }
  }
}

// A usage error keeps its own status, and its message stays the first line.
TEST_F(StandardOutput, AnErrorAlreadyReportedKeepsItsStatus) {
  const test::CommandResult r = run(TRAVO_BINARY, {"stats", "missing.txt"}, ">/dev/full");
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_EQ(r.err.find("cannot write to standard output"), std::string::npos) << r.err;
}

// With standard output closed, a file the command opens does not take its place: the chart holds
// the chart alone.
TEST_F(StandardOutput, AClosedOutputIsNoFileOfTheCommands) {
  const test::CommandResult r =
      run(TRAVO_BINARY,
          {"path", "--units", "us", "--factor", "1", "--interval", "100", "--sight-height", "1.5", "--weight", "150",
           "--velocity", "2800", "--bc", ".4", "--svg", "chart.svg"},
          ">&-");
  EXPECT_EQ(r.status, 1);
  const std::string chart = test::file_contents(dir_ / "chart.svg");
  EXPECT_TRUE(chart.starts_with("<?xml")) << chart.substr(0, 80);
  EXPECT_EQ(chart.find("MUZZLE"), std::string::npos);
}

}  // namespace
}  // namespace travo
