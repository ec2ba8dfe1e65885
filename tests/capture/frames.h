#pragma once
// The frames a run wrote to TRAVO_FRAMES: what the screen showed while time passed.
#include <sstream>
#include <string>
#include <vector>

#include "support/travo_process.h"

namespace travo::test {

inline std::vector<Dump> frames_of(const std::string& text) {
  std::vector<Dump> frames;
  std::istringstream in(text);
  std::string line, chunk;
  while (std::getline(in, line)) {
    if (line.rfind("-- frame at ", 0) == 0) {
      frames.push_back(parse_dump(chunk));
      chunk.clear();
    } else {
      chunk += line + "\n";
    }
  }
  return frames;
}

}  // namespace travo::test
