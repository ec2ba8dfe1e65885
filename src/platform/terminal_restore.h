#pragma once
// Giving the terminal back in a hurry: from a signal handler, an atexit handler or an error trap.
#include <string_view>

#include <termios.h>

namespace travo::platform {

// Leaves the program's screen and puts back the terminal modes found at start. Safe to call from
// a signal handler (it only writes bytes and sets the modes), does nothing when the terminal
// console is not active, and does it only once until the console takes the terminal again.
void restore_terminal_now();

// For the terminal console: what restore_terminal_now must do while the console holds the terminal
// (the modes to put back and the bytes that leave the program's screen), and when to stop.
void arm_terminal_restore(const termios& modes, std::string_view leave_sequence);
void disarm_terminal_restore();
// Whether the console still holds the terminal (false once restore_terminal_now ran).
bool terminal_restore_armed();

}  // namespace travo::platform
