#pragma once
// The files a command reads and writes beside its output (a profile, a drag function, a chart):
// a file a user named for an option, read whole within a limit, and a file written whole or not
// at all.
#include <cstddef>
#include <string>

namespace travo::cli {

// The bytes of a regular file (or a link to one), at most limit of them. A directory, a FIFO, a
// device or a socket is refused without being waited on, and so is a larger file; option names
// the option in the refusal ("--drag").
std::string read_option_file(const std::string& option, const std::string& path, std::size_t limit,
                             const std::string& limit_words);

// Writes the text through a temporary file beside the path, flushed and renamed over it: the
// path holds the old text or the new one, never a part. What is not a regular file is refused
// before anything is written; a write that fails is said, and the temporary removed.
void write_file_whole(const std::string& option, const std::string& path, const std::string& content);

}  // namespace travo::cli
