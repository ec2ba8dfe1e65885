#pragma once
// Standard input, output and error for the programs' text output (the commands, --help, the
// viewers' exports): kept open for the whole run, and a failed write to standard output said.
#include <string_view>

namespace travo::platform {

// A standard stream the caller closed is held by /dev/null opened for reading, so that no file the
// program opens takes its number (a command's table would land in the chart it writes) and a write
// to it still fails.
void hold_standard_streams();

// Flushes standard output; when what was written there did not all arrive (a full disk, a closed
// output), says so in one line on standard error. Returns the status to exit with: the given one,
// or 1 in place of 0 after a failed write.
int finish_standard_output(std::string_view program, int status);

}  // namespace travo::platform
