#pragma once
// The files the consoles are told of by the environment (the key script, the dump, the frames,
// the tone log) are opened only when they are regular files (or /dev/null, for what nobody wants
// to keep), and opening them never waits: a FIFO would hold open() until another program opened
// its other end, and a device such as /dev/zero never ends.
#include <cstdio>
#include <string>

namespace travo::platform {

enum class FileUse {
  Read,
  Append,   // created when missing
  Replace,  // created when missing, emptied once it is known to be a regular file
};

struct OpenedFile {
  int fd = -1;         // -1 when the file was refused
  std::string reason;  // why it was refused: the system's words, or "not a regular file"
};

OpenedFile open_regular_file(const std::string& path, FileUse use);

// The same as a stdio stream; nullptr, with the reason, when the file was refused.
std::FILE* open_regular_stream(const std::string& path, FileUse use, std::string& reason);

}  // namespace travo::platform
