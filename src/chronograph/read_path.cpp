#include "chronograph/read_path.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace travo::chronograph {
namespace {

namespace fs = std::filesystem;

ReadResult refused(std::string reason) { return {ReadError{std::move(reason), {}, std::nullopt}}; }

std::string cannot_read(int error) { return "cannot be read (" + std::generic_category().message(error) + ")"; }

std::string not_a_file(fs::file_type type) {
  switch (type) {
    case fs::file_type::fifo: return "is a FIFO, not a file";
    case fs::file_type::socket: return "is a socket, not a file";
    case fs::file_type::character:
    case fs::file_type::block: return "is a device, not a file";
    default: return "is not a regular file";
  }
}

std::string largest_file() { return std::to_string(kLargestFile >> 20) + " MiB"; }

std::string too_large() { return "is too large for a chronograph file (more than " + largest_file() + ")"; }

// One read of the descriptor: the bytes it gave (0 at its end), or -1 with errno. A descriptor
// left without waiting (standard input may be) is waited on here, as a blocking one would be.
ssize_t read_some(int fd, char* into, std::size_t size) {
  while (true) {
    const ssize_t got = ::read(fd, into, size);
    if (got >= 0) return got;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return -1;
  }
}

// What a descriptor gives until its end, appended to bytes, or why not: refused once the bytes
// pass the limit, with at most one byte more read. Read a piece at a time and joined once, so
// that they are held about once however long the stream.
std::optional<std::string> read_to_end(int fd, std::string& bytes) {
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  std::vector<std::unique_ptr<char[]>> pieces;
  std::size_t total = bytes.size(), in_last = kPiece;
  while (total <= kLargestFile) {
    if (in_last == kPiece) {
      pieces.push_back(std::make_unique_for_overwrite<char[]>(kPiece));
      in_last = 0;
    }
    const std::size_t room = std::min<std::size_t>(kPiece - in_last, kLargestFile + 1 - total);
    const ssize_t got = read_some(fd, pieces.back().get() + in_last, room);
    if (got < 0) return cannot_read(errno);
    if (got == 0) break;
    in_last += static_cast<std::size_t>(got);
    total += static_cast<std::size_t>(got);
  }
  if (total > kLargestFile) return too_large();
  bytes.reserve(total);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    bytes.append(pieces[i].get(), i + 1 < pieces.size() ? kPiece : in_last);
    pieces[i].reset();
  }
  return std::nullopt;
}

// What a regular file holds from where the descriptor stands, or why not: refused from its size
// before anything is read (a sparse file of any size costs nothing). A file that has grown since
// its size was taken is read on as a stream, within the same limit.
std::optional<std::string> read_regular(int fd, const struct stat& info, std::string& bytes) {
  const off_t at = ::lseek(fd, 0, SEEK_CUR);
  const auto size = static_cast<std::uintmax_t>(std::max<off_t>(info.st_size - std::max<off_t>(at, 0), 0));
  if (size > kLargestFile) return too_large();
  bytes.resize(static_cast<std::size_t>(size));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = read_some(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0) return cannot_read(errno);
    if (got == 0) break;  // cut short since
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  if (filled < size) return std::nullopt;
  // Most often the file has not grown: one small read says so without a stream's buffer.
  char probe[512];
  const ssize_t more = read_some(fd, probe, sizeof probe);
  if (more < 0) return cannot_read(errno);
  if (more == 0) return std::nullopt;
  if (bytes.size() + static_cast<std::size_t>(more) > kLargestFile) return too_large();
  bytes.append(probe, static_cast<std::size_t>(more));
  return read_to_end(fd, bytes);
}

// The bytes of an open descriptor by its type, or why not.
std::optional<std::string> read_descriptor(int fd, std::string& bytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return cannot_read(errno);
  bytes.clear();
  if (S_ISREG(info.st_mode)) return read_regular(fd, info, bytes);
  if (S_ISDIR(info.st_mode)) return std::string("is a directory, not a file");
  return read_to_end(fd, bytes);
}

// The bytes of a regular file, or why not. Opened without waiting (a FIFO put in its place
// since its type was looked at does not block), and its type checked again once open.
std::optional<std::string> read_file(const fs::path& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return cannot_read(errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return cannot_read(errno);
  if (!S_ISREG(info.st_mode)) return std::string("is not a regular file");
  return read_regular(fd, info, bytes);
}

ReadResult read_one_file(const fs::path& path, const ReadOptions& options) {
  std::string bytes;
  if (const auto why = read_file(path, bytes)) return refused(*why);
  ReadResult result = read_chronograph(bytes, options);
  if (result.ok())
    for (Series& series : result.reading().series) series.file = path.string();
  return result;
}

bool is_chronograph_file(const Skipped& file) { return file.format && *file.format != Format::Plain; }

// Why a directory gave no series: the one chronograph file in it that does not read, or what it holds.
std::string nothing_read(const fs::path& directory, const std::vector<Skipped>& skipped) {
  const auto chronograph_files = std::count_if(skipped.begin(), skipped.end(), is_chronograph_file);
  if (chronograph_files == 1) {
    const Skipped& file = *std::find_if(skipped.begin(), skipped.end(), is_chronograph_file);
    return place_of(fs::path(file.file).lexically_relative(directory).string(), file.line) + ": " +
           std::string(reason_alone(file.why, file.line));
  }
  if (chronograph_files > 1) return "none of its " + std::to_string(chronograph_files) + " chronograph files reads";
  std::string reason = "the directory holds no chronograph file";
  if (!skipped.empty())
    reason += " (" + std::to_string(skipped.size()) + (skipped.size() == 1 ? " other file)" : " other files)");
  return reason;
}

bool is_hidden(const fs::path& path) {
  const std::string name = path.filename().string();
  return !name.empty() && name.front() == '.';
}

// No chronograph card holds more files and folders than this: a directory that does is not read.
constexpr std::size_t kMostEntries = 100000;

struct CardFile {
  fs::path path;
  std::uintmax_t size = 0;
  bool operator<(const CardFile& other) const { return path < other.path; }
};

// The regular files under the directory that are not hidden, or why they cannot be listed.
std::optional<std::string> list_card(const fs::path& directory, std::vector<CardFile>& files) {
  std::error_code error;
  std::size_t entries = 0;
  fs::recursive_directory_iterator it(directory, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (++entries > kMostEntries)
      return "holds more than " + std::to_string(kMostEntries) + " files and folders, more than a chronograph card";
    std::error_code ignored;
    if (is_hidden(it->path())) {
      if (it->is_directory(ignored)) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file(ignored)) files.push_back({it->path(), it->file_size(ignored)});
  }
  if (error) return "cannot be read in full (" + error.message() + ")";
  std::sort(files.begin(), files.end());
  return std::nullopt;
}

// A card is read as a file is, within a file's limits: its files together up to kLargestFile,
// their series together up to kMostSeries. A file that would pass either is passed over and named, the
// files after it read all the same.
ReadResult read_directory(const fs::path& directory, const ReadOptions& options) {
  std::vector<CardFile> files;
  if (const auto why = list_card(directory, files)) return refused(*why);
  Reading all;
  std::uintmax_t bytes = 0;
  const auto pass_over = [&all](const fs::path& file, std::string why) {
    all.skipped.push_back({file.string(), std::move(why), 0, std::nullopt});
  };
  for (const CardFile& file : files) {
    const bool too_large_alone = file.size > kLargestFile;  // refused from its size as it stands
    if (!too_large_alone && bytes + file.size > kLargestFile) {
      pass_over(file.path, "not read: the card's files pass " + largest_file() + " with it");
      continue;
    }
    if (!too_large_alone) bytes += file.size;
    ReadResult one = read_one_file(file.path, options);
    if (!one.ok()) {
      // A file that does not read is passed over and named: the card's other series still count.
      const ReadError& why = one.error();
      all.skipped.push_back({file.path.string(), why.reason, why.line, why.format});
      continue;
    }
    std::vector<Series>& series = one.reading().series;
    if (all.series.size() + series.size() > kMostSeries) {
      pass_over(file.path, "the card's series pass " + std::to_string(kMostSeries) + " with it");
      continue;
    }
    for (Series& s : series) all.series.push_back(std::move(s));
  }
  if (all.series.empty()) return refused(nothing_read(directory, all.skipped));
  all.format = all.series.front().format;
  return {std::move(all)};
}

}  // namespace

ReadResult read_chronograph_path(const fs::path& path, const ReadOptions& options) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return refused("no such file or directory");
  if (error) return refused(cannot_read(error.value()));
  if (status.type() == fs::file_type::directory) return read_directory(path, options);
  if (status.type() != fs::file_type::regular) return refused(not_a_file(status.type()));
  return read_one_file(path, options);
}

ReadResult read_chronograph_descriptor(int descriptor, const ReadOptions& options) {
  std::string bytes;
  if (const auto why = read_descriptor(descriptor, bytes)) return refused(*why);
  return read_chronograph(bytes, options);
}

ReadResult read_chronograph_stream(std::istream& in, const ReadOptions& options) {
  std::string bytes;
  char buffer[1 << 16];
  while (bytes.size() <= kLargestFile) {
    in.read(buffer, static_cast<std::streamsize>(std::min<std::size_t>(sizeof buffer, kLargestFile + 1 - bytes.size())));
    if (in.gcount() == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (bytes.size() > kLargestFile) return refused(too_large());
  return read_chronograph(bytes, options);
}

}  // namespace travo::chronograph
