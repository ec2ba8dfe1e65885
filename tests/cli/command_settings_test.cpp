// The commands read TRAVO.INI where the full screen finds it, and write nothing anywhere: no
// probe file, no settings file, no directory.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/command_run.h"
#include "support/directory_watch.h"
#include "support/program_copy.h"

namespace travo {
namespace {

namespace fs = std::filesystem;

const std::string kMetricSettings = "112,1,112,112,112,127,31,24,22,8,26,85,112,1,0,0,1,0,1\r\n";

// Every command once, the help and the version among them, each run to a result.
const std::vector<std::vector<std::string>> kCommands = {
    {"--help"},
    {"--version"},
    {"path", "--help"},
    {"path", "--interval", "100", "--sight-height", "1.5", "--weight", "150", "--velocity", "2800", "--bc", ".4"},
    {"bc", "--from", "drop", "--initial-velocity", "2800", "--final-velocity", "2500", "--distance", "100"},
    {"stats"},
    {"atmos", "--altitude", "1000"},
    {"energy", "--weight", "150", "--velocity", "2800"},
    {"twist", "--diameter", ".308", "--length", "1.2"},
    {"barrel", "--initial-temperature", "60", "--new-temperature", "80", "--initial-barrel", "24", "--new-barrel",
     "22", "--initial-velocity", "2800"},
    {"count", "--spacing", "10", "--count", "1234"},
    {"ball", "--grains", "100"},
};

std::string joined(const std::vector<std::string>& args) {
  std::string text;
  for (const auto& arg : args) text += (text.empty() ? "" : " ") + arg;
  return text;
}

test::CommandResult run_in(const test::ProgramCopy& copy, const std::vector<std::string>& args) {
  return copy.run("travo", args, "", {}, "2800\n2810\n2795\n");
}

std::string unit_system_of(const test::ProgramCopy& copy) {
  const test::CommandResult r = run_in(copy, {"ball", "--grains", "100", "--format", "json"});
  const auto at = r.out.find("\"unit_system\": \"");
  return at == std::string::npos ? r.out + r.err : r.out.substr(at + 16, r.out.find('"', at + 16) - at - 16);
}

TEST(CommandSettings, CommandsWriteNothing) {
  test::ProgramCopy copy;
  test::DirectoryWatch watch({copy.root(), copy.bin(), copy.work()});
  for (const auto& args : kCommands) {
    SCOPED_TRACE(joined(args));
    const test::CommandResult r = run_in(copy, args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(watch.changes(), std::vector<std::string>{});
  }
}

TEST(CommandSettings, UnwritableProgramDirectoryMakesNoPerUserDirectory) {
  test::ProgramCopy copy;
  if (!copy.make_bin_unwritable()) GTEST_SKIP() << "no directory here takes no files";
  test::DirectoryWatch watch({copy.root(), copy.bin(), copy.work()});
  for (const auto& args : kCommands) {
    SCOPED_TRACE(joined(args));
    EXPECT_EQ(run_in(copy, args).status, 0);
    EXPECT_EQ(watch.changes(), std::vector<std::string>{});
  }
  EXPECT_FALSE(fs::exists(copy.home()));
}

// The program's directory, or the per-user directory when the program's cannot be written, or
// the current directory: the first TRAVO.INI there gives the unit system.
TEST(CommandSettings, SettingsAreReadWhereTheFullScreenFindsThem) {
  {
    test::ProgramCopy copy;
    EXPECT_EQ(unit_system_of(copy), "mixed");  // the defaults, with no TRAVO.INI anywhere
    std::ofstream(copy.work() / "TRAVO.INI") << kMetricSettings;
    EXPECT_EQ(unit_system_of(copy), "metric");
  }
  {
    test::ProgramCopy copy;
    std::ofstream(copy.bin() / "TRAVO.INI") << kMetricSettings;
    EXPECT_EQ(unit_system_of(copy), "metric");
  }
  test::ProgramCopy copy;
  fs::create_directories(copy.home() / ".config/travo");
  std::ofstream(copy.home() / ".config/travo/TRAVO.INI") << kMetricSettings;
  EXPECT_EQ(unit_system_of(copy), "mixed");  // the program's directory takes files: it comes first
  if (!copy.make_bin_unwritable()) GTEST_SKIP() << "no directory here takes no files";
  EXPECT_EQ(unit_system_of(copy), "metric");
}

// A unit system that was not asked for with --units is said on standard error, in every format,
// with where it came from: TRAVO.INI, or the defaults when there is none.
TEST(CommandSettings, TheUnitSystemOfTheSettingsIsSaid) {
  const std::vector<std::string> barrel = {"barrel", "--initial-temperature", "70", "--new-temperature", "40",
                                           "--initial-barrel", "24", "--new-barrel", "20", "--initial-velocity", "2800"};
  test::ProgramCopy copy;
  for (const std::string format : {"text", "csv", "json"}) {
    SCOPED_TRACE(format);
    std::vector<std::string> args = barrel;
    args.insert(args.end(), {"--format", format});
    EXPECT_EQ(run_in(copy, args).err, "travo barrel: units: mixed (the default: no TRAVO.INI)\n");
    std::ofstream(copy.work() / "TRAVO.INI") << test::kDefaultSettingsFile;
    EXPECT_EQ(run_in(copy, args).err, "travo barrel: units: mixed (from TRAVO.INI)\n");
    std::ofstream(copy.work() / "TRAVO.INI") << kMetricSettings;
    EXPECT_EQ(run_in(copy, args).err, "travo barrel: units: metric (from TRAVO.INI)\n");
    args.insert(args.end(), {"--units", "mixed"});
    EXPECT_EQ(run_in(copy, args).err, "");  // asked for: nothing to say
    fs::remove(copy.work() / "TRAVO.INI");
  }
  // Every command whose figures depend on it says it; a refusal stays its one line.
  std::ofstream(copy.work() / "TRAVO.INI") << test::kDefaultSettingsFile;
  for (const auto& args : kCommands) {
    if (args.back() == "--help" || args[0] == "--version" || args[0] == "ball") continue;
    SCOPED_TRACE(joined(args));
    const test::CommandResult r = run_in(copy, args);
    EXPECT_NE(r.err.find("travo " + args[0] + ": units: mixed (from TRAVO.INI)\n"), std::string::npos) << r.err;
  }
  EXPECT_EQ(run_in(copy, {"ball", "--grains", "100"}).err, "");  // nothing of a ball depends on it
  EXPECT_EQ(run_in(copy, {"atmos", "--altitude", "12000"}).err,
            "travo atmos: The highest altitude is 10000 m (--altitude 12000)\n");
}

// A TRAVO.INI that is no regular file is never waited on: the command goes on with the defaults.
TEST(CommandSettings, ASettingsFifoIsNotWaitedFor) {
  test::ProgramCopy copy;
  ASSERT_EQ(::mkfifo((copy.bin() / "TRAVO.INI").c_str(), 0600), 0);
  const test::CommandResult r = run_in(copy, {"ball", "--grains", "100"});
  EXPECT_EQ(r.status, 0) << "124: it waited for a writer";
  EXPECT_NE(r.out.find("100"), std::string::npos);
}

}  // namespace
}  // namespace travo
