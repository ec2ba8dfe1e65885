#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace travo::platform {
namespace {

constexpr const char* kNotRegular = "not a regular file";

int open_flags(FileUse use) {
  // O_NONBLOCK only for the open itself: a FIFO then opens (or fails) at once instead of waiting.
  constexpr int kAlways = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  switch (use) {
    case FileUse::Read: return O_RDONLY | kAlways;
    case FileUse::Append: return O_WRONLY | O_CREAT | O_APPEND | kAlways;
    case FileUse::Replace: return O_WRONLY | O_CREAT | kAlways;
  }
  return O_RDONLY | kAlways;
}

// The null device takes a dump or a log nobody wants, and gives an empty script: it never waits.
bool is_null_device(const struct stat& st) {
  static const dev_t null_device = [] {
    struct stat null {};
    return ::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) ? null.st_rdev : dev_t{0};
  }();
  return S_ISCHR(st.st_mode) && null_device != 0 && st.st_rdev == null_device;
}

bool may_open(const struct stat& st) { return S_ISREG(st.st_mode) || is_null_device(st); }

OpenedFile refused(int fd, std::string reason) {
  if (fd >= 0) ::close(fd);
  return {-1, std::move(reason)};
}

}  // namespace

OpenedFile open_regular_file(const std::string& path, FileUse use) {
  // Something else of that name is named as such, rather than by what opening it would say
  // (a FIFO nobody reads refuses a writer with "No such device or address").
  struct stat named {};
  if (::stat(path.c_str(), &named) == 0 && !may_open(named)) return refused(-1, kNotRegular);
  const int fd = ::open(path.c_str(), open_flags(use), 0666);
  if (fd < 0) return refused(-1, std::strerror(errno));
  // What was opened is what counts: the name may have changed hands since the look above.
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) return refused(fd, std::strerror(errno));
  if (!may_open(opened)) return refused(fd, kNotRegular);
  if (!S_ISREG(opened.st_mode)) return {fd, {}};  // the null device, which never waits anyway
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return refused(fd, std::strerror(errno));
  if (use == FileUse::Replace && ::ftruncate(fd, 0) != 0) return refused(fd, std::strerror(errno));
  return {fd, {}};
}

std::FILE* open_regular_stream(const std::string& path, FileUse use, std::string& reason) {
  OpenedFile file = open_regular_file(path, use);
  if (file.fd < 0) {
    reason = std::move(file.reason);
    return nullptr;
  }
  std::FILE* stream = ::fdopen(file.fd, use == FileUse::Read ? "r" : use == FileUse::Append ? "a" : "w");
  if (stream == nullptr) {
    reason = std::strerror(errno);
    ::close(file.fd);
  }
  return stream;
}

}  // namespace travo::platform
