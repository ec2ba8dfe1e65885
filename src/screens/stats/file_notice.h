#pragma once
// What the notices of F4 say about a file read into a grid, each a sentence in code page 437:
// the files of a directory passed over, the shots of the file left out, the readings that look
// like misreads. Each names a few and counts the rest, so that the notice fits its box.
#include <filesystem>
#include <string>
#include <vector>

#include "chronograph/chronograph.h"

namespace travo {

inline constexpr int kFileNoticeWidth = 50;

// The reader's reason as the screen says it (code page 437), without its advice to the command line.
std::string screen_reason(const std::string& reason);

// " 2 files passed over: a.csv and b.bin (why); c.fit (why). ", by each file's name within the
// directory; empty when none was.
std::string passed_over_text(const std::vector<chronograph::Skipped>& skipped, const std::filesystem::path& directory);

// " 2 shots of the file left out: shots 4 and 9 (no reading). "; empty when none was.
std::string left_out_text(const std::vector<chronograph::LeftOut>& left_out);

// The entries of the grid (shots[i] is entry i + 1) whose readings lie far from the string's
// median, by the file's shot numbers where those are not the entries'; empty when none does.
std::string suspects_text(const std::vector<chronograph::Shot>& shots);

}  // namespace travo
