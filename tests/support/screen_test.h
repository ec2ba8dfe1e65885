#pragma once
// What every screen test starts from: the program run on the headless console in a directory of
// its own, the usual keys and colours.
#include <gtest/gtest.h>

#include <string>

#include "support/travo_process.h"

namespace travo::test {

// The program run once in a fresh directory with the key script; a status other than 0 fails.
inline RunResult run(const std::string& keys) { return run_travo(keys); }

// Chooses Metric from the seTtings menu and leaves the pull-down.
inline const std::string kMetric = "{Alt+T}M{Esc}";

// The number of characters of a UTF-8 text (how many cells it covers in a dump).
inline std::size_t utf8_length(const std::string& text) {
  std::size_t count = 0;
  for (const unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

inline constexpr int kScreenColour = 0x70;
inline constexpr int kMessageBoxColour = 0x1A;

}  // namespace travo::test
