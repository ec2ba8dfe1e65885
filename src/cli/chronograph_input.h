#pragma once
// A chronograph string as text: one velocity a line, or one column of a CSV file named by its
// header or by number. Every line that is not a number is reported with its line number.
#include <optional>
#include <string>
#include <vector>

namespace travo::cli {

struct VelocityColumn {
  std::optional<int> number;  // 1-based, from --column N
  std::optional<std::string> name;  // from --column NAME
};

struct ReadVelocities {
  std::vector<std::string> texts;   // the velocities as written, in order
  std::vector<std::string> errors;  // "LINE: 'TEXT' is not a number", one per bad line
};

// Reads the text of one file (source names it in the messages). A first line that is not a
// number is a header when the text is CSV or a column is asked for.
ReadVelocities read_velocities(const std::string& text, const std::string& source, const VelocityColumn& column);

// Whether the text is a number as an entry window takes it: digits with at most one ".".
bool is_velocity_text(const std::string& text);

}  // namespace travo::cli
