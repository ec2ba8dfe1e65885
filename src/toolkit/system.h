#pragma once
// File and system services. None stops the program: each clears the error record when it starts
// and fills it in when the system refuses.
//
// How the attribute bits map onto POSIX files:
//   read-only  - the owner has no write permission; the program treats such a file as read-only
//                even where the system would let it write (running as root), so creating,
//                opening for writing and deleting it are refused as they would be elsewhere;
//   hidden     - the name starts with "."; it cannot be set or cleared;
//   directory  - the name is a directory;
//   a plain file without these shows 0 (no archive bit is reported).
// A "drive" is a directory here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace travo {

// Attribute bits as the file system shows them to the program.
inline constexpr int kAttrReadOnly = 0x01;
inline constexpr int kAttrHidden = 0x02;
inline constexpr int kAttrSystem = 0x04;
inline constexpr int kAttrDirectory = 0x10;
inline constexpr int kAttrArchive = 0x20;

// The screen-image file: its marker, the header size and the segments of the two kinds of display.
inline constexpr std::uint8_t kScreenImageMarker = 0xFD;
inline constexpr std::size_t kScreenImageHeaderSize = 7;
inline constexpr int kColourDisplaySegment = 0xB800;
inline constexpr int kMonochromeDisplaySegment = 0xB000;

using ScreenCells = std::array<platform::Cell, platform::kRows * platform::kCols>;

// The running program's own file, symbolic links resolved; empty when the system does not say.
std::string program_path();
// Creates the probe file "LIKE-WOW.MAN" in the directory (empty: the current one), closes and
// deletes it. No probe file is left behind when any step fails.
bool drive_writable(std::string_view directory);
int get_file_attr(std::string_view name);
// Only the read-only bit changes anything; a negative attribute is refused (82).
void set_file_attr(std::string_view name, int attr);
// Patterns use * and ? in their last part only ("*.*" and "NAME.*" also match names without a
// point); hidden and read-only files count, directories do not.
bool file_exists(std::string_view pattern);
int file_count(std::string_view pattern);
void delete_file(std::string_view name);
// Never replaces an existing file (58); another file system gives 74.
void rename_file(std::string_view old_name, std::string_view new_name);
void create_file(std::string_view name);
// Handles are always above 4, so closing one can never touch the standard streams.
int open_handle(std::string_view name);
void write_handle(int handle, std::string_view text);
void close_handle(int handle);
// names[0] holds the pattern; the matches, in name order, go into names[1], names[2], ...
void read_dir(std::vector<std::string>& names);
bool valid_file_name(std::string_view name);

// The header (marker, segment, offset, length) followed by the data.
void save_screen_image(std::string_view name, std::span<const std::uint8_t> data, int segment, int offset);
// The data after the 7-byte header, at most data.size() bytes; a shorter file changes only what it holds.
void load_screen_image(std::string_view name, std::span<std::uint8_t> data);
// A whole text screen: character and attribute of each cell in row order, 4007 bytes in all.
void save_screen_image(std::string_view name, const ScreenCells& cells, int segment = kColourDisplaySegment);
void load_screen_image(std::string_view name, ScreenCells& cells);

// Where the first printer's output goes, from the environment variable TRAVO_PRINTER: a file to
// append to, or "|command" for a command (run by /bin/sh -c) that reads it on its standard input.
// Unset or empty, there is no printer.
struct PrinterTarget {
  enum class Kind { None, File, Command };
  Kind kind = Kind::None;
  std::string name;  // the file's path or the command
};
PrinterTarget parse_printer_target(std::string_view setting);
// The target of printer 1 (TRAVO_PRINTER); the other printers have none.
PrinterTarget printer_target(int printer);

// True when the printer can take output: its file can be opened for appending (it is created
// when missing), or a command is named. Without a printer "Device unavailable" (68).
bool printer_ready(int printer);
int dos_version();
void set_exit_status(int code);
int exit_status();
int last_error();
void set_last_error(int code);
std::string error_text(int number);
// The error number of a system error code (errno).
int error_number_for(int system_error);

std::string trim_text(std::string_view text);
std::string left_text(std::string_view text, std::size_t n);

}  // namespace travo
