#pragma once
// Why a text file a user gave could not be read: the line it stopped at and the reason.
#include <string>

namespace travo::calculations {

struct LineRefusal {
  int line = 0;  // counted from 1; 0 for the file as a whole
  std::string reason;

  std::string message() const {
    return line > 0 ? "line " + std::to_string(line) + ": " + reason : reason;
  }
};

}  // namespace travo::calculations
