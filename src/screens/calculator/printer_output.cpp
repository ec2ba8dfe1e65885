#include "screens/calculator/printer_output.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "toolkit/printer.h"

extern char** environ;

namespace travo::calc {
namespace {

// A command that stopped reading must not end the program with SIGPIPE.
class IgnoreBrokenPipe {
 public:
  IgnoreBrokenPipe() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &saved_);
  }
  ~IgnoreBrokenPipe() { sigaction(SIGPIPE, &saved_, nullptr); }
  IgnoreBrokenPipe(const IgnoreBrokenPipe&) = delete;
  IgnoreBrokenPipe& operator=(const IgnoreBrokenPipe&) = delete;

 private:
  struct sigaction saved_ {};
};

}  // namespace

bool PrinterOutput::open() {
  close();
  const PrinterTarget target = printer_target(1);
  switch (target.kind) {
    case PrinterTarget::Kind::None: return false;
    case PrinterTarget::Kind::File: return open_file(target.name.c_str());
    case PrinterTarget::Kind::Command: return start_command(target.name.c_str());
  }
  return false;
}

bool PrinterOutput::open_file(const char* path) {
  fd_ = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
  return fd_ >= 0;
}

// The command reads the tape on its standard input; what it says itself goes to /dev/null, for
// it would land on the screen (or in the headless dump).
bool PrinterOutput::start_command(const char* command) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char shell[] = "/bin/sh";
  char option[] = "-c";
  char* argv[] = {shell, option, const_cast<char*>(command), nullptr};
  pid_t child = -1;
  const int failed = posix_spawn(&child, shell, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[0]);
  if (failed != 0) {
    ::close(ends[1]);
    return false;
  }
  fd_ = ends[1];
  command_ = child;
  return true;
}

bool PrinterOutput::write(std::string_view text) {
  if (fd_ < 0) return false;
  const IgnoreBrokenPipe ignore;
  while (!text.empty()) {
    const ssize_t done = ::write(fd_, text.data(), text.size());
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(done));
  }
  return true;
}

void PrinterOutput::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (command_ > 0) {
    int status = 0;
    while (::waitpid(command_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  command_ = -1;
}

}  // namespace travo::calc
