#include "toolkit/system.h"

#include "toolkit/context.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace travo {
namespace {


constexpr std::size_t kMaxNameLength = 64;
constexpr std::size_t kDirEntryWidth = 12;
constexpr int kLowestOwnHandle = 5;
constexpr const char* kProbeName = "LIKE-WOW.MAN";

constexpr int kErrBadFileNumber = 52;
constexpr int kErrFileNotFound = 53;
constexpr int kErrFileExists = 58;
constexpr int kErrDiskFull = 61;
constexpr int kErrBadFileName = 64;
constexpr int kErrDirectoryFull = 67;
constexpr int kErrDeviceUnavailable = 68;
constexpr int kErrAccessDenied = 75;
constexpr int kErrPathNotFound = 76;
constexpr int kErrInvalidParameter = 82;
constexpr int kErrBufferTooSmall = 83;
constexpr int kErrReadOnlyConflict = 87;
constexpr int kErrUndefined = 127;

// Every operation starts with a clean record and reports at most one failure.
void begin() { context().error = 0; }
void fail(int number) { context().error = number; }

std::string_view last_part(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string parent_directory(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::string join_path(std::string_view directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  std::string path(directory);
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

// An empty name, or a file name (the part after the last "/") longer than 64 characters.
bool check_name(std::string_view name) {
  if (name.empty() || last_part(name).size() > kMaxNameLength) {
    fail(kErrBadFileName);
    return false;
  }
  return true;
}

bool is_directory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A missing file is "File not found"; a missing directory on its way is "Path not found".
int path_error(int system_error, const std::string& path) {
  if (system_error == ENOENT && !is_directory(parent_directory(path))) return kErrPathNotFound;
  return error_number_for(system_error);
}

bool read_only(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }

bool hidden_name(std::string_view path) {
  const auto name = last_part(path);
  return name.size() > 1 && name[0] == '.' && name != "..";
}

// Creating refuses a read-only file (87) and a directory that takes no new names (67).
int create_error(int system_error, const std::string& path) {
  if (system_error == EACCES || system_error == EPERM) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? kErrReadOnlyConflict : kErrDirectoryFull;
  }
  return path_error(system_error, path);
}

// 0 when every byte went out, else the error number.
int write_all(int fd, const std::uint8_t* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(fd, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno == ENOSPC ? kErrDiskFull : error_number_for(errno);
    if (written == 0) return kErrDiskFull;
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return 0;
}

// The number of bytes read (short only at the end of the file), or -1 with the record filled in.
ssize_t read_up_to(int fd, std::uint8_t* bytes, std::size_t count) {
  std::size_t total = 0;
  while (total < count) {
    const ssize_t got = ::read(fd, bytes + total, count - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      fail(error_number_for(errno));
      return -1;
    }
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(total);
}

// Opens a file for creating or replacing; an existing read-only file is refused even where the
// system would allow it.
int open_for_create(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || read_only(st))) {
    fail(S_ISDIR(st.st_mode) ? kErrAccessDenied : kErrReadOnlyConflict);
    return -1;
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) fail(create_error(errno, path));
  return fd;
}

void close_reporting(int fd) {
  if (::close(fd) != 0 && context().error == 0) fail(error_number_for(errno));
}

// "NAME.*" also matches "NAME" without an extension, so "*.*" matches every name.
bool matches(const std::string& pattern, const char* name) {
  if (::fnmatch(pattern.c_str(), name, FNM_NOESCAPE) == 0) return true;
  if (pattern.size() >= 2 && pattern.ends_with(".*") && std::string_view(name).find('.') == std::string_view::npos) {
    const std::string stem = pattern.substr(0, pattern.size() - 2);
    return ::fnmatch(stem.c_str(), name, FNM_NOESCAPE) == 0;
  }
  return false;
}

bool is_listed_file(int dir_fd, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
  struct stat st {};
  return ::fstatat(dir_fd, entry.d_name, &st, 0) == 0 && !S_ISDIR(st.st_mode);
}

// The names of the files matching the pattern, sorted; fills in the record when there are none.
std::vector<std::string> matching_files(std::string_view pattern) {
  std::vector<std::string> names;
  if (!check_name(pattern)) return names;
  const std::string directory = parent_directory(pattern);
  const std::string name_pattern(last_part(pattern));
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), ::closedir);
  if (!dir) {
    fail(errno == ENOENT || errno == ENOTDIR ? kErrPathNotFound : error_number_for(errno));
    return names;
  }
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (matches(name_pattern, entry->d_name) && is_listed_file(::dirfd(dir.get()), *entry)) {
      names.emplace_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  if (names.empty()) fail(kErrFileNotFound);
  return names;
}

bool is_forbidden_character(unsigned char c) {
  constexpr std::string_view kForbidden = "\"/[]*?|<>+=;,";
  return c <= ' ' || c == 127 || kForbidden.find(static_cast<char>(c)) != std::string_view::npos;
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool valid_colon(std::string_view name, std::size_t i) { return i == 1 && is_letter(name[0]); }

bool valid_point(std::string_view name, std::size_t i, bool point_in_part) {
  return i != 0 && name[i - 1] != '\\' && name[i - 1] != ':' && !point_in_part;
}

}  // namespace

int error_number_for(int system_error) {
  switch (system_error) {
    case 0: return 0;
    case ENOMEM: return 7;
    case EBADF: return kErrBadFileNumber;
    case ENOENT: return kErrFileNotFound;
    case EIO: return 57;
    case EEXIST:
    case ENOTEMPTY: return kErrFileExists;
    case ENOSPC:
    case EDQUOT: return kErrDiskFull;
    case ENAMETOOLONG: return kErrBadFileName;
    case ENXIO:
    case ENODEV: return kErrDeviceUnavailable;
    case EROFS: return 70;
    case EXDEV: return 74;
    case EACCES:
    case EPERM:
    case EISDIR: return kErrAccessDenied;
    case ENOTDIR: return kErrPathNotFound;
    case EMFILE:
    case ENFILE: return 78;
    case EINVAL: return kErrInvalidParameter;
    case EAGAIN: return 85;
    case ETXTBSY: return 86;
    default: return kErrUndefined;
  }
}

std::string program_path() {
  begin();
  char* resolved = ::realpath("/proc/self/exe", nullptr);
  if (resolved == nullptr) {
    fail(error_number_for(errno));
    return {};
  }
  std::string path(resolved);
  std::free(resolved);
  return path;
}

bool drive_writable(std::string_view directory) {
  begin();
  const std::string dir = directory.empty() ? std::string(".") : std::string(directory);
  if (!is_directory(dir)) {
    fail(kErrPathNotFound);
    return false;
  }
  const std::string probe = join_path(dir, kProbeName);
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    fail(create_error(errno, probe));
    return false;
  }
  const bool closed = ::close(fd) == 0;
  if (!closed) fail(error_number_for(errno));
  // Another TRAVO probing the same directory at the same moment may have removed the file first.
  if (::unlink(probe.c_str()) != 0 && errno != ENOENT) {
    if (context().error == 0) fail(error_number_for(errno));
    return false;
  }
  return closed;
}

int get_file_attr(std::string_view name) {
  begin();
  if (!check_name(name)) return -1;
  const std::string path(name);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    fail(path_error(errno, path));
    return -1;
  }
  int attr = 0;
  if (read_only(st)) attr |= kAttrReadOnly;
  if (hidden_name(path)) attr |= kAttrHidden;
  if (S_ISDIR(st.st_mode)) attr |= kAttrDirectory;
  return attr;
}

void set_file_attr(std::string_view name, int attr) {
  begin();
  if (!check_name(name)) return;
  if (attr < 0) {
    fail(kErrInvalidParameter);
    return;
  }
  const std::string path(name);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    fail(path_error(errno, path));
    return;
  }
  const mode_t permissions = st.st_mode & 07777;
  const mode_t wanted = (attr & kAttrReadOnly) != 0 ? (permissions & ~mode_t{0222}) : (permissions | S_IWUSR);
  if (wanted != permissions && ::chmod(path.c_str(), wanted) != 0) fail(error_number_for(errno));
}

bool file_exists(std::string_view pattern) {
  begin();
  return !matching_files(pattern).empty();
}

int file_count(std::string_view pattern) {
  begin();
  return static_cast<int>(matching_files(pattern).size());
}

void delete_file(std::string_view name) {
  begin();
  if (!check_name(name)) return;
  const std::string path(name);
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    fail(path_error(errno, path));
    return;
  }
  if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && read_only(st))) {
    fail(kErrAccessDenied);
    return;
  }
  if (::unlink(path.c_str()) != 0) fail(path_error(errno, path));
}

void rename_file(std::string_view old_name, std::string_view new_name) {
  begin();
  if (!check_name(old_name) || !check_name(new_name)) return;
  const std::string from(old_name);
  const std::string to(new_name);
  struct stat st {};
  if (::lstat(from.c_str(), &st) != 0) {
    fail(path_error(errno, from));
    return;
  }
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  if (errno != EINVAL) {
    fail(path_error(errno, to));
    return;
  }
  // A file system without the no-replace rename: check first, then rename.
  if (::lstat(to.c_str(), &st) == 0) {
    fail(kErrFileExists);
    return;
  }
  if (::rename(from.c_str(), to.c_str()) != 0) fail(path_error(errno, to));
}

void create_file(std::string_view name) {
  begin();
  if (!check_name(name)) return;
  const int fd = open_for_create(std::string(name));
  if (fd >= 0) close_reporting(fd);
}

int open_handle(std::string_view name) {
  begin();
  if (!check_name(name)) return -1;
  const std::string path(name);
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || read_only(st))) {
    fail(kErrAccessDenied);
    return -1;
  }
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    fail(path_error(errno, path));
    return -1;
  }
  const int handle = ::fcntl(fd, F_DUPFD_CLOEXEC, kLowestOwnHandle);
  if (handle < 0) fail(error_number_for(errno));
  ::close(fd);
  return handle < 0 ? -1 : handle;
}

void write_handle(int handle, std::string_view text) {
  begin();
  const int error = write_all(handle, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  if (error != 0) fail(error);
}

void close_handle(int handle) {
  begin();
  if (handle < kLowestOwnHandle) {
    fail(kErrBadFileNumber);
    return;
  }
  if (::close(handle) != 0) fail(error_number_for(errno));
}

void read_dir(std::vector<std::string>& names) {
  begin();
  if (names.empty()) {
    fail(kErrInvalidParameter);
    return;
  }
  const std::vector<std::string> found = matching_files(trim_text(names[0]));
  for (std::size_t i = 0; i < found.size(); ++i) {
    const std::size_t slot = i + 1;
    if (slot >= names.size() || names[slot].size() < kDirEntryWidth) {
      fail(kErrBufferTooSmall);
      return;
    }
    names[slot] = found[i];
    if (names[slot].size() < kDirEntryWidth) names[slot].resize(kDirEntryWidth, ' ');
  }
}

bool valid_file_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  bool point_in_part = false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (is_forbidden_character(static_cast<unsigned char>(c))) return false;
    if (c == ':' && !valid_colon(name, i)) return false;
    if (c == '.' && !valid_point(name, i, point_in_part)) return false;
    if (c == '\\' && i > 0 && name[i - 1] == '\\') return false;
    if (c == '.') point_in_part = true;
    if (c == '\\') point_in_part = false;
  }
  return name.back() != ':' && name.back() != '\\';
}

void save_screen_image(std::string_view name, std::span<const std::uint8_t> data, int segment, int offset) {
  begin();
  if (!check_name(name)) return;
  if (data.size() > 0xFFFF) {
    fail(kErrInvalidParameter);
    return;
  }
  const auto low = [](auto word) { return static_cast<std::uint8_t>(word & 0xFF); };
  const auto high = [](auto word) { return static_cast<std::uint8_t>((word >> 8) & 0xFF); };
  const std::array<std::uint8_t, kScreenImageHeaderSize> header{
      kScreenImageMarker, low(segment), high(segment), low(offset), high(offset), low(data.size()), high(data.size())};
  const int fd = open_for_create(std::string(name));
  if (fd < 0) return;
  int error = write_all(fd, header.data(), header.size());
  if (error == 0) error = write_all(fd, data.data(), data.size());
  if (error != 0) fail(error);
  close_reporting(fd);
}

void load_screen_image(std::string_view name, std::span<std::uint8_t> data) {
  begin();
  if (!check_name(name)) return;
  const std::string path(name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    fail(path_error(errno, path));
    return;
  }
  std::array<std::uint8_t, kScreenImageHeaderSize> header{};
  const ssize_t header_bytes = read_up_to(fd, header.data(), header.size());
  if (header_bytes == static_cast<ssize_t>(header.size())) {
    // Read into a copy so that a failed read leaves the memory as it was.
    std::vector<std::uint8_t> bytes(data.size());
    const ssize_t got = read_up_to(fd, bytes.data(), bytes.size());
    if (got > 0) std::copy_n(bytes.begin(), got, data.begin());
  }
  ::close(fd);
}

void save_screen_image(std::string_view name, const ScreenCells& cells, int segment) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(cells.size() * 2);
  for (const auto& cell : cells) {
    bytes.push_back(cell.ch);
    bytes.push_back(cell.attr);
  }
  save_screen_image(name, bytes, segment, 0);
}

void load_screen_image(std::string_view name, ScreenCells& cells) {
  std::vector<std::uint8_t> bytes(cells.size() * 2);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    bytes[2 * i] = cells[i].ch;
    bytes[2 * i + 1] = cells[i].attr;
  }
  load_screen_image(name, std::span<std::uint8_t>(bytes));
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = {bytes[2 * i], bytes[2 * i + 1]};
}

PrinterTarget parse_printer_target(std::string_view setting) {
  PrinterTarget target;
  if (setting.empty()) return target;
  if (setting.front() == '|') {
    const std::string command = trim_text(setting.substr(1));
    if (command.empty()) return target;
    target.kind = PrinterTarget::Kind::Command;
    target.name = command;
    return target;
  }
  target.kind = PrinterTarget::Kind::File;
  target.name = std::string(setting);
  return target;
}

PrinterTarget printer_target(int printer) {
  if (printer != 1) return {};
  const char* setting = std::getenv("TRAVO_PRINTER");
  return parse_printer_target(setting ? setting : "");
}

bool printer_ready(int printer) {
  begin();
  const PrinterTarget target = printer_target(printer);
  switch (target.kind) {
    case PrinterTarget::Kind::None:
      fail(kErrDeviceUnavailable);
      return false;
    case PrinterTarget::Kind::Command:
      return true;
    case PrinterTarget::Kind::File: {
      // Nothing is written: a blank and a backspace would stay in the file.
      const int fd = ::open(target.name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
      if (fd < 0) {
        fail(path_error(errno, target.name));
        return false;
      }
      ::close(fd);
      return true;
    }
  }
  return false;
}

int dos_version() {
  begin();
  return 622;
}

void set_exit_status(int code) {
  begin();
  context().exit_status = code & 0xFF;
}

int exit_status() { return context().exit_status; }

int last_error() { return context().error; }

void set_last_error(int code) { context().error = code; }

std::string error_text(int number) {
  switch (number) {
    case 7: return "Out of memory";
    case 14: return "Out of string space";
    case 25: return "Device fault";
    case 27: return "Out of paper";
    case 52: return "Bad file number";
    case 53: return "File not found";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 61: return "Disk is full";
    case 62: return "Input past end";
    case 64: return "Bad filename";
    case 67: return "Directory is full";
    case 68: return "Device unavailable";
    case 70: return "Write protect violation";
    case 71: return "Drive not ready";
    case 72: return "Disk media error";
    case 73: return "Network not installed";
    case 74: return "Rename across disks";
    case 75: return "Access denied";
    case 76: return "Path not found";
    case 77: return "Invalid drive spec";
    case 78: return "Too many handles";
    case 79: return "Bad FAT image";
    case 80: return "Invalid time data";
    case 81: return "Invalid date data";
    case 82: return "Invalid parameter";
    case 83: return "Buffer too small";
    case 84: return "Current directory renamed";
    case 85: return "Locking conflict";
    case 86: return "Sharing conflict";
    case 87: return "Read-only conflict";
    case 100: return "Insufficient number of elements";
    default: return "Undefined error";
  }
}

std::string trim_text(std::string_view text) {
  const auto is_padding = [](char c) { return c == ' ' || c == '\0'; };
  while (!text.empty() && is_padding(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_padding(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string left_text(std::string_view text, std::size_t n) { return std::string(text.substr(0, n)); }

}  // namespace travo
