#include "platform/terminal_restore.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace travo::platform {
namespace {

// Fixed storage: a signal handler may neither allocate nor take locks.
struct Bytes {
  char text[512] = {};
  std::size_t length = 0;
  void set(std::string_view from) {
    length = std::min(from.size(), sizeof text);
    std::memcpy(text, from.data(), length);
  }
};

struct RestoreState {
  termios user_modes{};
  termios program_modes{};
  Bytes leave;
  Bytes clear;
  Bytes enter;
};
RestoreState g_state;
volatile std::sig_atomic_t g_armed = 0;
volatile std::sig_atomic_t g_continued = 0;
int g_wake_fd = -1;

void write_all(const Bytes& bytes) {
  const char* next = bytes.text;
  std::size_t left = bytes.length;
  while (left > 0) {
    const ssize_t done = ::write(STDOUT_FILENO, next, left);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return;  // a hung-up terminal takes nothing more; there is no one to tell
    next += done;
    left -= static_cast<std::size_t>(done);
  }
}

void set_handler(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

void unblock(int signal_number) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal_number);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

extern "C" void on_ending_signal(int signal_number) {
  restore_terminal_now();
  // Then end as the signal itself would, so that whoever waits for the program sees it.
  signal(signal_number, SIG_DFL);
  unblock(signal_number);
  raise(signal_number);
  _exit(128 + signal_number);
}

extern "C" void on_stop_signal(int) {
  const int saved_errno = errno;
  if (g_armed) {
    write_all(g_state.leave);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &g_state.user_modes);
  }
  signal(SIGTSTP, SIG_DFL);
  unblock(SIGTSTP);
  raise(SIGTSTP);  // stops here until SIGCONT
  set_handler(SIGTSTP, on_stop_signal);
  errno = saved_errno;
}

extern "C" void on_continue_signal(int) {
  const int saved_errno = errno;
  if (g_armed) {
    tcsetattr(STDIN_FILENO, TCSADRAIN, &g_state.program_modes);
    write_all(g_state.enter);
    g_continued = 1;
    if (g_wake_fd >= 0) {
      const char byte = 1;
      if (::write(g_wake_fd, &byte, 1) < 0) {
        // The pipe is full: a wake-up is already waiting.
      }
    }
  }
  errno = saved_errno;
}

// The signals whose default action ends the program; the crash signals last.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                                  SIGPIPE, SIGTRAP,   SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGIO,
                                  SIGPWR,  SIGSTKFLT, SIGSYS,  SIGSEGV, SIGBUS,  SIGFPE,  SIGILL, SIGABRT};

}  // namespace

void arm_terminal_restore(const termios& user_modes, const termios& program_modes, std::string_view leave,
                          std::string_view clear, std::string_view enter) {
  g_armed = 0;
  g_state.user_modes = user_modes;
  g_state.program_modes = program_modes;
  g_state.leave.set(leave);
  g_state.clear.set(clear);
  g_state.enter.set(enter);
  g_armed = 1;
}

void disarm_terminal_restore() { g_armed = 0; }

bool terminal_restore_armed() { return g_armed != 0; }

void restore_terminal_now() {
  if (!g_armed) return;
  g_armed = 0;
  write_all(g_state.leave);
  write_all(g_state.clear);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &g_state.user_modes);
}

void install_terminal_signal_handlers(int wake_fd) {
  g_wake_fd = wake_fd;
  for (const int signal_number : kEndingSignals) {
    // A signal ignored by whoever started the program (nohup) stays ignored; one with a handler
    // of the program's own (the error trap's) keeps it.
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    set_handler(signal_number, on_ending_signal);
  }
  struct sigaction current {};
  if (sigaction(SIGTSTP, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
    set_handler(SIGTSTP, on_stop_signal);
  }
  set_handler(SIGCONT, on_continue_signal);
}

bool terminal_was_continued() {
  if (!g_continued) return false;
  g_continued = 0;
  return true;
}

}  // namespace travo::platform
