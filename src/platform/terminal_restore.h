#pragma once
// Giving the terminal back in a hurry: from a signal handler, an atexit handler or an error trap;
// and the signals that end, stop or continue the program while the console holds the terminal.
#include <string_view>

#include <termios.h>

namespace travo::platform {

// Leaves the program's screen, clears what is left and puts back the terminal modes found at
// start. Safe to call from a signal handler (it only writes bytes prepared in advance and sets the
// modes), does nothing when the terminal console is not active, and does it only once until the
// console takes the terminal again.
void restore_terminal_now();

// For the terminal console, while it holds the terminal: the modes of the user and of the program,
// the bytes that leave the program's screen, clear the screen left behind, and enter it again.
void arm_terminal_restore(const termios& user_modes, const termios& program_modes, std::string_view leave,
                          std::string_view clear, std::string_view enter);
void disarm_terminal_restore();
// Whether the console still holds the terminal (false once restore_terminal_now ran).
bool terminal_restore_armed();

// Every signal whose default ends the program restores the terminal first and then ends it as
// that signal would; SIGTSTP gives the terminal back before the program stops and SIGCONT takes it
// again. Crash signals are left to a handler already installed (the error trap). wake_fd is the
// write end of a pipe the console waits on: a byte there makes it look at terminal_was_continued.
void install_terminal_signal_handlers(int wake_fd);

// True once after the program was stopped and continued: what the terminal shows is unknown.
bool terminal_was_continued();

}  // namespace travo::platform
