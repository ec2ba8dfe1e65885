#pragma once
// Start-up, the main screen and the main loop of TRAVO.
#include <string>
#include <string_view>

namespace travo {

struct CommandSwitches {
  bool builtin_colours = false;  // "/B": the built-in colours for this run
  int effects = 1;               // 0 with "/NFA" or "/NRA": no opening and closing sequences
};

// The switches are looked for anywhere in the upper-cased command tail.
CommandSwitches read_switches(std::string_view command_tail);

// The command tail as the shell would pass it: the arguments joined by blanks, upper-cased.
std::string command_tail(int argc, char** argv);

struct ProgramState {
  CommandSwitches switches;
  std::string program_path;
  std::string program_dir;  // with its trailing "/"
  int last_pick = 0;        // the attribute the colour picker last returned; it opens there
};
ProgramState& program_state();

// The key line of the main screen.
std::string main_key_line();

// Frame and fill of rows 2-24.
void draw_main_background();
// The whole main screen: menu bar, background, key line.
void draw_main_screen();

// Runs TRAVO from its command line to its exit status.
int run_travo(int argc, char** argv);

}  // namespace travo
