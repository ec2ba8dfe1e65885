#pragma once
// F4 on the raw entry grids: a chronograph file read into the grid. A window asks for the file's
// name (relative to the working directory, the last one offered again); a file of several series
// lists them to choose one; the velocities come in the unit system's unit as window texts. A file
// that cannot be read, and a string the grid has no room for, are said in a notice.
#include <optional>
#include <string>
#include <vector>

#include "chronograph/chronograph.h"

namespace travo {

// How many entries a file may bring into the grid, and what the notices say when it is fewer.
struct FileRoom {
  int entries = 80;
  std::string limit;    // why the rest of a longer string is left out: "the grid holds 80"
  std::string no_room;  // the notice when there is no room for a string of 3 entries
};

// What goes into the grid: the first velocities of the string, as typed, and a notice for after
// the grid is filled (shots left out, suspect readings), empty when there is nothing to say.
struct FileString {
  std::vector<std::string> texts;
  std::string notice;
};

// Asks, reads and chooses; none when the user left or the file gave nothing (said already).
std::optional<FileString> string_from_file(const FileRoom& room);

// The series without the shots an entry window cannot hold, now among those left out with why:
// a whole part of more digits than the window takes, or no velocity at all (negative, not a
// number). A longer decimal stays: its window text is rounded to fit.
chronograph::Series held_by_windows(chronograph::Series series);

// A notice in the program's message box for a moment; the screen under it is given back.
void show_file_notice(const std::string& text);

}  // namespace travo
