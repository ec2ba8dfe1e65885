#pragma once
// What the readers of text files share: the text cleaned of padding and byte-order marks, its
// records (lines, or CSV records whose quoted cells run over line breaks), the cells of a record,
// and numbers as devices write them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chronograph/chronograph.h"

namespace travo::chronograph::detail {

// Thrown inside the readers only; read_chronograph turns it into a ReadError.
struct Refused {
  std::string reason;
  std::vector<std::string> lines;
  int line = 0;  // the line the reason begins with ("line N: "), 0 for none
};

[[noreturn]] void refuse(std::string reason);
// "line N: " before the reason.
[[noreturn]] void refuse_at(int line, const std::string& reason);

// A text that begins with a UTF-16 byte-order mark (a spreadsheet's "Unicode text"), in UTF-8
// without the mark; an unpaired surrogate becomes U+FFFD. None for any other text.
std::optional<std::string> utf16_as_utf8(std::string_view bytes);

// The text without the NUL bytes that pad a line after its last field (a radar pads its header
// lines with a NUL and blanks) and without UTF-8 byte-order marks, wherever they stand. A NUL with
// more of the line after it stays: that line does not read. storage holds the copy when one was
// needed.
std::string_view cleaned_text(std::string_view bytes, std::string& storage);

// Whether the text holds control bytes other than tab, line feed, carriage return and NUL.
bool has_control_bytes(std::string_view text);

// The records of a text one after the other. A line ends at LF, CR LF or a lone CR. Given the
// separator of its cells, a record goes on over line breaks inside a quoted cell, as in CSV.
class Records {
 public:
  explicit Records(std::string_view text, char separator = '\0');
  bool next();                                  // false once the text is read
  std::string_view text() const { return record_; }
  int line() const { return line_; }            // the line the record begins on, from 1
  // Refused when the record holds a NUL byte inside it: a line of values that does not read.
  void refuse_nul() const;

 private:
  std::size_t next_line_break(std::size_t from) const;
  std::size_t end_of_line(std::size_t from, bool& quoted) const;

  std::string_view text_;
  char separator_;
  std::size_t pos_ = 0;
  int next_line_ = 1;
  int line_ = 0;
  std::string_view record_;
};

// The cells of one record: parted by the separator, each trimmed of blanks. A cell whose first
// character other than blanks is a quote is quoted: separators and line breaks inside it are
// its own, a doubled quote is one quote. A quote further on in a cell (6" barrel) is a quote.
// A cell is a view of the record, or of the cells' own copy of a quoted one: it stands until the
// next split, and the record must stand as long. No device or spreadsheet writes a line of more
// than kMostCells cells: of such a record split keeps the first, and split_line refuses it.
inline constexpr std::size_t kMostCells = 65536;

class Cells {
 public:
  void split(std::string_view record, char separator);
  // The record the records stand on, refused at its line when it holds more than kMostCells.
  void split_line(const Records& records, char separator);
  std::size_t size() const { return count_; }
  std::string_view operator[](std::size_t i) const { return cells_[i]; }
  // The cell, or an empty one past the end of the record.
  std::string_view at_or_empty(std::size_t i) const;
  bool all_blank() const;
  void drop_trailing_empty();

 private:
  std::size_t quoted_cell(std::string_view record, std::size_t at, char separator);

  std::vector<std::string_view> cells_;
  std::size_t count_ = 0;
  bool too_many_ = false;
  std::string unquoted_;  // the quoted cells' text, their quotes taken off
};

// Trimmed of blanks, tabs, CR and the no-break spaces (U+00A0, U+202F).
std::string_view trim(std::string_view text);
bool iequals(std::string_view a, std::string_view b);
bool istarts_with(std::string_view text, std::string_view prefix);
bool icontains(std::string_view text, std::string_view part);

// Digits with at most one decimal mark; the mark is '.' or, where allowed, ','.
std::optional<double> parse_decimal(std::string_view text, bool comma_allowed);
// The value of the last digit of a number as written: 1 for "2775", 0.01 for "2771.40".
double last_digit_step(std::string_view number);
// A figure of a device's own summary: a number, or none (empty, "nan", anything else).
std::optional<double> summary_figure(std::string_view text);
// A speed as a phone app writes it in its language: digits with a decimal mark, perhaps with
// separators of thousands. A number with both a point and a comma has its decimal mark last
// ("1,369.8", "1.369,8"); a comma alone before exactly three digits ("1,369") separates
// thousands in a language that writes a decimal point, and is the decimal mark otherwise
// ("488,3" is a decimal comma in any language: no thousands come in ones).
std::optional<double> parse_speed(std::string_view text, bool decimal_point_language);

// Digits only (leading zeros allowed), at most nine of them.
std::optional<int> parse_count(std::string_view text);

// A speed's unit as the devices name it: fps, ft/s, f/s, m/s, mps.
std::optional<VelocityUnit> parse_unit(std::string_view text);

// Text of the file fit to stand quoted in a one-line message: control bytes as '?', cut short.
std::string quoted(std::string_view text);
// A label from the file: control bytes as blanks, trimmed.
std::string label_text(std::string_view text);

// A new series after the others, in the place of the last when that one holds no shot at all,
// nor an impact (it would come to nothing); refused at the line that opens one past kMostSeries.
Series& open_series(std::vector<Series>& series, Series next, int line);
[[noreturn]] void refuse_too_many_series(int line);

// A shot or, with no velocity or a zero one, a shot left out as not read.
void add_reading(Series& series, int number, std::optional<double> velocity);

}  // namespace travo::chronograph::detail
