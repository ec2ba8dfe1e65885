#pragma once
// A table of cases for one screen: the keys typed, the cells that must show afterwards, where the
// cursor must stand and which tones must have sounded.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/screen_test.h"

namespace travo::test {

inline const std::string kUs = "{Alt+T}U{Esc}";
inline const std::string kMixed = "{Alt+T}X{Esc}";

struct Cell {
  int row;
  int col;
  std::string text;
  int attr = -1;  // checked at the first cell when not -1
};

struct ScreenCase {
  std::string name;
  std::string keys;
  std::vector<Cell> cells;
  int cursor_row = 0;                      // 0: not checked
  std::optional<std::vector<int>> tones;   // every tone of the run, in order
};

inline void expect_cells(const Dump& dump, const std::vector<Cell>& cells) {
  for (const Cell& c : cells) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " col " + std::to_string(c.col));
    EXPECT_EQ(dump.text(c.row, c.col, static_cast<int>(utf8_length(c.text))), c.text);
    if (c.attr >= 0) {
      EXPECT_EQ(dump.attr(c.row, c.col), c.attr);
    }
  }
}

inline void check_case(const ScreenCase& c) {
  SCOPED_TRACE(c.name + ": " + c.keys);
  const RunResult r = run(c.keys);
  expect_cells(r.dump, c.cells);
  if (c.cursor_row != 0) {
    EXPECT_EQ(r.dump.cursor_row, c.cursor_row);
  }
  if (c.tones) {
    EXPECT_EQ(tone_frequencies(r.tones), *c.tones);
  }
}

}  // namespace travo::test
