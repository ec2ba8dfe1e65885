// The raw entry grid: four columns of twenty windows, the count of entries and the keys that
// change it, as the Functions and Compare Raw Data screens use it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/stats/stats_runs.h"
#include "support/screen_test.h"

namespace travo {
namespace {

using stats_test::counted_entries;
using stats_test::entered;
using stats_test::kOpenCompareRawData;
using stats_test::kOpenFunctions;
using stats_test::kScreen;
using test::repeat;
using test::RunResult;

using test::run;

const std::string kShadedLine = repeat("░", 16);
const std::string kKeyLine =
    " F1=Help  F3=Calc'r  F5=Process  F7=Ins Line  F8=Del Line  F9=Sv Scrn  F10=Redo ";

// Where entry k's line starts.
int entry_row(int k) { return (k - 1) % 20 + 3; }
int entry_col(int k) { return (k - 1) / 20 * 19 + 4; }

// The label and window of entry k as the screen shows them.
std::string line_of(const RunResult& r, int k) { return r.dump.text(entry_row(k), entry_col(k), 16); }
std::string window_of(const RunResult& r, int k) { return r.dump.text(entry_row(k), entry_col(k) + 6, 10); }

void expect_cursor_on_entry(const RunResult& r, int k) {
  EXPECT_EQ(r.dump.cursor_row, entry_row(k));
  EXPECT_EQ(r.dump.cursor_col, entry_col(k) + 6);
}

// The entry count as the result screen reports it after F5.
void expect_entries_reported(const RunResult& r, const std::string& expected) {
  EXPECT_EQ(r.dump.text(3, 34, int(expected.size())), expected);
}

// Values 1 ... n typed, then a blank line after them left with Enter: n entries, cursor on n.
std::string exactly(int n) { return counted_entries(n) + "{Enter}"; }

TEST(RawEntryGrid, Layout) {
  const auto r = run(kOpenFunctions + "2800{Enter}");
  EXPECT_EQ(r.dump.row(1), "┌" + repeat("─", 28) + "┤ <Esc = Main Menu> ├" + repeat("─", 29) + "┐");
  EXPECT_EQ(r.dump.text(2, 1, 50), "│" + repeat("░", 30) + "│  Data  Entry  │" + repeat("░", 2));
  EXPECT_EQ(r.dump.row(25), kKeyLine);
  EXPECT_EQ(r.dump.attr(25, 1), 0x70);
  EXPECT_EQ(line_of(r, 1), "  1■>░2800      ");
  EXPECT_EQ(line_of(r, 2), "  2■>░          ");
  EXPECT_EQ(line_of(r, 3), kShadedLine);  // not visited yet
  EXPECT_EQ(r.dump.attr(3, 10), kScreen);
  expect_cursor_on_entry(r, 2);
  EXPECT_TRUE(r.dump.cursor_on);
}

TEST(RawEntryGrid, LabelsOfEveryColumn) {
  const auto r = run(kOpenFunctions + counted_entries(61));
  EXPECT_EQ(line_of(r, 9), "  9■>░9         ");
  EXPECT_EQ(line_of(r, 10), " 10■>░10        ");
  EXPECT_EQ(line_of(r, 21), " 21■>░21        ");
  EXPECT_EQ(line_of(r, 40), " 40■>░40        ");
  EXPECT_EQ(line_of(r, 61), " 61■>░61        ");
  expect_cursor_on_entry(r, 62);
}

TEST(RawEntryGrid, TitlesOfTheThreeUses) {
  EXPECT_EQ(run(kOpenFunctions).dump.text(2, 32, 17), "│  Data  Entry  │");
  const auto raw = run(kOpenCompareRawData + entered({"1", "2"}) + "3{F5}");
  EXPECT_EQ(raw.dump.text(2, 32, 17), "│ Case #2 Entry │");
  EXPECT_EQ(line_of(raw, 2), kShadedLine);  // a new, empty grid
  EXPECT_EQ(run(kOpenCompareRawData).dump.text(2, 32, 17), "│ Case #1 Entry │");
}

TEST(RawEntryGrid, EnterOnEntry80StaysThere) {
  const auto r = run(kOpenFunctions + counted_entries(80));
  expect_cursor_on_entry(r, 80);
  EXPECT_EQ(window_of(r, 80), "80        ");
  EXPECT_EQ(test::tone_frequencies(r.tones), std::vector<int>{440});
  expect_entries_reported(run(kOpenFunctions + counted_entries(80) + "{F5}"), " 80 Entries ");
}

// The grid has no place for an 81st entry: F7 at 80 entries is refused like a key without meaning.
TEST(RawEntryGrid, InsertWithEightyEntriesIsRefused) {
  const auto r = run(kOpenFunctions + counted_entries(80) + "{Up}{F7}");
  expect_cursor_on_entry(r, 79);
  EXPECT_EQ(window_of(r, 79), "79        ");
  EXPECT_EQ(window_of(r, 80), "80        ");
  EXPECT_EQ(test::tone_frequencies(r.tones), (std::vector<int>{440, 440}));
  const auto processed = run(kOpenFunctions + counted_entries(80) + "{Up}{F7}{F5}");
  expect_entries_reported(processed, " 80 Entries ");
  EXPECT_EQ(processed.dump.text(6, 34, 12), " Mean   40.5");
}

TEST(RawEntryGrid, AnEmptiedNewLineIsRemoved) {
  const auto r = run(kOpenFunctions + exactly(5));
  EXPECT_EQ(line_of(r, 6), kShadedLine);
  EXPECT_EQ(r.dump.attr(8, 4), kScreen);
  expect_cursor_on_entry(r, 5);
  EXPECT_EQ(window_of(r, 5), "5         ");
  expect_entries_reported(run(kOpenFunctions + exactly(5) + "{F5}"), " 5 Entries ");
}

// A line emptied in the middle lowers the count all the same: the last line leaves the screen
// and the sample, the emptied one stays in it as 0.
TEST(RawEntryGrid, ALineEmptiedInTheMiddleDropsTheLastOne) {
  const std::string keys = kOpenFunctions + exactly(5) + "{Up}{Up}{Alt+C}{Enter}";
  const auto r = run(keys);
  EXPECT_EQ(line_of(r, 5), kShadedLine);
  EXPECT_EQ(line_of(r, 4), "  4■>░4         ");
  expect_cursor_on_entry(r, 2);
  const auto processed = run(keys + "{F5}");
  expect_entries_reported(processed, " 4 Entries ");
  EXPECT_EQ(processed.dump.text(6, 4, 9), " Low    0");
  EXPECT_EQ(processed.dump.text(6, 34, 12), " Mean   1.75");
}

// A blank window ends with Up whatever key left it, F5 included.
TEST(RawEntryGrid, FiveInABlankWindowMovesUp) {
  const auto r = run(kOpenFunctions + entered({"2800", "2810", "2790"}) + "{F5}");
  EXPECT_EQ(r.dump.row(25), kKeyLine);
  EXPECT_EQ(line_of(r, 4), kShadedLine);
  expect_cursor_on_entry(r, 3);
}

TEST(RawEntryGrid, TabMovesAColumnOnlyWithinTheEntries) {
  struct Case {
    int n;
    int lands_on;
  };
  for (const Case c : {Case{22, 3}, Case{23, 23}}) {
    SCOPED_TRACE("n = " + std::to_string(c.n));
    for (const std::string key : {"{Tab}", "{Ctrl+Right}"}) {
      SCOPED_TRACE(key);
      const auto r = run(kOpenFunctions + exactly(c.n) + "{Ctrl+Home}{Down}{Down}" + key);
      expect_cursor_on_entry(r, c.lands_on);
      EXPECT_EQ(r.tones.find(" on 440"), std::string::npos);
    }
  }
}

TEST(RawEntryGrid, BackTabMovesAColumnLeft) {
  struct Case {
    std::string keys;
    int lands_on;
  };
  const std::vector<Case> cases = {
      {"{Ctrl+End}{BackTab}", 25},   // from entry 45
      {"{Ctrl+End}{Ctrl+Left}", 25},
      {"{Ctrl+Home}{BackTab}", 1},   // the first column stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto r = run(kOpenFunctions + exactly(45) + c.keys);
    expect_cursor_on_entry(r, c.lands_on);
  }
}

TEST(RawEntryGrid, CtrlHomeAndCtrlEndGoToTheEnds) {
  const auto home = run(kOpenFunctions + exactly(25) + "{Ctrl+Home}");
  expect_cursor_on_entry(home, 1);
  EXPECT_EQ(line_of(home, 25), " 25■>░25        ");
  const auto end = run(kOpenFunctions + exactly(25) + "{Ctrl+Home}{Ctrl+End}");
  expect_cursor_on_entry(end, 25);
}

TEST(RawEntryGrid, UpFromTheTopOfAColumn) {
  const auto second = run(kOpenFunctions + exactly(25) + "{Ctrl+End}{Up}{Up}{Up}{Up}{Up}");
  expect_cursor_on_entry(second, 20);
  const auto first = run(kOpenFunctions + exactly(5) + "{Ctrl+Home}{Up}");
  expect_cursor_on_entry(first, 1);
}

TEST(RawEntryGrid, DeleteLineMovesTheRestUp) {
  const auto r = run(kOpenFunctions + entered({"10", "20", "30", "40", "50"}) + "{Enter}{Up}{Up}{Up}{F8}");
  EXPECT_EQ(line_of(r, 1), "  1■>░10        ");
  EXPECT_EQ(line_of(r, 2), "  2■>░30        ");
  EXPECT_EQ(line_of(r, 3), "  3■>░40        ");
  EXPECT_EQ(line_of(r, 4), "  4■>░50        ");
  EXPECT_EQ(line_of(r, 5), kShadedLine);
  expect_cursor_on_entry(r, 2);
  const auto processed =
      run(kOpenFunctions + entered({"10", "20", "30", "40", "50"}) + "{Enter}{Up}{Up}{Up}{F8}{F5}");
  expect_entries_reported(processed, " 4 Entries ");
  EXPECT_EQ(processed.dump.text(6, 34, 12), " Mean   32.5");
}

// The window's text is not stored before its line goes: typing then F8 drops what was typed.
TEST(RawEntryGrid, DeleteLineDropsWhatWasTyped) {
  const auto r = run(kOpenFunctions + exactly(3) + "{Up}{Alt+C}77{F8}");
  EXPECT_EQ(line_of(r, 2), "  2■>░3         ");
  EXPECT_EQ(line_of(r, 3), kShadedLine);
}

TEST(RawEntryGrid, DeleteLineAtTheFootOfAColumnBlanksTheTopOfTheNext) {
  const auto r = run(kOpenFunctions + exactly(21) + "{Up}{F8}");
  EXPECT_EQ(r.dump.text(3, 23, 16), kShadedLine);
  EXPECT_EQ(line_of(r, 20), " 20■>░21        ");
  expect_cursor_on_entry(r, 20);
}

TEST(RawEntryGrid, InsertLineOpensAnEmptyLine) {
  const std::string keys = kOpenFunctions + exactly(3) + "{Up}{F7}";
  const auto r = run(keys);
  EXPECT_EQ(line_of(r, 1), "  1■>░1         ");
  EXPECT_EQ(line_of(r, 2), "  2■>░          ");
  EXPECT_EQ(line_of(r, 3), "  3■>░2         ");
  EXPECT_EQ(line_of(r, 4), "  4■>░3         ");
  expect_cursor_on_entry(r, 2);
  const auto processed = run(keys + "9{Enter}{F5}");
  expect_entries_reported(processed, " 4 Entries ");
  EXPECT_EQ(processed.dump.text(6, 34, 12), " Mean   3.75");
}

// A number has at most 9 characters: the tenth is cut with a tone, and the cut repeats at every
// key that ends the edit until the last column is left blank.
TEST(RawEntryGrid, TheTenthCharacterIsCut) {
  const auto typed = run(kOpenFunctions + "1234567890");
  EXPECT_EQ(window_of(typed, 1), " 123456789");
  expect_cursor_on_entry(typed, 1);
  EXPECT_EQ(test::tone_frequencies(typed.tones), std::vector<int>{440});

  const auto enter = run(kOpenFunctions + "1234567890{Enter}");
  EXPECT_EQ(window_of(enter, 1), "  12345678");
  expect_cursor_on_entry(enter, 1);
  EXPECT_EQ(test::tone_frequencies(enter.tones), (std::vector<int>{440, 440}));

  const auto kept = run(kOpenFunctions + "1234567890{Del}{Enter}");
  EXPECT_EQ(window_of(kept, 1), "123456789 ");
  expect_cursor_on_entry(kept, 2);
}

TEST(RawEntryGrid, TooFewEntriesStartAnEmptyGrid) {
  const auto r = run(kOpenFunctions + "1{Enter}2{F5}");
  EXPECT_TRUE(stats_test::showed(r, 9, 18, "╔" + repeat("═", 42) + "╗"));
  EXPECT_TRUE(stats_test::showed(r, 10, 18, "║ This program requires at least 3 entries ║"));
  EXPECT_TRUE(stats_test::showed(r, 11, 18, "╚" + repeat("═", 42) + "╝"));
  EXPECT_TRUE(stats_test::showed_attr(r, 10, 19, stats_test::kMessageBox));
  EXPECT_EQ(r.dump.text(10, 18, 44), repeat("░", 44));
  EXPECT_EQ(r.dump.text(3, 4, 16), "  1■>░          ");
  EXPECT_EQ(r.dump.text(4, 4, 16), kShadedLine);
  EXPECT_EQ(r.dump.cursor_row, 3);
  EXPECT_EQ(r.tones.find(" on "), std::string::npos);
}

TEST(RawEntryGrid, KeysWithoutMeaningBeep) {
  const auto r = run(kOpenFunctions + "12{PgDn}");
  EXPECT_EQ(window_of(r, 1), "12        ");
  expect_cursor_on_entry(r, 1);
  EXPECT_EQ(test::tone_frequencies(r.tones), std::vector<int>{440});
}

TEST(RawEntryGrid, RedoAndReturnQuestions) {
  const auto redo = run(kOpenFunctions + exactly(4) + "{F10}Y");
  EXPECT_EQ(line_of(redo, 2), kShadedLine);
  expect_cursor_on_entry(redo, 1);
  EXPECT_EQ(window_of(redo, 1), "          ");
  const auto kept = run(kOpenFunctions + exactly(4) + "{F10}N");
  EXPECT_EQ(kept.dump.text(2, 31, 19), repeat("░", 19));
  EXPECT_EQ(line_of(kept, 4), "  4■>░4         ");
  const auto stay = run(kOpenFunctions + exactly(4) + "{Esc}N");
  EXPECT_EQ(stay.dump.text(2, 29, 23), repeat("░", 23));
  expect_cursor_on_entry(stay, 4);
  const auto left = run(kOpenFunctions + exactly(4) + "{Esc}Y");
  EXPECT_NE(left.dump.row(25), kKeyLine);
}

}  // namespace
}  // namespace travo
