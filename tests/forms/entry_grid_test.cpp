// The entry grid on small grids of its own: how it moves and counts, what a blank window does,
// lines inserted and deleted, a list filled from texts, the marker, and the hooks' answers.
#include "forms/entry_grid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "codepage/cp437_literal.h"
#include "forms/field_editor.h"
#include "forms/frame.h"
#include "forms/number_window.h"
#include "support/files.h"
#include "support/headless.h"
#include "support/travo_process.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

// Two columns of three lines: entries 1-3 on rows 5-7 from column 10, 4-6 from column 30.
// F4 is the probe's own key: a fill.
EntryGridLayout small_list() {
  return {.rows = 3, .columns = 2, .first_row = 5, .row_step = 1, .first_col = 10, .col_step = 20,
          .window_offset = 6, .blank_exempt = {key::kF4}, .keys = StandardKeys{HelpTopic::Functions, 3, 56, RedoQuestion{}}};
}

EntryGridLayout small_marked() {
  EntryGridLayout layout = small_list();
  layout.marker = std::string("<■>"_cp);
  layout.window_offset = 4;
  layout.list_keys = false;
  layout.blank = BlankShade::Window;
  return layout;
}

// Records what the grid asked of it; F4 fills it with to_fill. The key script's end stops the run.
class ProbeGrid final : public EntryGrid {
 public:
  explicit ProbeGrid(EntryGridLayout layout = small_list()) : EntryGrid(std::move(layout)) {}

  void run_script() {
    try {
      const auto result = run();
      returned = true;
      entries = result;
    } catch (const platform::KeyScriptEnded&) {
    }
  }

  std::vector<std::string> to_fill;
  GridAnswer process_answer = GridAnswer::Accept;
  int draws = 0;
  int processed = 0;
  bool returned = false;
  std::optional<std::vector<std::string>> entries;

  using GridAnswer = EntryGrid::GridAnswer;

 private:
  void draw() override {
    ++draws;
    draw_standard_frame();
  }
  GridAnswer on_process() override {
    ++processed;
    return process_answer;
  }
  GridAnswer on_key(KeyCode key) override {
    if (key != key::kF4) return GridAnswer::Beep;
    fill(to_fill);
    return GridAnswer::Visit;
  }
};

const std::string kShadedLine = "░░░░░░░░░░░░░░░░";

std::string cells(int row, int col, int n) { return test::screen_text(row, col, n); }

// The three rows of the grid's lines, both columns.
std::string grid_rows() { return cells(5, 10, 40) + "|" + cells(6, 10, 40) + "|" + cells(7, 10, 40); }

class ToneLog {
 public:
  const std::string& path() const { return path_; }
  std::vector<int> frequencies() const {
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    return test::tone_frequencies(text.str());
  }

 private:
  test::TemporaryDirectory dir_;
  std::string path_ = (dir_.path() / "tones.txt").string();
};

TEST(EntryGrid, MovesAlongTheColumnsAndCountsTheEntriesVisited) {
  struct Case {
    const char* keys;
    int current;
    int count;
    int tones;  // 440 Hz refusals
  } cases[] = {
      {"1{Enter}2{Enter}3{Enter}", 4, 4, 0},           // the foot of a column leads to the top of the next
      {"1{Enter}2{Down}3{Enter}4{Up}", 3, 4, 0},      // and back up from there
      {"1{Up}", 1, 1, 0},                               // Up on entry 1 stays
      {"1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}6{Enter}", 6, 6, 1},  // past the last window: a tone
      {"1{Enter}{Enter}", 1, 1, 0},                     // a blank window ends the list: back up
      {"1{Enter}2{Enter}3{Enter}4{Ctrl+Home}{Tab}", 4, 4, 0},  // Tab within the list only
      {"1{Enter}2{Enter}3{Enter}4{Ctrl+Home}{Down}{Tab}", 2, 4, 0},
      {"1{Enter}2{Enter}3{Enter}4{Ctrl+Right}", 4, 4, 0},       // no column further right
      {"1{Enter}2{Enter}3{Enter}4{BackTab}", 1, 4, 0},
      {"1{Enter}2{Enter}3{Enter}4{Ctrl+Left}{Ctrl+Left}", 1, 4, 0},
      {"1{Enter}2{Enter}3{Enter}4{Ctrl+Home}{Ctrl+End}", 4, 4, 0},
      {"1{PgDn}", 1, 1, 1},                             // a key without meaning
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const ToneLog tones;
    test::use_headless_console(c.keys, 3, tones.path());
    ProbeGrid grid;
    grid.run_script();
    EXPECT_FALSE(grid.returned);
    EXPECT_EQ(grid.current(), c.current);
    EXPECT_EQ(grid.count(), c.count);
    EXPECT_EQ(tones.frequencies(), std::vector<int>(std::size_t(c.tones), 440));
    EXPECT_EQ(cursor_row(), grid.entry_row(c.current));
    EXPECT_EQ(cursor_col(), grid.window_col(c.current));
  }
}

TEST(EntryGrid, NumberedLinesAreLabelledAsTheyAreVisited) {
  test::use_headless_console("1{Enter}2{Enter}3{Enter}4{Enter}");
  ProbeGrid grid;
  grid.run_script();
  EXPECT_EQ(cells(5, 10, 16), "  1■>░1         ");
  EXPECT_EQ(cells(7, 10, 16), "  3■>░3         ");
  EXPECT_EQ(cells(5, 30, 16), "  4■>░4         ");
  EXPECT_EQ(cells(6, 30, 16), "  5■>░          ");
  EXPECT_EQ(cells(7, 30, 16), kShadedLine);  // not visited yet
}

// A blank window counts as Up whatever key left it, F5 included, and the list is one shorter;
// a key the layout exempts goes to the screen as it is.
TEST(EntryGrid, ABlankWindowShadesTheLastLineOrItself) {
  const std::string keys = "1{Enter}2{Enter}3{Up}{Alt+C}{F5}";
  test::use_headless_console(keys);
  ProbeGrid list;
  list.run_script();
  EXPECT_EQ(list.processed, 0);
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(list.current(), 1);
  EXPECT_EQ(cells(6, 10, 16), "  2■>░          ");
  EXPECT_EQ(cells(7, 10, 16), kShadedLine);  // the former last line

  test::use_headless_console(keys);
  ProbeGrid marked(small_marked());
  marked.run_script();
  EXPECT_EQ(marked.count(), 2);
  EXPECT_EQ(marked.current(), 1);
  EXPECT_EQ(cells(6, 10, 14), "░░░░░░░░░░░░░░");  // the window itself, and the marker left it
  EXPECT_EQ(cells(7, 10, 14), "░░░░3         ");

  EntryGridLayout exempt = small_list();
  exempt.blank_exempt = {key::kF5};
  test::use_headless_console(keys);
  ProbeGrid processed(exempt);
  processed.run_script();
  EXPECT_EQ(processed.processed, 1);
  EXPECT_EQ(processed.count(), 3);
}

TEST(EntryGrid, TheMarkerStandsOnTheCurrentLineOnly) {
  const ToneLog tones;
  test::use_headless_console("1{Enter}2{Tab}{F7}{F8}{Ctrl+End}", 3, tones.path());
  ProbeGrid grid(small_marked());
  grid.run_script();
  EXPECT_EQ(cells(5, 10, 5), "░░░░1");
  EXPECT_EQ(cells(6, 10, 5), "<■>░2");
  EXPECT_EQ(grid.current(), 2);
  // Without the list's keys each of them is a key without meaning.
  EXPECT_EQ(tones.frequencies(), std::vector<int>(4, 440));
}

TEST(EntryGrid, LinesInsertedAndDeleted) {
  struct Case {
    const char* keys;
    std::vector<std::string> texts;  // entries 1 ... count, trimmed
    int current;
  } cases[] = {
      {"1{Enter}2{Enter}3{Up}{F7}", {"1", "", "2", "3"}, 2},
      {"1{Enter}2{Enter}3{Up}{F8}", {"1", "3"}, 2},
      {"1{Enter}2{Enter}3{Up}{Alt+C}9{F8}", {"1", "3"}, 2},  // what was typed goes with its line
      {"1{Enter}2{Enter}3{F8}", {"1", "2"}, 3},                // the last line: visited again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    test::use_headless_console(c.keys);
    ProbeGrid grid;
    grid.run_script();
    EXPECT_EQ(grid.current(), c.current);
    ASSERT_GE(grid.count(), int(c.texts.size()));
    for (std::size_t k = 0; k < c.texts.size(); ++k) EXPECT_EQ(trimmed_right(grid.text(int(k) + 1)), c.texts[k]);
  }
  const ToneLog tones;
  test::use_headless_console("1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}6{Up}{F7}", 3, tones.path());
  ProbeGrid full;
  full.run_script();
  EXPECT_EQ(full.count(), 6);
  EXPECT_EQ(tones.frequencies(), std::vector<int>{440});  // no place for a seventh
}

// Filling the grid is typing each text into its window and leaving it with Enter, the last one
// still being edited: the same windows, the same entries handed over by F5.
TEST(EntryGrid, FillingIsTypingEachTextInTurn) {
  const std::vector<std::string> texts = {"2800", "2810.5", "27a90", "1234567890"};
  test::use_headless_console("{F4}");
  ProbeGrid filled;
  filled.to_fill = texts;
  filled.run_script();
  const std::string filled_rows = grid_rows();
  EXPECT_EQ(filled.count(), 4);
  EXPECT_EQ(filled.current(), 4);
  EXPECT_EQ(cursor_row(), 5);
  EXPECT_EQ(cursor_col(), 36);

  test::use_headless_console("2800{Enter}2810.5{Enter}27a90{Enter}123456789");
  ProbeGrid typed;
  typed.run_script();
  EXPECT_EQ(filled_rows, grid_rows());

  test::use_headless_console("{F4}{F5}");
  ProbeGrid processed;
  processed.to_fill = texts;
  processed.run_script();
  ASSERT_TRUE(processed.entries);
  EXPECT_EQ(*processed.entries, (std::vector<std::string>{"2800      ", "2810.5    ", "2790      ", "123456789 "}));
}

TEST(EntryGrid, FillingKeepsTheFirstTextsThatFitAndShadesTheLinesLeft) {
  struct Case {
    std::vector<std::string> texts;
    int count;
  } cases[] = {
      {{"1", "2", "3", "4", "5", "6", "7", "8"}, 6},
      {{"7", "8"}, 2},
      {{}, 1},  // an empty grid, entry 1 current
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.size());
    test::use_headless_console("9{Enter}9{Enter}9{Enter}9{Enter}9{F4}");
    ProbeGrid grid;
    grid.to_fill = c.texts;
    grid.run_script();
    EXPECT_EQ(grid.count(), c.count);
    EXPECT_EQ(grid.current(), c.count);
    for (int k = 1; k <= 5; ++k) {
      SCOPED_TRACE(k);
      const std::string line = cells(grid.entry_row(k), grid.entry_col(k), 16);
      if (k <= int(c.texts.size())) {
        EXPECT_EQ(trimmed_right(grid.text(k)), c.texts[std::size_t(k - 1)]);
        EXPECT_EQ(line.substr(line.size() - 10), typed_window_text(c.texts[std::size_t(k - 1)]));
      } else if (k > c.count) {
        EXPECT_EQ(line, kShadedLine);
      }
    }
  }
}

TEST(EntryGrid, WhatTheScreenAnswersToProcessing) {
  struct Case {
    ProbeGrid::GridAnswer answer;
    bool returned;
    int draws;
    int count;
  } cases[] = {
      {ProbeGrid::GridAnswer::Accept, true, 1, 3},
      {ProbeGrid::GridAnswer::Again, false, 1, 3},
      {ProbeGrid::GridAnswer::Restart, false, 2, 1},
  };
  for (const Case& c : cases) {
    test::use_headless_console("1{Enter}2{Enter}3{F5}");
    ProbeGrid grid;
    grid.process_answer = c.answer;
    grid.run_script();
    EXPECT_EQ(grid.processed, 1);
    EXPECT_EQ(grid.returned, c.returned);
    EXPECT_EQ(grid.draws, c.draws);
    EXPECT_EQ(grid.count(), c.count);
    if (c.returned) {
      EXPECT_EQ(*grid.entries, (std::vector<std::string>{"1         ", "2         ", "3         "}));
    }
  }
}

TEST(EntryGrid, StandardKeysLeaveOrStartAgain) {
  test::use_headless_console("1{Enter}{Esc}Y");
  ProbeGrid left;
  left.run_script();
  EXPECT_TRUE(left.returned);
  EXPECT_FALSE(left.entries);

  test::use_headless_console("1{Enter}2{F10}Y");
  ProbeGrid again;
  again.run_script();
  EXPECT_EQ(again.draws, 2);
  EXPECT_EQ(again.count(), 1);
  EXPECT_EQ(again.text(1), "");

  test::use_headless_console("1{Enter}2{F10}N{Enter}");
  ProbeGrid kept;
  kept.run_script();
  EXPECT_EQ(kept.draws, 1);
  EXPECT_EQ(kept.current(), 3);
  EXPECT_EQ(trimmed_right(kept.text(2)), "2");
}

}  // namespace
}  // namespace travo
