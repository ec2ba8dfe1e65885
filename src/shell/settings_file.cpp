#include "shell/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "numbers/number_text.h"
#include "toolkit/error_record.h"

namespace travo {

std::string link_target(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

bool write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

namespace {

constexpr int kFactorIndex = 16;      // the 17th value, the only one that is not an integer
constexpr int kErrorLevelIndex = 17;  // the 18th value, which becomes the exit status
constexpr char kEndOfFile = '\x1A';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // what Windows editors put in front
constexpr const char* kLineEnd = "\r\n";

// The integer fields in file order, the factor left out.
constexpr std::array<std::int16_t Settings::*, kSettingsValueCount - 1> kIntegerFields{
    &Settings::screen,         &Settings::border,        &Settings::help_screen, &Settings::calculator,
    &Settings::menu,           &Settings::menu_hot,      &Settings::menu_highlight,
    &Settings::highlight_hot,  &Settings::inactive,      &Settings::shadow,      &Settings::message_box,
    &Settings::message_shadow, &Settings::bottom_line,   &Settings::metric,      &Settings::mixed,
    &Settings::usa,            &Settings::error_level,   &Settings::reserved};

// The file's values as text, in file order.
std::array<std::string, kSettingsValueCount> value_texts(const Settings& s) {
  std::array<std::string, kSettingsValueCount> texts;
  std::size_t field = 0;
  for (int i = 0; i < kSettingsValueCount; ++i) {
    if (i == kFactorIndex) {
      std::string factor = number_to_text(s.atmos_factor);
      if (!factor.empty() && factor.front() == ' ') factor.erase(0, 1);
      texts[static_cast<std::size_t>(i)] = factor;
    } else {
      texts[static_cast<std::size_t>(i)] = std::to_string(s.*kIntegerFields[field++]);
    }
  }
  return texts;
}

std::string join_values(const std::array<std::string, kSettingsValueCount>& texts, int first, int last) {
  std::string line;
  for (int i = first; i <= last; ++i) {
    if (i > first) line += ',';
    line += texts[static_cast<std::size_t>(i)];
  }
  return line + kLineEnd;
}

bool is_line_end(char c) { return c == '\r' || c == '\n'; }
bool is_space(char c) { return c == ' ' || c == '\t' || is_line_end(c); }

// Hands out the fields one by one. A field ends at a comma or a line end; blanks and line ends in
// front of a field are skipped, so blank lines and a line break after a comma separate nothing.
// A comma with nothing in front of it is an empty field.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  std::optional<std::string_view> next() {
    while (pos_ < text_.size() && is_space(text_[pos_])) ++pos_;
    if (pos_ == text_.size()) return std::nullopt;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !is_line_end(text_[pos_])) ++pos_;
    const std::string_view field = text_.substr(start, pos_ - start);
    ended_ = pos_ < text_.size();
    if (ended_ && text_[pos_] == ',') ++pos_;
    return field;
  }

  // Whether the last field ended at a comma or a line end rather than at the end of the text.
  bool field_ended() const { return ended_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  bool ended_ = false;
};

// The text the values are read from: up to an end-of-file mark, without a byte-order mark.
std::string_view values_text(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text.substr(0, text.find(kEndOfFile));
}

// A field holds a number as this program writes it, or as a person might type one: digits, a sign,
// a decimal point and blanks, and for the factor an exponent ("1E-05"). Anything else (an empty
// field, letters, the zero bytes between the characters of a UTF-16 file) is no settings text.
// The last value may have anything after its number: what follows the 19th value is ignored.
bool written_as_number(std::string_view field, bool exponent_allowed, bool last_value) {
  bool digit = false;
  for (const char c : field) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c != '+' && c != '-' && c != '.' && c != ' ' && c != '\t' &&
               !(exponent_allowed && (c == 'E' || c == 'e' || c == 'D' || c == 'd'))) {
      return last_value && digit;
    }
  }
  return digit;
}

// A field is read like a typed number: text_to_number, so blanks are ignored and reading stops at
// the first character that cannot continue the number ("1-2" is 1). An integer field takes the
// nearest integer, halves to the even one ("12.7" is 13); a result beyond 16 bits is out of range.
std::optional<std::int16_t> integer_value(std::string_view field) {
  const double rounded = round_to_integer(text_to_number(field));
  if (!std::isfinite(rounded) || rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(rounded);
}

std::optional<float> factor_value(std::string_view field) {
  const auto factor = static_cast<float>(text_to_number(field));
  if (!std::isfinite(factor)) return std::nullopt;
  return factor;
}

std::string directory_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// A save writes a temporary of its own beside the file, named after it, and holds an exclusive
// lock on it until the rename: a temporary nobody holds was left by a save that was killed.
constexpr std::string_view kTemporaryMark = ".new-";
constexpr std::size_t kTemporaryRandomLength = 6;  // mkstemp's XXXXXX

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the path still names the file open on fd (a clean-up may have taken it for a dead one's).
bool still_named(int fd, const std::string& path) {
  struct stat named {}, held {};
  return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &held) == 0 && same_file(named, held);
}

std::string file_name_of(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The new file's permissions when there is no old one: what a plain create gives.
mode_t created_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Creates the temporary under a name no other save uses, locked. -1 with errno on failure.
int open_temporary(const std::string& target, std::string& temporary) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    temporary = target + std::string(kTemporaryMark) + std::string(kTemporaryRandomLength, 'X');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    // A clean-up that opened the new file before this lock may remove it: then try another name.
    if (::flock(fd, LOCK_EX) == 0 && still_named(fd, temporary)) return fd;
    const int error = errno;
    ::close(fd);
    errno = error;
  }
  errno = EAGAIN;
  return -1;
}

void sync_directory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The temporary's own directory missing is a path that cannot be found.
int save_error(int system_error) {
  if (system_error == ENOENT || system_error == ENOTDIR) return 76;
  return error_number_for(system_error);
}

}  // namespace

std::string settings_file_default_text(int effects) {
  Settings defaults{};
  defaults.reserved = static_cast<std::int16_t>(effects);
  return join_values(value_texts(defaults), 0, kSettingsValueCount - 1);
}

std::string settings_file_save_text(const Settings& settings) {
  const auto texts = value_texts(settings);
  return join_values(texts, 0, 5) + join_values(texts, 6, 10) + join_values(texts, 11, 16) +
         join_values(texts, 17, 18);
}

ParseResult parse_settings_text(std::string_view text) {
  text = values_text(text);
  ParseResult result;
  FieldReader reader(text);
  std::size_t field = 0;
  for (int i = 0; i < kSettingsValueCount; ++i) {
    const auto value_text = reader.next();
    if (!value_text) {
      result.kind = ParseResult::Kind::too_few_values;
      result.value_number = i + 1;
      return result;
    }
    if (!written_as_number(*value_text, i == kFactorIndex, i == kSettingsValueCount - 1)) {
      result.kind = ParseResult::Kind::not_a_number;
      result.value_number = i + 1;
      return result;
    }
    bool in_range = true;
    if (i == kFactorIndex) {
      const auto factor = factor_value(*value_text);
      in_range = factor.has_value();
      if (in_range) result.settings.atmos_factor = *factor;
    } else {
      const auto value = integer_value(*value_text);
      // An error level the exit status cannot carry would reach the system wrapped (300 as 44).
      in_range = value.has_value() && (i != kErrorLevelIndex || (*value >= 0 && *value <= 255));
      if (in_range) result.settings.*kIntegerFields[field++] = *value;
    }
    if (!in_range) {
      result.kind = ParseResult::Kind::value_out_of_range;
      result.value_number = i + 1;
      return result;
    }
  }
  return result;
}

bool settings_values_complete(std::string_view text) {
  if (text.find(kEndOfFile) != std::string_view::npos) return true;
  FieldReader reader(values_text(text));
  for (int i = 0; i < kSettingsValueCount; ++i) {
    if (!reader.next()) return false;
  }
  return reader.field_ended();
}

SettingsFileText read_settings_file(const std::string& path) {
  SettingsFileText result;
  // Without O_NONBLOCK opening a FIFO would wait for a writer that never comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    result.kind = SettingsFileText::Kind::cannot_read;
    return result;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    result.kind = SettingsFileText::Kind::not_a_file;
    return result;
  }
  std::array<char, 4096> chunk{};
  while (!settings_values_complete(result.text)) {
    if (result.text.size() >= kSettingsReadLimit) {
      result.kind = SettingsFileText::Kind::too_long;
      break;
    }
    const ssize_t got = ::read(fd, chunk.data(), std::min(chunk.size(), kSettingsReadLimit - result.text.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.kind = SettingsFileText::Kind::cannot_read;
      break;
    }
    if (got == 0) break;
    result.text.append(chunk.data(), static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (result.kind != SettingsFileText::Kind::ok) result.text.clear();
  return result;
}

void remove_dead_temporaries(const std::string& path) {
  const std::string target = link_target(path);
  const std::string directory = directory_of(target);
  const std::string prefix = file_name_of(target) + std::string(kTemporaryMark);
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (!name.starts_with(prefix) || name.size() != prefix.size() + kTemporaryRandomLength) continue;
    const std::string temporary = directory + "/" + std::string(name);
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    // A save still running holds its lock; only a regular file nobody holds is removed.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        still_named(fd, temporary)) {
      ::unlink(temporary.c_str());
    }
    ::close(fd);
  }
  ::closedir(dir);
}

bool write_settings_file(const std::string& path, std::string_view text) {
  set_last_error(0);
  const std::string target = link_target(path);
  remove_dead_temporaries(target);
  struct stat old_file {};
  const bool has_old_file = ::stat(target.c_str(), &old_file) == 0;

  std::string temporary;
  const int fd = open_temporary(target, temporary);
  if (fd < 0) {
    set_last_error(save_error(errno));
    return false;
  }
  bool saved = write_all(fd, text);
  // The new file takes over the old one's permissions.
  if (saved) saved = ::fchmod(fd, has_old_file ? (old_file.st_mode & 07777) : created_file_mode()) == 0;
  if (saved) saved = ::fsync(fd) == 0;
  int error = saved ? 0 : errno;
  // The lock is held until the rename is done, so that no clean-up takes the file for a dead one's.
  if (saved && ::rename(temporary.c_str(), target.c_str()) != 0) {
    saved = false;
    error = errno;
  }
  if (!saved) ::unlink(temporary.c_str());
  ::close(fd);
  if (!saved) {
    set_last_error(save_error(error));
    return false;
  }
  // The rename is done; making it durable is best effort, since the old text is gone either way.
  sync_directory(directory_of(target));
  return true;
}

}  // namespace travo
