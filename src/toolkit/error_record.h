#pragma once
// The error record of the file and system services: 0 after an operation that worked, else the
// number of what went wrong, with its message text; and the status the program exits with.
#include <string>

namespace travo {

inline constexpr int kErrBadFileNumber = 52;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrFileExists = 58;
inline constexpr int kErrDiskFull = 61;
inline constexpr int kErrBadFileName = 64;
inline constexpr int kErrDirectoryFull = 67;
inline constexpr int kErrDeviceUnavailable = 68;
inline constexpr int kErrAccessDenied = 75;
inline constexpr int kErrPathNotFound = 76;
inline constexpr int kErrInvalidParameter = 82;
inline constexpr int kErrBufferTooSmall = 83;
inline constexpr int kErrReadOnlyConflict = 87;
inline constexpr int kErrUndefined = 127;

// Every operation starts with a clean record and reports at most one failure.
void clear_error();
void report_error(int number);

int dos_version();
void set_exit_status(int code);
int exit_status();
int last_error();
void set_last_error(int code);
std::string error_text(int number);
// The error number of a system error code (errno).
int error_number_for(int system_error);

}  // namespace travo
