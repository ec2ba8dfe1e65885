// The ladders, the trajectory and the group the README shows are what the program writes today: the script
// that made them, run again into a fresh directory, writes the same files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/command_run.h"

namespace travo {
namespace {

namespace fs = std::filesystem;

TEST(DocsCharts, TheReadmesChartsAreCurrent) {
  const fs::path source = TRAVO_SOURCE_DIR;
  const fs::path out = fs::temp_directory_path() / ("travo-docs-" + std::to_string(::getpid()));
  fs::create_directories(out);
  // sh runs the script, with the travo under test and the directory to write to.
  const test::CommandResult r =
      test::run_command({{(source / "scripts/docs_charts.sh").string(), TRAVO_BINARY, out.string()}, "",
                         {{"TRAVO", out.string()}, {"HOME", out.string()}}, out, "/bin/sh"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* name : {"ladder.txt", "ladder.svg", "trajectory.svg", "group.txt", "group.svg", "ladder_vertical.txt",
                           "ladder_vertical.svg"}) {
    SCOPED_TRACE(name);
    const std::string written = test::file_contents(out / name);
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written, test::file_contents(source / "docs" / name)) << "run scripts/docs_charts.sh and look at the charts";
  }
  fs::remove_all(out);
}

}  // namespace
}  // namespace travo
