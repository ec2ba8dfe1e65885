// SHOW and FANFARO: one saved screen from the current directory, its text export, their messages.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/program_copy.h"
#include "support/screen_file_fixture.h"
#include "support/travo_process.h"
#include "viewers/viewer.h"

namespace travo {
namespace {

using test::RunResult;
using test::TravoProcess;
namespace fs = std::filesystem;

struct Program {
  const char* path;
  const char* name;
};
const Program kPrograms[] = {{SHOW_BINARY, "SHOW"}, {FANFARO_BINARY, "FANFARO"}};

// A viewer in a fresh directory of its own; FANFARO's tune is given the key reads it needs.
class ViewerRun {
 public:
  explicit ViewerRun(const Program& program) : program_(program) { process_.set_program(program.path); }

  // A screen shown ends with status 0; nothing to show (no extension, no such file) with 2.
  RunResult run(const std::vector<std::string>& args, const std::string& keys = "", int status = 0) {
    RunResult r = process_.run(keys, args);
    EXPECT_EQ(r.status, status) << program_.name << " " << r.error_output;
    return r;
  }
  TravoProcess& process() { return process_; }
  bool exists(const std::string& name) const { return fs::exists(process_.dir() / name); }

 private:
  Program program_;
  TravoProcess process_;
};

// FANFARO looks at the keyboard once before each text of its tune; these reads find no key.
std::string through_the_tune(const Program& program) {
  return std::string(program.name) == "FANFARO" ? test::repeat("{Wait}", 100) : "";
}

TEST(Viewers, UsageWithoutAnExtension) {
  for (const Program& program : kPrograms) {
    ViewerRun viewer(program);
    const RunResult r = viewer.run({}, "", 2);
    const std::string usage = "The syntax is  `" + std::string(program.name) + " XYZ'  where XYZ is a TRAVOSCR file extension.";
    EXPECT_EQ(r.dump.text(1, 1, static_cast<int>(usage.size())), usage) << program.name;
    EXPECT_EQ(r.dump.attr(1, 1), 0x07) << program.name;
    EXPECT_EQ(r.dump.cursor_row, 1) << program.name << ": the cursor does not move";
    EXPECT_EQ(r.dump.cursor_col, 1) << program.name;
    EXPECT_EQ(r.tones, "") << program.name;
  }
}

TEST(Viewers, UsageTexts) {
  EXPECT_EQ(usage_text("SHOW"), "The syntax is  `SHOW XYZ'  where XYZ is a TRAVOSCR file extension.");
  EXPECT_EQ(usage_text("FANFARO"), "The syntax is  `FANFARO XYZ'  where XYZ is a TRAVOSCR file extension.");
}

TEST(Viewers, MissingFileIsNamed) {
  for (const Program& program : kPrograms) {
    ViewerRun viewer(program);
    viewer.process().write_file("TRAVOSCR.q", test::screen_file_bytes('q', 0x1F));  // case counts
    const RunResult r = viewer.run({"Q"}, "{Esc}", 2);
    EXPECT_EQ(r.dump.row(1), "Can't find TRAVOSCR.Q" + std::string(59, ' ')) << program.name;
    EXPECT_EQ(r.dump.row(2), std::string(80, ' ')) << program.name;
  }
}

TEST(Viewers, ShowTheScreenAndExportIt) {
  for (const Program& program : kPrograms) {
    ViewerRun viewer(program);
    viewer.process().write_file("TRAVOSCR.ABC", test::screen_file_bytes('s', 0x4E, "\xC9\xCD\xBB shown"));
    const std::string tune = through_the_tune(program);

    const RunResult shown = viewer.run({"ABC"}, tune + "x{Down}");
    EXPECT_EQ(shown.dump.text(1, 1, 12), "╔═╗ shownsss") << program.name;
    EXPECT_EQ(shown.dump.attr(25, 80), 0x4E) << program.name;
    EXPECT_FALSE(shown.dump.cursor_on) << program.name;
    EXPECT_FALSE(viewer.exists("TRAVOTXT.ABC")) << program.name;

    const RunResult ended = viewer.run({"ABC"}, tune + "{F9}{Esc}");
    const std::string text = viewer.process().read_file("TRAVOTXT.ABC");
    ASSERT_EQ(text.size(), 2050u) << program.name;
    EXPECT_EQ(text.substr(0, 12), "\xC9\xCD\xBB shownsss") << program.name;
    EXPECT_EQ(text.substr(80, 2), "\r\n") << program.name;
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(ended.dump.row(row), std::string(80, ' ')) << program.name;
    EXPECT_EQ(ended.dump.attr(1, 1), 0x07) << program.name;
    EXPECT_TRUE(ended.dump.cursor_on) << program.name;
  }
}

TEST(Viewers, F9ExportsTheDisplayAsItIsNow) {
  ViewerRun viewer(kPrograms[0]);
  viewer.process().write_file("TRAVOSCR.1", test::screen_file_bytes('1', 0x07));
  viewer.process().write_file("TRAVOTXT.1", "an older export, replaced without a question");
  viewer.run({"1"}, "{F9}{F9}{Esc}");
  EXPECT_EQ(viewer.process().read_file("TRAVOTXT.1").substr(0, 80), std::string(80, '1'));
  EXPECT_EQ(viewer.process().read_file("TRAVOTXT.1").size(), 2050u);
}

TEST(Viewers, ReadOnlyScreenFileIsShown) {
  ViewerRun viewer(kPrograms[0]);
  viewer.process().write_file("TRAVOSCR.RO", test::screen_file_bytes('r', 0x07));
  test::make_read_only(viewer.process().dir() / "TRAVOSCR.RO");
  EXPECT_EQ(viewer.run({"RO"}, "x").dump.text(1, 1, 3), "rrr");
}

TEST(Viewers, TailLeavingTheCurrentDirectoryIsNotFound) {
  struct Case {
    std::string tail;
    std::string file;  // where the tail would lead; it exists
  };
  const Case cases[] = {
      {"X/IN", "TRAVOSCR.X/IN"},
      {"X/../TRAVOSCR.ABC", "TRAVOSCR.ABC"},
      {"X/..", "TRAVOSCR.X/.."},
      {"..", "TRAVOSCR..."},
  };
  for (const Program& program : kPrograms) {
    for (const Case& c : cases) {
      ViewerRun viewer(program);
      fs::create_directory(viewer.process().dir() / "TRAVOSCR.X");
      fs::create_directory(viewer.process().dir() / "TRAVOTXT.X");
      viewer.process().write_file("TRAVOSCR.X/IN", test::screen_file_bytes('i', 0x07));
      viewer.process().write_file("TRAVOSCR.ABC", test::screen_file_bytes('a', 0x07));
      if (c.tail == "..") viewer.process().write_file("TRAVOSCR...", test::screen_file_bytes('d', 0x07));
      const RunResult r = viewer.run({c.tail}, "{F9}{Esc}", 2);
      EXPECT_EQ(r.dump.text(1, 1, 20 + static_cast<int>(c.tail.size())), "Can't find TRAVOSCR." + c.tail)
          << program.name << " " << c.tail;
      EXPECT_TRUE(fs::is_empty(viewer.process().dir() / "TRAVOTXT.X")) << program.name << " " << c.tail;
    }
  }
}

// Something other than a regular file under the name: a FIFO, a directory or a device.
void make_other_than_file(const fs::path& path, const std::string& kind) {
  if (kind == "FIFO") {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  }
  if (kind == "directory") fs::create_directory(path);
  if (kind == "device") fs::create_symlink("/dev/zero", path);
}

const char* const kOtherKinds[] = {"FIFO", "directory", "device"};

// Only a regular file is shown: anything else of the name is refused with a message naming it,
// where "Can't find" would go, and nothing waits on it.
TEST(Viewers, AScreenFileThatIsNoRegularFileIsRefused) {
  for (const Program& program : kPrograms) {
    for (const std::string kind : kOtherKinds) {
      SCOPED_TRACE(std::string(program.name) + " " + kind);
      ViewerRun viewer(program);
      make_other_than_file(viewer.process().dir() / "TRAVOSCR.FIF", kind);
      const RunResult r = viewer.run({"FIF"}, "{Esc}", 2);
      EXPECT_FALSE(r.timed_out);
      EXPECT_EQ(r.dump.row(1), "TRAVOSCR.FIF is not a regular file" + std::string(46, ' '));
      EXPECT_EQ(r.dump.row(2), std::string(80, ' '));
    }
  }
}

// F9 writes the text only to a regular file (or a new one): anything else of the name is left
// alone, named for a moment over the screen, and the screen comes back.
TEST(Viewers, F9RefusesATextExportThatIsNoRegularFile) {
  for (const Program& program : kPrograms) {
    for (const std::string kind : kOtherKinds) {
      SCOPED_TRACE(std::string(program.name) + " " + kind);
      ViewerRun viewer(program);
      viewer.process().write_file("TRAVOSCR.ABC", test::screen_file_bytes('s', 0x4E));
      make_other_than_file(viewer.process().dir() / "TRAVOTXT.ABC", kind);
      const RunResult r = viewer.run({"ABC"}, through_the_tune(program) + "{F9}x");
      EXPECT_FALSE(r.timed_out);
      const test::Frame* said = r.frame_with("TRAVOTXT.ABC is not a regular file");
      ASSERT_NE(said, nullptr);
      EXPECT_EQ(said->dump.text(1, 1, 36), "TRAVOTXT.ABC is not a regular filess");
      EXPECT_EQ(said->dump.attr(1, 1), 0x4E);  // in the colours there
      EXPECT_EQ(r.dump.row(1), std::string(80, 's'));
      EXPECT_FALSE(fs::is_regular_file(viewer.process().dir() / "TRAVOTXT.ABC"));
    }
  }
}

// A screen TRAVO saved is found by the viewers started from the same directory with the same
// environment: in the current directory first, then where TRAVO keeps its screens (TRAVO, else
// the program's directory, else the per-user directory when that one cannot be written).
class ScreensTravoSaved : public ::testing::Test {
 protected:
  using Env = std::map<std::string, std::string>;

  // Bullet Path saved with F9 as TRAVOSCR.XYZ.
  void save_with_travo(const Env& env = {}) {
    const test::CommandResult saved = copy_.run("travo", {"/NFA"}, "{Alt+P}{Enter}{F9}XYZ{Enter}", env);
    ASSERT_EQ(saved.status, 0) << saved.err;
  }
  // Both viewers show it full screen and with --ansi.
  void expect_shown(const std::string& row_4, const Env& env = {}) {
    for (const Program& program : kPrograms) {
      SCOPED_TRACE(program.name);
      const std::string name = fs::path(program.path).filename().string();
      const test::CommandResult r = copy_.run(name, {"XYZ"}, through_the_tune(program) + "x", env);
      EXPECT_EQ(test::parse_dump(r.out).text(4, 19, static_cast<int>(row_4.size())), row_4);
      const test::CommandResult ansi = copy_.run(name, {"XYZ", "--ansi"}, "", env);
      EXPECT_EQ(ansi.status, 0) << ansi.err;
      EXPECT_NE(ansi.out.find(row_4), std::string::npos);
    }
  }

  test::ProgramCopy copy_;
};

const std::string kSaved = " Atmospheric Correction ";

TEST_F(ScreensTravoSaved, InTheProgramsDirectory) {
  save_with_travo();
  ASSERT_TRUE(fs::exists(copy_.bin() / "TRAVOSCR.XYZ"));
  expect_shown(kSaved);
}

TEST_F(ScreensTravoSaved, TheCurrentDirectoryComesFirst) {
  save_with_travo();
  std::ofstream(copy_.work() / "TRAVOSCR.XYZ", std::ios::binary) << test::screen_file_bytes('c', 0x07);
  expect_shown(std::string(kSaved.size(), 'c'));
}

TEST_F(ScreensTravoSaved, InTheTravoDirectory) {
  const fs::path shots = copy_.root() / "shots";
  fs::create_directory(shots);
  save_with_travo({{"TRAVO", shots.string()}});
  ASSERT_TRUE(fs::exists(shots / "TRAVOSCR.XYZ"));
  expect_shown(kSaved, {{"TRAVO", shots.string()}});
  for (const Program& program : kPrograms) {  // without TRAVO the directory is not looked in
    const test::CommandResult r = copy_.run(fs::path(program.path).filename().string(), {"XYZ"}, "x");
    EXPECT_EQ(test::parse_dump(r.out).text(1, 1, 23), "Can't find TRAVOSCR.XYZ") << program.name;
  }
}

TEST_F(ScreensTravoSaved, InThePerUserDirectory) {
  if (!copy_.make_bin_unwritable()) GTEST_SKIP() << "no directory here takes no files";
  save_with_travo();
  ASSERT_TRUE(fs::exists(copy_.home() / ".config/travo/TRAVOSCR.XYZ"));
  expect_shown(kSaved);
}

TEST_F(ScreensTravoSaved, OneThatIsNoRegularFileIsRefusedByItsPath) {
  const fs::path shots = copy_.root() / "shots";
  fs::create_directory(shots);
  ASSERT_EQ(::mkfifo((shots / "TRAVOSCR.XYZ").c_str(), 0600), 0);
  for (const std::string option : {"--ansi", "--html"}) {
    const test::CommandResult r = copy_.run("show", {"XYZ", option}, "", {{"TRAVO", shots.string()}});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "show: " + (shots / "TRAVOSCR.XYZ").string() + " is not a regular file\n");
  }
}

TEST(ViewerTail, LeadingBlanksAndTabsGoCaseStays) {
  struct Case {
    std::vector<std::string> args;
    std::string tail;
  };
  const Case cases[] = {{{}, ""}, {{"abc"}, "abc"}, {{" \tX1"}, "X1"}, {{"A", "B"}, "A B"}, {{"Z "}, "Z "}};
  for (const Case& c : cases) {
    std::vector<char*> argv{const_cast<char*>("show")};
    for (const auto& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    EXPECT_EQ(viewer_tail(static_cast<int>(argv.size()), argv.data()), c.tail) << ::testing::PrintToString(c.args);
  }
}

}  // namespace
}  // namespace travo
