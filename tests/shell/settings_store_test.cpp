// TRAVO.INI as the running program finds, creates, reads and saves it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include "support/files.h"
#include "support/travo_process.h"

namespace travo {
namespace {

using test::TravoProcess;
using namespace std::string_literals;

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

// A colour is its low byte, 255 included: no colour value stands for keeping the old colours.
TEST(SettingsStore, AColourWithLowByte255PaintsIt) {
  for (const std::string screen : {"255", "-1", "511"}) {
    SCOPED_TRACE(screen);
    TravoProcess travo;
    travo.write_file("TRAVO.INI", screen + ",1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1");
    const auto r = travo.run("");
    EXPECT_EQ(r.dump.attr(3, 2), 0xFF);
    EXPECT_EQ(r.dump.attr(24, 79), 0xFF);
  }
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

// Too few values, or a file that is not the settings text at all: the corrupt file is said, erased
// and made again with the defaults.
TEST(SettingsStore, ACorruptFileIsSaidAndMadeAgain) {
  std::string utf16 = "\xFF\xFE";
  for (const char c : "31,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1\r\n"s) utf16 += std::string{c, '\0'};
  struct Case {
    std::string name;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"too few values", "31,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0"},
      {"saved as UTF-16", utf16},
      {"only commas", std::string(30, ',') + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TravoProcess travo;
    travo.write_file("TRAVO.INI", c.text);
    const auto r = travo.run("");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(travo.read_file("TRAVO.INI"), kDefaults + "0\r\n");
    EXPECT_EQ(r.dump.attr(3, 2), 0x70);
    const test::Frame* said = r.frame_with("TRAVO.INI file corrupt.");
    ASSERT_NE(said, nullptr);
    EXPECT_NE(said->dump.raw.find("It will be erased"), std::string::npos);
  }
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

// What a hostile TRAVO.INI leads to: not read as settings, a clear failure through the error
// trap, and the program ends (status 0, whatever error level the file holds).
TEST(SettingsStore, FilesThatCannotBeSettingsGoToTheErrorTrap) {
  struct Case {
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
  };
  const std::vector<Case> cases = {
      {"a directory", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
      {"a FIFO", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
      {"an error level of 300", [](const std::filesystem::path& file) {
         std::ofstream(file) << "112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,300,1\r\n";
       }},
      {"an error level of -1", [](const std::filesystem::path& file) {
         std::ofstream(file) << "112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,-1,1\r\n";
       }},
      {"no values in its first 64 KiB", [](const std::filesystem::path& file) {
         std::ofstream(file) << std::string(70000, ' ') << kDefaults << "1\r\n";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TravoProcess travo;
    c.make(travo.dir() / "TRAVO.INI");
    const auto r = travo.run("{Alt+Q}Y");
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 0) << r.error_output;
    EXPECT_EQ(r.dump.text(2, 34, 13), "Unrecoverable");
    EXPECT_TRUE(std::filesystem::exists(travo.dir() / "TRAVO.INI"));  // left as it was
  }
}

TEST(SettingsStore, AHugeFileIsReadOnlyAsFarAsItsValues) {
  const std::string values = "31,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1\r\n";
  TravoProcess small;
  small.use_own_process();  // for the memory of the run alone
  small.write_file("TRAVO.INI", values);
  const auto usual = small.run("");
  TravoProcess travo;
  travo.use_own_process();
  const auto file = travo.dir() / "TRAVO.INI";
  std::ofstream(file) << values;
  std::filesystem::resize_file(file, 200u << 20);  // 200 MB, the rest of it zero bytes
  const auto r = travo.run("");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.dump.attr(3, 2), 0x1F);
  // Measured against the same run on a small file, so that a sanitized build's own memory counts
  // on both sides.
  EXPECT_LT(r.peak_memory_kb, usual.peak_memory_kb + 64 * 1024) << "the file was read whole";
}

TEST(SettingsStore, AByteOrderMarkInFrontIsSkipped) {
  TravoProcess travo;
  travo.write_file("TRAVO.INI", "\xEF\xBB\xBF" "31,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1\r\n");
  const auto r = travo.run("");
  EXPECT_EQ(r.dump.attr(3, 2), 0x1F);  // the first value read as 31, not as 0 (black on black)
}

// Two runs saving over and over at once: neither ends in the error trap, and the file is one of
// the two versions.
TEST(SettingsStore, TwoRunsSavingAtOnceBothSucceed) {
  TravoProcess first, second;
  first.use_own_process();
  second.use_own_process();
  const auto shared = first.dir() / "cfg";
  std::filesystem::create_directory(shared);
  std::ofstream(shared / "TRAVO.INI") << kDefaults << "1\r\n";
  first.set_env("TRAVO", shared.string());
  second.set_env("TRAVO", shared.string());
  // Error level 7, then Metric and Save (or Usa and Save) a hundred times, then Quit.
  const std::string metric = "{Alt+T}E7{Enter}" + test::repeat("MS", 100) + "{Esc}{Alt+Q}Y";
  const std::string usa = "{Alt+T}E7{Enter}" + test::repeat("US", 100) + "{Esc}{Alt+Q}Y";
  test::RunResult first_result, second_result;
  std::thread other([&] { second_result = second.run(usa); });
  first_result = first.run(metric);
  other.join();
  EXPECT_EQ(first_result.status, 7) << first_result.dump.row(2);
  EXPECT_EQ(second_result.status, 7) << second_result.dump.row(2);
  const std::string text = test::file_contents(shared / "TRAVO.INI");
  EXPECT_TRUE(text == "112,1,112,112,112,127\r\n31,24,22,8,26\r\n85,112,1,0,0,1\r\n7,1\r\n" ||
              text == "112,1,112,112,112,127\r\n31,24,22,8,26\r\n85,112,0,0,1,1\r\n7,1\r\n")
      << text;
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), std::filesystem::directory_iterator()), 1);
}

// Where a new file goes when none is found: the TRAVO directory when it is there (so that every
// run finds it again), else the current directory; a TRAVO directory that is not there is passed
// over, and the program starts.
TEST(SettingsStore, WhereTheNewFileGoes) {
  struct Case {
    std::string name;
    bool make_directory;
    std::string created_in;
  };
  for (const auto& c : std::vector<Case>{{"TRAVO names a directory", true, "cfg"},
                                         {"TRAVO names no directory", false, "."}}) {
    SCOPED_TRACE(c.name);
    TravoProcess travo;
    if (c.make_directory) std::filesystem::create_directory(travo.dir() / "cfg");
    travo.set_env("TRAVO", (travo.dir() / "cfg").string());
    const auto r = travo.run("");
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.dump.text(1, 4, 4), "Path");  // the main screen, no write-protection prompt
    EXPECT_EQ(travo.read_file(c.created_in + "/TRAVO.INI"), kDefaults + "0\r\n");
    EXPECT_EQ(std::filesystem::exists(travo.dir() / "TRAVO.INI"), c.created_in == ".");
    EXPECT_FALSE(std::filesystem::exists(travo.dir() / ".config" / "travo"));  // no per-user directory
  }
}

// The read-only attribute comes back however the run ends; here the key script running out.
TEST(SettingsStore, AReadOnlyFileIsReadOnlyAgainWhenTheKeyScriptRunsOut) {
  TravoProcess travo;
  travo.write_file("TRAVO.INI", kDefaults + "1\r\n");
  std::filesystem::permissions(travo.dir() / "TRAVO.INI", std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::group_read);
  for (const std::string keys : {"", "{Alt+T}MS"}) {  // with a save in between too
    SCOPED_TRACE(keys);
    EXPECT_EQ(travo.run(keys).status, 0);
    EXPECT_EQ(std::filesystem::status(travo.dir() / "TRAVO.INI").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  }
}

// The notice of a first start: a double-line box of 44 cells a row, all of it yellow on red.
TEST(SettingsStore, FirstStartNoticeIsFortyFourCellsWide) {
  TravoProcess travo;
  travo.set_env("TRAVO_FRAMES", (travo.dir() / "frames.txt").string());
  travo.run("");
  const std::string frames = travo.read_file("frames.txt");
  const auto notice = test::parse_dump(frames.substr(0, frames.find("-- frame at")));
  EXPECT_EQ(notice.text(3, 1, 45), "╔" + test::repeat("═", 42) + "╗ ");
  EXPECT_EQ(notice.text(9, 1, 45), "║              --Please Wait--             ║ ");
  EXPECT_EQ(notice.text(10, 1, 45), "╚" + test::repeat("═", 42) + "╝ ");
  for (int row = 3; row <= 10; ++row) {
    for (int col = 1; col <= 44; ++col) EXPECT_EQ(notice.attr(row, col), 0x4E) << row << "," << col;
  }
}

}  // namespace
}  // namespace travo
