#pragma once
// TRAVO's command line beside the full screen: --help, --version and the calculation
// subcommands. Everything else on the command line (the switches /B, /NFA, /NRA) belongs to the
// full-screen program.
#include <iosfwd>
#include <string>
#include <vector>

namespace travo::cli {

inline constexpr const char* kVersion = TRAVO_VERSION;

// Whether the arguments (without the program name) ask for the command line: a subcommand
// first, or any argument that starts with "--".
bool wants_command_line(const std::vector<std::string>& args);

// Runs the command line; the exit status: 0 done, 2 refused or not understood. in_is_terminal:
// standard input is a terminal, where a command that reads it says so first.
int run_command_line(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                     bool in_is_terminal = false);
int run_command_line(int argc, char** argv);

std::string usage_text();

}  // namespace travo::cli
