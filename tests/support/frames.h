#pragma once
// The screens a run wrote to TRAVO_FRAMES, without their times.
#include <string>
#include <vector>

#include "support/travo_process.h"

namespace travo::test {

inline std::vector<Dump> frames_of(const std::string& text) {
  std::vector<Dump> frames;
  for (Frame& frame : parse_frames(text)) frames.push_back(std::move(frame.dump));
  return frames;
}

}  // namespace travo::test
