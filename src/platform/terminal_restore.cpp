#include "platform/terminal_restore.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

namespace travo::platform {
namespace {

// Fixed storage: a signal handler may neither allocate nor take locks.
struct RestoreState {
  termios modes{};
  char leave[512] = {};
  std::size_t leave_length = 0;
};
RestoreState g_state;
volatile std::sig_atomic_t g_armed = 0;

void write_all(const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t done = ::write(STDOUT_FILENO, bytes, length);
    if (done <= 0) return;  // a hung-up terminal takes nothing more; there is no one to tell
    bytes += done;
    length -= static_cast<std::size_t>(done);
  }
}

}  // namespace

void arm_terminal_restore(const termios& modes, std::string_view leave_sequence) {
  g_armed = 0;
  g_state.modes = modes;
  g_state.leave_length = std::min(leave_sequence.size(), sizeof g_state.leave);
  std::memcpy(g_state.leave, leave_sequence.data(), g_state.leave_length);
  g_armed = 1;
}

void disarm_terminal_restore() { g_armed = 0; }

bool terminal_restore_armed() { return g_armed != 0; }

void restore_terminal_now() {
  if (!g_armed) return;
  g_armed = 0;
  write_all(g_state.leave, g_state.leave_length);
  tcsetattr(STDIN_FILENO, TCSANOW, &g_state.modes);
}

}  // namespace travo::platform
