#include "cli/option_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/options.h"
#include "shell/settings_file.h"

namespace travo::cli {
namespace {

std::string kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

[[noreturn]] void refuse_file(const std::string& option, const std::string& path, const std::string& why) {
  throw CommandError(option + " " + path + ": " + why);
}

std::string system_error(int error) { return std::strerror(error); }

struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string read_option_file(const std::string& option, const std::string& path, std::size_t limit,
                             const std::string& limit_words) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) refuse_file(option, path, "cannot be read (" + system_error(errno) + ")");
  if (!S_ISREG(info.st_mode)) refuse_file(option, path, "is " + kind_of(info.st_mode) + "; only a file is read");
  // Opened without waiting, and looked at again once open: a FIFO put there since is not waited on.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) refuse_file(option, path, "cannot be read (" + system_error(errno) + ")");
  if (::fstat(file.fd, &info) != 0) refuse_file(option, path, "cannot be read (" + system_error(errno) + ")");
  if (!S_ISREG(info.st_mode)) refuse_file(option, path, "is " + kind_of(info.st_mode) + "; only a file is read");
  const auto too_large = [&] { refuse_file(option, path, "is larger than " + limit_words); };
  if (static_cast<std::size_t>(info.st_size) > limit) too_large();
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) refuse_file(option, path, "cannot be read (" + system_error(errno) + ")");
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > limit) too_large();  // a file that grew while it was read
  }
  return text;
}

void write_file_whole(const std::string& option, const std::string& path, const std::string& content) {
  // Through a link, the file it points at is written and the link kept.
  const std::string target = link_target(path);
  struct stat info {};
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode))
    refuse_file(option, path, "is " + kind_of(info.st_mode) + "; only a file is written");
  std::string temporary = target + ".new-XXXXXX";
  Descriptor file{::mkstemp(temporary.data())};
  if (file.fd < 0) refuse_file(option, path, "cannot be written (" + system_error(errno) + ")");
  const auto fail = [&](int error) {
    ::unlink(temporary.c_str());
    refuse_file(option, path, "cannot be written (" + system_error(error) + ")");
  };
  // The file keeps the permissions it had; a new one gets what the umask leaves of rw-rw-rw-.
  mode_t mode = 0666;
  if (exists) {
    mode = info.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  if (::fchmod(file.fd, mode) != 0) fail(errno);
  if (!write_all(file.fd, content)) fail(errno);
  if (::fsync(file.fd) != 0) fail(errno);
  const int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0) fail(errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) fail(errno);
}

}  // namespace travo::cli
