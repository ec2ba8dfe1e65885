// Showscreen: the sorted list of screen files, moving through it, showing and exporting one.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/frames.h"
#include "support/screen_file_fixture.h"
#include "screens/capture/showscreen.h"
#include "support/travo_process.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

using test::RunResult;
using test::TravoProcess;
namespace fs = std::filesystem;

const std::string kBrowse = "{Alt+N}{Enter}";
constexpr int kMenu = 0x70;
constexpr int kHighlight = 0x1F;

class Showscreen : public ::testing::Test {
 protected:
  RunResult run(const std::string& keys) { return travo_.run_ok(keys); }
  void add_screen(const std::string& extension, char ch = 'x') {
    travo_.write_file("TRAVOSCR." + extension, test::screen_file_bytes(ch, 0x4E));
  }
  // "TRAVOSCR.A01" ... "TRAVOSCR.Ann"
  void add_numbered_screens(int count) {
    for (int i = 1; i <= count; ++i) add_screen((i < 10 ? "A0" : "A") + std::to_string(i));
  }

  TravoProcess travo_;
};

// The place of entry i (0-34) of the page.
int row_of(int i) { return 10 + i % 7; }
int col_of(int i) { return 8 + 14 * (i / 7); }

// The names shown on the page, in order, and which of them is highlighted (0 for none).
struct Page {
  std::vector<std::string> names;
  int highlighted = 0;
};

Page page_of(const test::Dump& dump) {
  Page page;
  for (int i = 0; i < 35; ++i) {
    const std::string name = dump.text(row_of(i), col_of(i), 12);
    if (name == std::string(12, ' ')) break;
    page.names.push_back(name);
    if (dump.attr(row_of(i), col_of(i)) == kHighlight) page.highlighted = i + 1;
  }
  return page;
}

std::string numbered(int i) { return "TRAVOSCR." + std::string(i < 10 ? "A0" : "A") + std::to_string(i); }

TEST_F(Showscreen, Layout) {
  add_screen("1");
  const RunResult r = run(kBrowse);
  EXPECT_EQ(r.dump.text(1, 1, 1), "┌");
  EXPECT_EQ(r.dump.text(1, 30, 21), "┤ <Esc = Main Menu> ├");
  EXPECT_EQ(r.dump.text(2, 2, 78), test::repeat("▒", 78));
  EXPECT_EQ(r.dump.attr(2, 2), 0x70);
  EXPECT_EQ(r.dump.row(25), " Use the Arrow Keys to select a screen file.  <Enter> to display.  F10 = Repeat ");
  EXPECT_EQ(r.dump.text(9, 6, 72), "┌" + test::repeat("─", 70) + "┐");
  EXPECT_EQ(r.dump.text(17, 6, 72), "└" + test::repeat("─", 70) + "┘");
  for (int row = 10; row <= 16; ++row) {
    EXPECT_EQ(r.dump.text(row, 6, 1), "│") << row;
    EXPECT_EQ(r.dump.text(row, 77, 1), "│") << row;
    EXPECT_EQ(r.dump.text(row, 7, 70), row == 10 ? " TRAVOSCR.1" + std::string(59, ' ') : std::string(70, ' ')) << row;
    EXPECT_EQ(r.dump.attr(row, 7), kMenu) << row;
  }
  EXPECT_EQ(r.dump.attr(10, 8), kHighlight);
  EXPECT_EQ(r.dump.attr(10, 19), kHighlight);
  EXPECT_EQ(r.dump.attr(10, 20), kMenu);
  EXPECT_FALSE(r.dump.cursor_on);
}

TEST_F(Showscreen, BlankPaddingSortsFirstAndLettersWithoutCase) {
  for (const char* extension : {"10", "1", "ABC", "2", "abd", "ABE"}) add_screen(extension);
  const Page page = page_of(run(kBrowse).dump);
  const std::vector<std::string> expected = {"TRAVOSCR.1  ", "TRAVOSCR.10 ", "TRAVOSCR.2  ",
                                             "TRAVOSCR.ABC", "TRAVOSCR.abd", "TRAVOSCR.ABE"};
  EXPECT_EQ(page.names, expected);
  EXPECT_EQ(page.highlighted, 1);
}

TEST(ScreenNameOrder, Table) {
  struct Case {
    std::vector<std::string> names, sorted;
  };
  const Case cases[] = {
      {{"TRAVOSCR.10 ", "TRAVOSCR.1  ", "TRAVOSCR.ABC", "TRAVOSCR.2  "},
       {"TRAVOSCR.1  ", "TRAVOSCR.10 ", "TRAVOSCR.2  ", "TRAVOSCR.ABC"}},
      {{"TRAVOSCR.b  ", "TRAVOSCR.A  ", "TRAVOSCR.C  "}, {"TRAVOSCR.A  ", "TRAVOSCR.b  ", "TRAVOSCR.C  "}},
      {{"TRAVOSCR.AB", "TRAVOSCR.A"}, {"TRAVOSCR.A", "TRAVOSCR.AB"}},
      {{"TRAVOSCR._  ", "TRAVOSCR.Z  ", "TRAVOSCR.!  "}, {"TRAVOSCR.!  ", "TRAVOSCR.Z  ", "TRAVOSCR._  "}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names = c.names;
    sort_screen_names(names);
    EXPECT_EQ(names, c.sorted) << ::testing::PrintToString(c.names);
  }
}

TEST_F(Showscreen, MovingThroughThirtySixFiles) {
  add_numbered_screens(36);
  struct Case {
    std::string keys;
    int first;     // the entry shown top left
    int selected;  // the entry highlighted
  };
  const Case cases[] = {
      {"", 1, 1},
      {test::repeat("{Down}", 34), 1, 35},
      {test::repeat("{Down}", 35), 8, 36},           // Down from 35 scrolls by one column
      {test::repeat("{Down}", 36), 8, 36},           // no further than the last
      {test::repeat("{Down}", 35) + "{Up}", 8, 35},
      {test::repeat("{Down}", 35) + test::repeat("{Up}", 28), 8, 8},
      {test::repeat("{Down}", 35) + test::repeat("{Up}", 29), 1, 7},  // Up above the page scrolls back
      {"{Up}", 1, 1},
      {test::repeat("{Right}", 4) + test::repeat("{Down}", 4), 1, 33},
      {test::repeat("{Right}", 4) + test::repeat("{Down}", 4) + "{Right}", 8, 36},  // Right from 33: the last
      {test::repeat("{Right}", 5), 8, 36},
      {test::repeat("{Down}", 4) + "{Left}", 1, 1},  // Left on the first column: entry 1
      {"{Left}", 1, 1},
      {test::repeat("{Down}", 35) + "{Left}", 8, 29},
      {test::repeat("{Down}", 35) + test::repeat("{Left}", 4), 8, 8},
      {test::repeat("{Down}", 35) + test::repeat("{Left}", 5), 1, 1},
  };
  for (const Case& c : cases) {
    const Page page = page_of(run(kBrowse + c.keys).dump);
    ASSERT_FALSE(page.names.empty()) << c.keys;
    EXPECT_EQ(page.names.front(), numbered(c.first)) << c.keys;
    EXPECT_EQ(page.names.size(), static_cast<std::size_t>(std::min(35, 36 - c.first + 1))) << c.keys;
    EXPECT_EQ(page.highlighted, c.selected - c.first + 1) << c.keys;
  }
}

TEST_F(Showscreen, OtherKeysRebuildTheListOnTheFirstName) {
  add_numbered_screens(3);
  for (const std::string key : {"x", "{F10}", "{Tab}", "{F1}"}) {
    const Page page = page_of(run(kBrowse + "{Down}{Down}" + key).dump);
    EXPECT_EQ(page.names.size(), 3u) << key;
    EXPECT_EQ(page.highlighted, 1) << key;
  }
}

TEST_F(Showscreen, EscReturnsToTheOpenMenu) {
  add_screen("1");
  const RunResult menu = run("{Alt+N}");
  const RunResult back = run(kBrowse + "{Esc}");
  EXPECT_EQ(back.dump.rows, menu.dump.rows);
}

TEST_F(Showscreen, EnterShowsTheScreenAndF9ExportsIt) {
  add_screen("1", 'a');
  travo_.write_file("TRAVOSCR.ABC", test::screen_file_bytes('z', 0x4E, "\xDA\xC4\xBF saved"));
  const RunResult shown = run(kBrowse + "{Down}{Enter}");
  EXPECT_EQ(shown.dump.text(1, 1, 12), "┌─┐ savedzzz");
  EXPECT_EQ(shown.dump.row(25), test::repeat("z", 80));
  EXPECT_EQ(shown.dump.attr(25, 80), 0x4E);

  const RunResult ignored = run(kBrowse + "{Down}{Enter}x{Down}{F1}");
  EXPECT_EQ(ignored.dump.text(1, 1, 12), "┌─┐ savedzzz") << "other keys change nothing";

  const RunResult exported = run(kBrowse + "{Down}{Enter}{F9}");
  const std::string text = travo_.read_file("TRAVOTXT.ABC");
  ASSERT_EQ(text.size(), 2050u);
  EXPECT_EQ(text.substr(0, 12), "\xDA\xC4\xBF savedzzz");
  EXPECT_EQ(text.substr(80, 2), "\r\n");
  EXPECT_EQ(text.substr(2048, 2), "\r\n");
  EXPECT_EQ(page_of(exported.dump).highlighted, 1) << "back in the list, on the first name";

  for (const std::string key : {"{Esc}", "{F10}"}) {
    const RunResult back = run(kBrowse + "{Down}{Enter}" + key);
    EXPECT_EQ(page_of(back.dump).names.size(), 2u) << key;
  }
}

TEST_F(Showscreen, ListsReadOnlyFilesButNoDirectories) {
  add_screen("RO");
  test::make_read_only(travo_.dir() / "TRAVOSCR.RO");
  fs::create_directory(travo_.dir() / "TRAVOSCR.DIR");
  add_screen("1");
  const std::vector<std::string> expected = {"TRAVOSCR.1  ", "TRAVOSCR.RO "};
  EXPECT_EQ(page_of(run(kBrowse).dump).names, expected);
}

TEST_F(Showscreen, TravoNamesTheOnlyDirectoryListed) {
  add_screen("HERE");
  fs::create_directory(travo_.dir() / "screens");
  travo_.write_file("screens/TRAVOSCR.THR", test::screen_file_bytes('t', 0x1F));
  travo_.set_env("TRAVO", (travo_.dir() / "screens").string());
  const RunResult listed = run(kBrowse);
  EXPECT_EQ(page_of(listed.dump).names, std::vector<std::string>{"TRAVOSCR.THR"});
  run(kBrowse + "{Enter}{F9}");
  EXPECT_EQ(travo_.read_file("screens/TRAVOTXT.THR").size(), 2050u);
  EXPECT_FALSE(fs::exists(travo_.dir() / "TRAVOTXT.THR"));
}

// The text of a message box of width 30 at row 11, its lines joined by blanks.
std::string message_of(const test::Dump& frame) {
  EXPECT_EQ(frame.text(11, 23, 34), "╔" + test::repeat("═", 32) + "╗");
  std::string text;
  for (int row = 12; frame.text(row, 23, 1) == "║"; ++row) {
    std::string line = frame.text(row, 25, 30);
    line.erase(line.find_last_not_of(' ') + 1);
    text += (text.empty() ? "" : " ") + line;
  }
  return text;
}

// Only regular files are listed: not a FIFO, a link to one, a directory or a device, which could
// neither be shown nor waited on.
TEST_F(Showscreen, ListsOnlyRegularFiles) {
  add_screen("1");
  add_screen("LNR");
  fs::create_symlink("TRAVOSCR.1", travo_.dir() / "TRAVOSCR.LN1");  // a link to a screen file counts
  ASSERT_EQ(::mkfifo((travo_.dir() / "TRAVOSCR.FIF").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((travo_.dir() / "fifo").c_str(), 0600), 0);
  fs::create_symlink("fifo", travo_.dir() / "TRAVOSCR.LNK");
  fs::create_symlink("/dev/zero", travo_.dir() / "TRAVOSCR.DEV");
  const RunResult r = run(kBrowse + "{Down}{Down}{Down}{Enter}");
  EXPECT_FALSE(r.timed_out);
  const RunResult listed = run(kBrowse);
  EXPECT_EQ(page_of(listed.dump).names, (std::vector<std::string>{"TRAVOSCR.1  ", "TRAVOSCR.LN1", "TRAVOSCR.LNR"}));
}

// F9 on a shown screen writes its text only to a regular file (or a new one); anything else of
// the name is named in a box for a moment, left alone, and the list comes back.
TEST_F(Showscreen, F9RefusesATextExportThatIsNoRegularFile) {
  add_screen("ABC");
  ASSERT_EQ(::mkfifo((travo_.dir() / "TRAVOTXT.ABC").c_str(), 0600), 0);
  const RunResult r = run(kBrowse + "{Enter}{F9}");
  EXPECT_FALSE(r.timed_out);
  const test::Frame* said = r.frame_with("TRAVOTXT.ABC is not a");
  ASSERT_NE(said, nullptr);
  EXPECT_EQ(message_of(said->dump), "TRAVOTXT.ABC is not a regular file.");
  EXPECT_EQ(page_of(r.dump).names, std::vector<std::string>{"TRAVOSCR.ABC"});
  EXPECT_TRUE(fs::is_fifo(travo_.dir() / "TRAVOTXT.ABC"));
}

TEST_F(Showscreen, NoFilesIsSaidWithTheDirectoryThenTheMenu) {
  add_screen("HERE");  // not in the directory TRAVO names
  const fs::path empty = travo_.dir() / "empty";
  fs::create_directory(empty);
  travo_.set_env("TRAVO", empty.string());
  travo_.set_env("TRAVO_FRAMES", (travo_.dir() / "frames.txt").string());
  const RunResult menu = run("{Alt+N}");
  const RunResult r = run(kBrowse);
  EXPECT_EQ(r.dump.rows, menu.dump.rows);

  const auto frames = test::frames_of(travo_.read_file("frames.txt"));
  ASSERT_FALSE(frames.empty());
  const test::Dump& shown = frames.back();
  // However long the temporary directory's path, and wherever the box breaks it.
  std::string expected;
  for (std::string line : message_box_lines(" Can't find any TRAVOSCR files in " + empty.string() + "/ directory.", 30)) {
    line.erase(0, line.find_first_not_of(' '));
    line.erase(line.find_last_not_of(' ') + 1);
    expected += (expected.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(message_of(shown), expected);
  EXPECT_TRUE(expected.starts_with("Can't find any TRAVOSCR files in /")) << expected;
  EXPECT_EQ(shown.attr(12, 25), 0x1A);
  EXPECT_EQ(shown.row(25), " Use the Arrow Keys to select a screen file.  <Enter> to display.  F10 = Repeat ");
  EXPECT_FALSE(shown.cursor_on);
}

}  // namespace
}  // namespace travo

namespace travo {
namespace {

// However long the directory, the no-files box and its shadow stay on the screen: the middle of
// the directory's name is left out.
TEST_F(Showscreen, NoFilesBoxFitsWithALongDirectory) {
  fs::path empty = travo_.dir();
  while (empty.string().size() < 600) empty /= std::string(60, 'd');
  fs::create_directories(empty);
  travo_.set_env("TRAVO", empty.string());
  const RunResult r = run(kBrowse);
  ASSERT_FALSE(r.frames.empty());
  const test::Dump& shown = r.frames.back().dump;
  int bottom = 0;
  for (int row = 12; row <= 25; ++row)
    if (shown.text(row, 23, 1) == "╚") bottom = row;
  ASSERT_GT(bottom, 0);
  EXPECT_LE(bottom, 24);
  const std::string message = message_of(shown);
  EXPECT_EQ(message.rfind("Can't find any TRAVOSCR files in " + empty.string().substr(0, 20), 0), 0u) << message;
  EXPECT_NE(message.find("..."), std::string::npos);
  EXPECT_TRUE(message.ends_with("d/ directory.")) << message;
}

}  // namespace
}  // namespace travo
