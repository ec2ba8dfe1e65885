#pragma once
// The text of TRAVO.INI, reading it, and saving it without ever losing the old file (where it is
// found is toolkit/file_locations.h). Nothing here draws: the notices and the corrupt-file message
// belong to the caller.
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/file_locations.h"
#include "toolkit/settings.h"

namespace travo {

inline constexpr int kSettingsValueCount = 19;

// The file written when none is found: the 19 defaults on one line, the last one the effects flag.
std::string settings_file_default_text(int effects);
// The four lines "Save Settings" writes: values 1-6, 7-11, 12-17 and 18-19.
std::string settings_file_save_text(const Settings& settings);

struct ParseResult {
  // not_a_number: a value that is not written as a number (an empty one, letters, the zero bytes
  // of a file saved as UTF-16): the file is not the settings text.
  // value_out_of_range: a value beyond 16 bits, or an error level outside the exit statuses 0-255.
  enum class Kind { ok, too_few_values, not_a_number, value_out_of_range };
  Kind kind = Kind::ok;
  Settings settings{};
  // The value (1-19) that was missing, not a number or too large; 0 when the kind is ok.
  int value_number = 0;
};

// Reads the 19 values in order, however they are spread over lines; see the .cpp for how a
// value that is not a plain integer is read. A UTF-8 byte-order mark in front is skipped.
ParseResult parse_settings_text(std::string_view text);

// Whether the text already holds all 19 values, the last one ended, so that nothing after it
// could change what parse_settings_text reads.
bool settings_values_complete(std::string_view text);

// The most of the file that is read: far more than 19 values ever need.
inline constexpr std::size_t kSettingsReadLimit = 64 * 1024;

struct SettingsFileText {
  enum class Kind { ok, not_a_file, cannot_read, too_long };
  Kind kind = Kind::ok;
  std::string text;
};

// Reads the start of the file, as far as the 19 values need. Only a regular file is read (a
// directory, a FIFO or a device is not_a_file, and opening never waits); a file whose values have
// not ended within kSettingsReadLimit bytes is too_long.
SettingsFileText read_settings_file(const std::string& path);

// Writes the text to a temporary file of its own beside the old one (TRAVO.INI.new-XXXXXX, so that
// two runs saving at once never share one), flushes it to the disk and renames it over the old
// file, so that the path always holds either the old or the new text. On failure the old file is
// untouched, the temporary is gone, the error record says why, and the result is false. The
// attributes of the old file are the caller's business.
bool write_settings_file(const std::string& path, std::string_view text);

// The file a symbolic link points at (the path itself when it is no link, or a dangling one), so
// that a save replaces the file and keeps the link.
std::string link_target(const std::string& path);
// Writes the whole text; false with errno set when it cannot (a write that takes nothing is a
// full disk).
bool write_all(int fd, std::string_view text);

// Removes the temporaries beside the file that a save killed before its rename left behind; the
// temporaries of saves still running are kept. write_settings_file does this first.
void remove_dead_temporaries(const std::string& path);

}  // namespace travo
