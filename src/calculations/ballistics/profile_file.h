#pragma once
// A rifle and load kept in a file: lines of `option value`, the options named as on the command
// line (a leading "--" may stand or not), blank lines and lines starting with '#' between them,
// and a '#' after a blank ending a value with a comment. A value in double quotes keeps its
// blanks and '#'s; inside the quotes \" stands for ", \\ for \, \n for a line break and \t for
// a tab. The reader gives the options in the order of the file with their lines; what each
// option means is the caller's to check.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/ballistics/line_refusal.h"
#include "calculations/refusal.h"

namespace travo::calculations {

inline constexpr std::size_t kMaxProfileBytes = 64 * 1024;
inline constexpr std::size_t kMaxProfileItems = 200;
inline constexpr std::size_t kMaxOptionName = 40;

struct ProfileItem {
  std::string option;  // without the leading "--"
  std::string value;
  int line = 0;  // where the file gave it
};

// The options of the file, or the first line that is wrong and why: a name that is not an
// option's (lower-case letters, digits and '-'), an option without a value or given twice, a
// quoted value left open or followed by more than a comment, a control character, bytes that
// are not UTF-8, a file over 64 KiB or of more than 200 options.
Outcome<std::vector<ProfileItem>, LineRefusal> read_profile(std::string_view text);

// The options as a file the reader gives back the same (the items' lines are not written), after
// the comment lines, each line of `comment` made a '#' line. Nothing for an option name the reader
// would refuse, or a value holding a control character other than a line break or a tab.
std::optional<std::string> profile_text(std::span<const ProfileItem> items,
                                        std::string_view comment = {});

}  // namespace travo::calculations
