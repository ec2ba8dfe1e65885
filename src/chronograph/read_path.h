#pragma once
// The one part of the chronograph reader that touches the file system: a file read whole, a
// directory (a device's card, one folder a series) read file by file, or standard input.
#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "chronograph/chronograph.h"

namespace travo::chronograph {

// Files larger than this are not chronograph files. A file is refused from its size before
// anything is read; a pipe or a device, whose size nobody knows, is read up to the limit and one
// byte more, and refused there.
inline constexpr std::uintmax_t kLargestFile = 256u << 20;

// A regular file is read as read_chronograph reads its bytes. A directory (a card): every regular
// file under it, in name order, its series one list, each series naming its file; hidden files
// and folders (a name beginning with '.') are passed over, and files that do not read (nothing a
// chronograph writes, no shots, damaged) are skipped and named with their reason. A directory
// none of whose files reads, and anything but a regular file or a directory, are refused. A
// directory is read within a file's limits: its files together up to kLargestFile and their
// series up to kMostSeries (a file that would pass either is passed over and named), and one of
// more than 100 000 files and folders, which no card holds, is refused. Nothing is opened before
// its type is known, and a FIFO is never opened.
ReadResult read_chronograph_path(const std::filesystem::path& path, const ReadOptions& options = {});

// An open descriptor (standard input) read as read_chronograph reads its bytes: a regular file
// within the limit from where it stands, a pipe, a FIFO or a device up to the limit; a directory
// is refused.
ReadResult read_chronograph_descriptor(int descriptor, const ReadOptions& options = {});

// A stream read as read_chronograph reads its bytes, up to the limit.
ReadResult read_chronograph_stream(std::istream& in, const ReadOptions& options = {});

}  // namespace travo::chronograph
