#pragma once
// The two stand-alone viewers: one saved screen shown from the current directory, its text
// exported on F9, Esc to end.
#include <string>
#include <string_view>

namespace travo {

struct Viewer {
  std::string name;      // "SHOW" or "FANFARO", as the usage text names it
  void (*tune)() = nullptr;  // played while the screen is shown, or none
};

// Runs a viewer from its command line; the exit status is always 0.
int run_viewer(const Viewer& viewer, int argc, char** argv);

// The command line after the program name, leading blanks and tabs removed, case kept.
std::string viewer_tail(int argc, char** argv);

// Whether the tail names a file in the current directory: no path separator and no "..".
bool tail_stays_here(std::string_view tail);

std::string usage_text(std::string_view program);

}  // namespace travo
