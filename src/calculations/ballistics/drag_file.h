#pragma once
// A drag function a user keeps in a file: drag coefficient against Mach number, two columns,
// separated by a semicolon (the numbers may then have decimal commas), a comma or blanks; a
// header line before the numbers, blank lines and lines starting with '#' are allowed. The Mach
// numbers must rise from line to line; the function is used as the standard ones are, through
// the same interpolation.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/ballistics/line_refusal.h"
#include "calculations/refusal.h"
#include "engines/ballistics/drag_tables.h"

namespace travo::calculations {

inline constexpr std::size_t kMaxDragFileBytes = 1024 * 1024;
inline constexpr std::size_t kMaxDragLineLength = 4096;
inline constexpr std::size_t kMaxDragPoints = 1000;
inline constexpr double kMaxDragMach = 20.0;
inline constexpr double kMaxDragCoefficient = 10.0;

// The points of the file, or the first line that is wrong and why.
Outcome<std::vector<ballistics::DragKnot>, LineRefusal> read_drag_points(std::string_view text);

// The drag function of the file, named as given.
Outcome<ballistics::DragTable, LineRefusal> read_drag_function(std::string name,
                                                               std::string_view text);

// The points as a file the reader takes back exactly: a header line, then "mach,cd" lines.
std::string drag_points_text(std::span<const ballistics::DragKnot> points);

}  // namespace travo::calculations
