#include "platform/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace travo::platform {

void hold_standard_streams() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() gives the lowest free number: the closed stream's own, since those below are open.
    const int held = ::open("/dev/null", O_RDONLY);
    if (held >= 0 && held != fd) ::close(held);
  }
}

int finish_standard_output(std::string_view program, int status) {
  // The streams share stdio's buffer, whose flush says why it failed.
  errno = 0;
  const bool flushed = std::cout.flush().good() && std::fflush(stdout) == 0;
  const int reason = errno;
  if (flushed && !std::ferror(stdout)) return status;
  // A write that failed earlier in the run left only its mark, not its reason.
  std::fprintf(stderr, "%.*s: cannot write to standard output%s%s\n", static_cast<int>(program.size()),
               program.data(), reason != 0 ? ": " : "", reason != 0 ? std::strerror(reason) : "");
  return status == 0 ? 1 : status;
}

}  // namespace travo::platform
