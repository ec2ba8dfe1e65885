// TRAVO.INI as the running program finds, creates, reads and saves it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/travo_process.h"

namespace travo {
namespace {

using test::TravoProcess;

const std::string kDefaults = "112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,";

bool read_only(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && (info.st_mode & 0222) == 0;
}

TEST(SettingsStore, MissingFileIsCreatedWithTheDefaults) {
  TravoProcess travo;
  const auto nfa = travo.run("", {"/NFA"});
  EXPECT_EQ(nfa.status, 0) << nfa.error_output;
  EXPECT_EQ(travo.read_file("TRAVO.INI"), kDefaults + "0\r\n");
  EXPECT_EQ(nfa.dump.attr(3, 2), 0x70);
  std::filesystem::remove(travo.dir() / "TRAVO.INI");
  travo.run("", {"/NRA"});
  EXPECT_EQ(travo.read_file("TRAVO.INI"), kDefaults + "0\r\n");
}

TEST(SettingsStore, TheTravoDirectoryComesFirst) {
  TravoProcess travo;
  std::filesystem::create_directory(travo.dir() / "cfg");
  std::ofstream(travo.dir() / "cfg" / "TRAVO.INI") << "31,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1";
  travo.write_file("TRAVO.INI", kDefaults + "1");
  travo.set_env("TRAVO", (travo.dir() / "cfg").string());
  const auto r = travo.run("");
  EXPECT_EQ(r.dump.attr(3, 2), 0x1F);  // the Screen colour of the TRAVO directory's file
}

TEST(SettingsStore, ValuesSpreadOverLinesAndTheFactor) {
  TravoProcess travo;
  travo.write_file("TRAVO.INI", "112,1,112,112\r\n112,127,31,24,22,8,26,85,112,0,1,0,\n.95\r\n3,1 and anything after\r\n");
  const auto r = travo.run("{Alt+P}{Enter}");
  EXPECT_EQ(r.dump.text(4, 50, 6), ".95   ");
  const auto saved = travo.run("{Alt+T}S{Esc}{Alt+Q}Y");
  EXPECT_EQ(saved.status, 3);
  EXPECT_EQ(travo.read_file("TRAVO.INI"), "112,1,112,112,112,127\r\n31,24,22,8,26\r\n85,112,0,1,0,.95\r\n3,1\r\n");
}

TEST(SettingsStore, SaveAfterMetricWritesTheUnitFlags) {
  TravoProcess travo;
  travo.run("{Alt+T}MS");  // Metric, then "Save Settings"
  EXPECT_EQ(travo.read_file("TRAVO.INI"), "112,1,112,112,112,127\r\n31,24,22,8,26\r\n85,112,1,0,0,1\r\n0,0\r\n");
}

TEST(SettingsStore, TooFewValuesIsACorruptFileThatIsMadeAgain) {
  TravoProcess travo;
  travo.write_file("TRAVO.INI", "31,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0");
  const auto r = travo.run("");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(travo.read_file("TRAVO.INI"), kDefaults + "0\r\n");
  EXPECT_EQ(r.dump.attr(3, 2), 0x70);
}

TEST(SettingsStore, AValueBeyondSixteenBitsGoesToTheErrorTrap) {
  TravoProcess travo;
  travo.write_file("TRAVO.INI", "112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,7,70000");
  const auto r = travo.run("");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.dump.text(2, 32, 17), "║ Unrecoverable ║");
  EXPECT_EQ(r.dump.text(3, 32, 17), "║ \u00A0\u00A0Screw-up    ║");  // two characters 255 indent it
  EXPECT_NE(r.tones.find(" on 1000\n"), std::string::npos);
  EXPECT_NE(r.tones.find(" on 220\n"), std::string::npos);
}

TEST(SettingsStore, AReadOnlyFileIsSavedOverAndReadOnlyAgainAtExit) {
  TravoProcess travo;
  travo.write_file("TRAVO.INI", kDefaults + "1\r\n");
  std::filesystem::permissions(travo.dir() / "TRAVO.INI", std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::group_read |
                                                              std::filesystem::perms::others_read);
  const auto r = travo.run("{Alt+T}US{Esc}{Alt+Q}Y");
  EXPECT_EQ(r.status, 0) << r.error_output;
  EXPECT_EQ(travo.read_file("TRAVO.INI"), "112,1,112,112,112,127\r\n31,24,22,8,26\r\n85,112,0,0,1,1\r\n0,1\r\n");
  EXPECT_TRUE(read_only(travo.dir() / "TRAVO.INI"));
}

TEST(SettingsStore, ErrorLevelChosenButNotSavedLastsOneRun) {
  TravoProcess travo;
  EXPECT_EQ(travo.run("{Alt+T}E7{Enter}{Esc}{Alt+Q}Y").status, 7);
  EXPECT_EQ(travo.run("{Alt+Q}Y").status, 0);
}

}  // namespace
}  // namespace travo
