#include <vector>

#include "cli/command_line.h"
#include "platform/standard_streams.h"
#include "programs/travo_program.h"

int main(int argc, char** argv) {
  travo::platform::hold_standard_streams();
  // A subcommand or a "--" option runs on the command line; anything else is the full screen's.
  if (travo::cli::wants_command_line(std::vector<std::string>(argv + 1, argv + argc)))
    return travo::platform::finish_standard_output("travo", travo::cli::run_command_line(argc, argv));
  return travo::run_travo_program(argc, argv);
}
