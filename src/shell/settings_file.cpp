#include "shell/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "toolkit/numbers.h"
#include "toolkit/error_record.h"
#include "toolkit/files.h"

namespace travo {
namespace {

constexpr int kFactorIndex = 16;  // the 17th value, the only one that is not an integer
constexpr char kEndOfFile = '\x1A';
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
    if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
    return field;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// A field is read like a typed number: text_to_number, so blanks are ignored, reading stops at
// the first character that cannot continue the number, and an empty or non-numeric field is 0.
// An integer field takes the nearest integer, halves to the even one ("12.7" is 13); a result
// beyond 16 bits is out of range.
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

std::string with_slash(std::string directory) {
  if (!directory.empty() && directory.back() != '/') directory += '/';
  return directory;
}

bool is_set(const std::optional<std::string>& value) { return value.has_value() && !value->empty(); }

// Creates the directory and any missing parents, private to the user.
bool make_directories(const std::string& directory) {
  for (std::size_t slash = directory.find('/', 1);; slash = directory.find('/', slash + 1)) {
    const std::string part = directory.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat st {};
  return ::stat(directory.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The directory that stands for the program's own when TRAVO is unset: the program's directory
// if it can be written, else the per-user directory (created when missing).
std::string own_files_directory(const SettingsEnvironment& environment) {
  if (!environment.program_dir.empty() && drive_writable(environment.program_dir)) {
    return with_slash(environment.program_dir);
  }
  const std::string user = user_settings_directory(environment);
  if (!user.empty() && make_directories(user)) return with_slash(user);
  return with_slash(environment.program_dir);
}

bool exists(const std::string& path) { return get_file_attr(path) != -1; }

// The file a symbolic link points at, so that saving replaces the file and keeps the link.
std::string link_target(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

std::string directory_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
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

// Opens the temporary file anew; one left behind by an interrupted save is replaced.
int open_temporary(const std::string& temporary) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temporary.c_str(), kFlags, 0666);
  if (fd < 0 && errno == EEXIST && ::unlink(temporary.c_str()) == 0) fd = ::open(temporary.c_str(), kFlags, 0666);
  return fd;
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
  text = text.substr(0, text.find(kEndOfFile));  // an end-of-file mark ends the text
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
    bool in_range = true;
    if (i == kFactorIndex) {
      const auto factor = factor_value(*value_text);
      in_range = factor.has_value();
      if (in_range) result.settings.atmos_factor = *factor;
    } else {
      const auto value = integer_value(*value_text);
      in_range = value.has_value();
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

SettingsEnvironment current_settings_environment(std::string program_dir) {
  const auto variable = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
  return {variable("TRAVO"), variable("XDG_CONFIG_HOME"), variable("HOME"), std::move(program_dir)};
}

std::string user_settings_directory(const SettingsEnvironment& environment) {
  // Only an absolute XDG_CONFIG_HOME counts.
  if (is_set(environment.xdg_config_home) && environment.xdg_config_home->front() == '/') {
    return with_slash(*environment.xdg_config_home) + "travo";
  }
  if (is_set(environment.home)) return with_slash(*environment.home) + ".config/travo";
  return {};
}

SettingsLocation find_settings_file(const SettingsEnvironment& environment) {
  SettingsLocation location;
  const bool travo_set = is_set(environment.travo);
  const std::string own_directory = own_files_directory(environment);
  location.files_directory = travo_set ? with_slash(*environment.travo) : own_directory;

  std::vector<std::string> candidates;
  if (travo_set) candidates.push_back(with_slash(*environment.travo) + kSettingsFileName);
  if (!own_directory.empty()) candidates.push_back(own_directory + kSettingsFileName);
  for (const auto& candidate : candidates) {
    if (exists(candidate)) {
      location.settings_path = candidate;
      location.found = true;
      return location;
    }
  }
  location.settings_path = kSettingsFileName;
  location.found = exists(location.settings_path);
  return location;
}

bool write_settings_file(const std::string& path, std::string_view text) {
  set_last_error(0);
  const std::string target = link_target(path);
  const std::string temporary = target + ".new";
  struct stat old_file {};
  const bool has_old_file = ::stat(target.c_str(), &old_file) == 0;

  const int fd = open_temporary(temporary);
  if (fd < 0) {
    set_last_error(save_error(errno));
    return false;
  }
  bool saved = write_all(fd, text);
  // The new file takes over the old one's permissions.
  if (saved && has_old_file) saved = ::fchmod(fd, old_file.st_mode & 07777) == 0;
  if (saved) saved = ::fsync(fd) == 0;
  int error = saved ? 0 : errno;
  if (::close(fd) != 0 && saved) {
    saved = false;
    error = errno;
  }
  if (saved && ::rename(temporary.c_str(), target.c_str()) != 0) {
    saved = false;
    error = errno;
  }
  if (!saved) {
    ::unlink(temporary.c_str());
    set_last_error(save_error(error));
    return false;
  }
  // The rename is done; making it durable is best effort, since the old text is gone either way.
  sync_directory(directory_of(target));
  return true;
}

}  // namespace travo
