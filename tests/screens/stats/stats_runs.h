#pragma once
// Runs of the statistics screens: key scripts that open them and fill their windows, and what
// a run showed during its pauses.
#include <string>
#include <vector>

#include "support/screen_test.h"

namespace travo::stats_test {

inline const std::string kOpenFunctions = "{Alt+S}{Enter}";
inline const std::string kOpenCompareData = "{Alt+S}{Down}{Enter}";
inline const std::string kOpenCompareRawData = "{Alt+S}R";

inline constexpr int kScreen = test::kScreenColour;
inline constexpr int kMessageBox = test::kMessageBoxColour;

// Whether some frame showed the text at (row, col).
inline bool showed(const test::RunResult& r, int row, int col, const std::string& text) {
  for (const test::Frame& frame : r.frames)
    if (frame.dump.text(row, col, int(test::utf8_length(text))) == text) return true;
  return false;
}

// Whether some frame had the attribute at (row, col).
inline bool showed_attr(const test::RunResult& r, int row, int col, int attr) {
  for (const test::Frame& frame : r.frames)
    if (frame.dump.attr(row, col) == attr) return true;
  return false;
}

// Each value typed into a fresh window and left with Enter.
inline std::string entered(const std::vector<std::string>& values) {
  std::string keys;
  for (const std::string& value : values) keys += value + "{Enter}";
  return keys;
}

// The values 1 ... n, each left with Enter.
inline std::string counted_entries(int n) {
  std::string keys;
  for (int k = 1; k <= n; ++k) keys += std::to_string(k) + "{Enter}";
  return keys;
}

}  // namespace travo::stats_test
