#pragma once
// Screen files made by hand for the tests of the browser and the viewers.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace travo::test {

// A screen file of 4007 bytes: every cell the character ch in the attribute attr, and the
// text at row 1, column 1 when given.
inline std::string screen_file_bytes(char ch, std::uint8_t attr, const std::string& first_row = {}) {
  std::string bytes = {'\xFD', '\x00', '\xB8', '\x00', '\x00', '\xA0', '\x0F'};
  for (int i = 0; i < 2000; ++i) {
    bytes += i < static_cast<int>(first_row.size()) ? first_row[static_cast<std::size_t>(i)] : ch;
    bytes += static_cast<char>(attr);
  }
  return bytes;
}

inline bool writable(const std::filesystem::path& file) {
  return (std::filesystem::status(file).permissions() & std::filesystem::perms::owner_write) !=
         std::filesystem::perms::none;
}

inline void make_read_only(const std::filesystem::path& file) { ::chmod(file.c_str(), 0444); }

}  // namespace travo::test
