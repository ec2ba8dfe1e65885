#pragma once
// Runs of the statistics screens: key scripts that open them and fill their windows, and the
// frames a run shows during its pauses.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/travo_process.h"

namespace travo::stats_test {

inline const std::string kOpenFunctions = "{Alt+S}{Enter}";
inline const std::string kOpenCompareData = "{Alt+S}{Down}{Enter}";
inline const std::string kOpenCompareRawData = "{Alt+S}R";

inline constexpr int kScreen = 0x70;
inline constexpr int kMessageBox = 0x1A;

struct FramedRun {
  test::RunResult result;
  std::vector<test::Dump> frames;  // what was on the screen each time virtual time advanced

  const test::Dump& dump() const { return result.dump; }
  // Whether some frame showed the text at (row, col).
  bool showed(int row, int col, const std::string& text) const {
    for (const test::Dump& frame : frames)
      if (frame.text(row, col, characters(text)) == text) return true;
    return false;
  }

  // The characters of a UTF-8 text: every byte that does not continue a character.
  static int characters(const std::string& utf8) {
    int count = 0;
    for (const char byte : utf8)
      if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
    return count;
  }
};

inline std::vector<test::Dump> parse_frames(const std::string& text) {
  std::vector<test::Dump> frames;
  std::istringstream in(text);
  std::string line;
  std::string chunk;
  while (std::getline(in, line)) {
    if (line.rfind("-- frame at", 0) == 0) {
      frames.push_back(test::parse_dump(chunk));
      chunk.clear();
    } else {
      chunk += line + '\n';
    }
  }
  return frames;
}

// The program run in a fresh directory with its frames recorded; a status other than 0 fails.
inline FramedRun run_framed(const std::string& keys) {
  test::TravoProcess travo;
  travo.set_env("TRAVO_FRAMES", (travo.dir() / "frames.txt").string());
  FramedRun run{travo.run(keys), {}};
  EXPECT_EQ(run.result.status, 0) << run.result.error_output;
  run.frames = parse_frames(travo.read_file("frames.txt"));
  return run;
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

inline int count_of(const std::string& log, const std::string& what) {
  int count = 0;
  for (std::size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++count;
  return count;
}

}  // namespace travo::stats_test
