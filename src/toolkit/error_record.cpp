#include "toolkit/error_record.h"

#include <cerrno>

#include "toolkit/context.h"

namespace travo {

void clear_error() { context().error = 0; }
void report_error(int number) { context().error = number; }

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

int dos_version() {
  clear_error();
  return 622;
}

void set_exit_status(int code) {
  clear_error();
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

}  // namespace travo
