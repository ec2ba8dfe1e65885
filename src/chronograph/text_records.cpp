#include "chronograph/text_records.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

namespace travo::chronograph::detail {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr bool is_control(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F; }

// A control byte that makes a file binary data: a NUL only makes its line unreadable.
constexpr bool is_binary(unsigned char c) { return c != '\0' && is_control(c); }

}  // namespace

void refuse(std::string reason) { throw Refused{std::move(reason), {}, 0}; }

void refuse_at(int line, const std::string& reason) { throw Refused{"line " + std::to_string(line) + ": " + reason, {}, line}; }

namespace {

// Where the padding of the line [from, end) begins: after its last character that is neither a
// NUL nor a blank, when NULs stand after it; end when the line has no such padding.
std::size_t padding_of(std::string_view bytes, std::size_t from, std::size_t end) {
  std::size_t last = end;
  bool nul = false;
  while (last > from && (bytes[last - 1] == '\0' || bytes[last - 1] == ' ' || bytes[last - 1] == '\t')) {
    nul = nul || bytes[last - 1] == '\0';
    --last;
  }
  return nul ? last : end;
}

}  // namespace

namespace {

void append_utf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::optional<std::string> utf16_as_utf8(std::string_view bytes) {
  constexpr std::uint32_t kReplacement = 0xFFFD;
  if (bytes.size() < 2) return std::nullopt;
  const auto b0 = static_cast<std::uint8_t>(bytes[0]), b1 = static_cast<std::uint8_t>(bytes[1]);
  const bool little = b0 == 0xFF && b1 == 0xFE;
  if (!little && !(b0 == 0xFE && b1 == 0xFF)) return std::nullopt;
  const auto unit_at = [&](std::size_t at) -> std::uint32_t {
    const auto lo = static_cast<std::uint8_t>(bytes[at + (little ? 0 : 1)]);
    const auto hi = static_cast<std::uint8_t>(bytes[at + (little ? 1 : 0)]);
    return static_cast<std::uint32_t>(hi << 8 | lo);
  };
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
    const std::uint32_t unit = unit_at(at);
    if (unit >= 0xD800 && unit < 0xDC00 && at + 3 < bytes.size() && unit_at(at + 2) >= 0xDC00 && unit_at(at + 2) < 0xE000) {
      append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unit_at(at + 2) - 0xDC00));
      at += 2;
    } else {
      append_utf8(out, unit >= 0xD800 && unit < 0xE000 ? kReplacement : unit);
    }
  }
  if (bytes.size() % 2 == 1) append_utf8(out, kReplacement);  // a byte left over: cut short
  return out;
}

std::string_view cleaned_text(std::string_view bytes, std::string& storage) {
  const bool has_nul = std::memchr(bytes.data(), '\0', bytes.size()) != nullptr;
  if (!has_nul && bytes.find(kByteOrderMark) == std::string_view::npos) return bytes;
  storage.clear();
  storage.reserve(bytes.size());
  for (std::size_t from = 0; from < bytes.size();) {
    std::size_t end = from;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    const std::size_t padding = has_nul ? padding_of(bytes, from, end) : end;
    for (std::size_t i = from; i < padding;) {
      if (bytes.compare(i, kByteOrderMark.size(), kByteOrderMark) == 0) {
        i += kByteOrderMark.size();
      } else {
        storage += bytes[i++];
      }
    }
    if (end < bytes.size()) storage += bytes[end++];  // the line break, one byte at a time
    from = end;
  }
  return storage;
}

bool has_control_bytes(std::string_view text) {
  static constexpr auto kControl = [] {
    std::array<bool, 256> control{};
    for (int b = 0; b < 256; ++b) control[static_cast<std::size_t>(b)] = is_binary(static_cast<unsigned char>(b));
    return control;
  }();
  for (const char c : text)
    if (kControl[static_cast<unsigned char>(c)]) return true;
  return false;
}

Records::Records(std::string_view text, char separator) : text_(text), separator_(separator) {}

// Where the line from `from` ends: at its line break, or at the end of the text. With a
// separator, quoted tells whether a quoted cell is still open there (and says so on entry).
// Where the next CR or LF stands at or after from, or the end of the text.
std::size_t Records::next_line_break(std::size_t from) const {
  const char* begin = text_.data() + from;
  std::size_t length = text_.size() - from;
  if (const void* lf = std::memchr(begin, '\n', length)) length = static_cast<std::size_t>(static_cast<const char*>(lf) - begin);
  if (const void* cr = std::memchr(begin, '\r', length)) length = static_cast<std::size_t>(static_cast<const char*>(cr) - begin);
  return from + length;
}

std::size_t Records::end_of_line(std::size_t from, bool& quoted) const {
  const std::size_t line_break = next_line_break(from);
  // A line without a quote ends at its line break, whatever its separators.
  if (separator_ == '\0' || (!quoted && std::memchr(text_.data() + from, '"', line_break - from) == nullptr)) return line_break;
  std::size_t at = from;
  bool cell_start = !quoted;
  for (; at < text_.size() && text_[at] != '\n' && text_[at] != '\r'; ++at) {
    const char c = text_[at];
    if (quoted) {
      if (c == '"' && at + 1 < text_.size() && text_[at + 1] == '"') {
        ++at;
      } else if (c == '"') {
        quoted = false;
      }
    } else if (c == '"' && cell_start) {
      quoted = true;
      cell_start = false;
    } else if (c == separator_) {
      cell_start = true;
    } else if (!is_blank(c)) {
      cell_start = false;
    }
  }
  return at;
}

bool Records::next() {
  if (pos_ >= text_.size()) return false;
  const std::size_t start = pos_;
  line_ = next_line_;
  bool quoted = false;
  std::size_t end = pos_;
  while (true) {
    end = end_of_line(pos_, quoted);
    std::size_t after = end;
    if (after < text_.size()) {
      ++next_line_;
      after += (text_[after] == '\r' && after + 1 < text_.size() && text_[after + 1] == '\n') ? 2 : 1;
    }
    pos_ = after;
    if (!quoted || pos_ >= text_.size()) break;
  }
  record_ = text_.substr(start, end - start);
  return true;
}

void Records::refuse_nul() const {
  if (record_.find('\0') != std::string_view::npos) refuse_at(line_, "a NUL byte inside the line");
}

// The text of the quoted cell whose opening quote stands at `at`, copied with its quotes taken
// off (and what follows the closing quote as it stands, up to the separator); where the cell
// ends.
std::size_t Cells::quoted_cell(std::string_view record, std::size_t at, char separator) {
  const std::size_t begin = unquoted_.size();
  bool quoted = true;
  for (++at; at < record.size(); ++at) {
    const char c = record[at];
    if (!quoted && c == separator) break;
    if (quoted && c == '"') {
      if (at + 1 < record.size() && record[at + 1] == '"') {
        unquoted_ += '"';
        ++at;
      } else {
        quoted = false;
      }
      continue;
    }
    unquoted_ += c;
  }
  cells_[count_ - 1] = trim(std::string_view(unquoted_).substr(begin));
  return at;
}

// More cells than a row of any device's file holds.
constexpr std::size_t kCellsOfARow = 48;

void Cells::split(std::string_view record, char separator) {
  count_ = 0;
  too_many_ = false;
  unquoted_.clear();
  // Every quoted cell's text is copied once, and no longer than the record: the views of it stay.
  if (record.find('"') != std::string_view::npos) unquoted_.reserve(record.size());
  // Room at once for the cells of any device's row, which a reader's later rows reuse.
  if (cells_.capacity() == 0) cells_.reserve(kCellsOfARow);
  std::size_t at = 0;
  while (true) {
    if (count_ == kMostCells) {
      too_many_ = true;
      return;
    }
    if (count_ == cells_.size()) cells_.emplace_back();
    ++count_;
    std::size_t first = at;
    while (first < record.size() && is_blank(record[first])) ++first;
    if (first < record.size() && record[first] == '"') {
      at = quoted_cell(record, first, separator);
    } else {
      at = std::min(record.find(separator, first), record.size());
      cells_[count_ - 1] = trim(record.substr(first, at - first));
    }
    if (at >= record.size()) return;
    ++at;  // the separator
  }
}

void Cells::split_line(const Records& records, char separator) {
  split(records.text(), separator);
  if (too_many_) refuse_at(records.line(), "more than " + std::to_string(kMostCells) + " cells in the line");
}

std::string_view Cells::at_or_empty(std::size_t i) const { return i < count_ ? cells_[i] : std::string_view(); }

bool Cells::all_blank() const {
  for (std::size_t i = 0; i < count_; ++i)
    if (!cells_[i].empty()) return false;
  return true;
}

void Cells::drop_trailing_empty() {
  while (count_ > 1 && cells_[count_ - 1].empty()) --count_;
}

// Whether a byte may begin or end what trim takes off: a blank, or a byte of a no-break space.
bool may_be_trimmed(unsigned char c) { return c <= ' ' || c >= 0x80; }

std::string_view trim(std::string_view text) {
  // Most cells have nothing to take off: a letter or digit at either end.
  if (!text.empty() && !may_be_trimmed(static_cast<unsigned char>(text.front())) &&
      !may_be_trimmed(static_cast<unsigned char>(text.back())))
    return text;
  while (true) {
    if (!text.empty() && is_blank(text.front())) {
      text.remove_prefix(1);
    } else if (text.starts_with(kNoBreakSpace)) {
      text.remove_prefix(kNoBreakSpace.size());
    } else if (text.starts_with(kNarrowNoBreakSpace)) {
      text.remove_prefix(kNarrowNoBreakSpace.size());
    } else {
      break;
    }
  }
  while (true) {
    if (!text.empty() && is_blank(text.back())) {
      text.remove_suffix(1);
    } else if (text.ends_with(kNoBreakSpace)) {
      text.remove_suffix(kNoBreakSpace.size());
    } else if (text.ends_with(kNarrowNoBreakSpace)) {
      text.remove_suffix(kNarrowNoBreakSpace.size());
    } else {
      break;
    }
  }
  return text;
}

bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool istarts_with(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && iequals(text.substr(0, prefix.size()), prefix);
}

bool icontains(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return false;
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i)
    if (iequals(text.substr(i, part.size()), part)) return true;
  return false;
}

std::optional<double> parse_decimal(std::string_view text, bool comma_allowed) {
  // Digits and their value at once; up to 2^53 and 22 decimals the quotient of two exact doubles
  // is the correctly rounded value, as from_chars would give it.
  constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::uint64_t kExact = std::uint64_t{1} << 53;
  std::size_t digits = 0, marks = 0, mark_at = 0;
  std::uint64_t mantissa = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (is_digit(c)) {
      if (++digits <= 19) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    } else if (c == '.' || (comma_allowed && c == ',')) {
      ++marks;
      mark_at = i;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || marks > 1) return std::nullopt;
  const std::size_t decimals = marks == 1 ? text.size() - mark_at - 1 : 0;
  if (digits <= 19 && mantissa <= kExact && decimals <= 22)
    return static_cast<double>(mantissa) / kPowersOfTen[decimals];
  // from_chars reads a decimal point only: a decimal comma is read from a copy with a point.
  std::string copy;
  if (marks == 1 && text[mark_at] != '.') {
    copy = text;
    copy[mark_at] = '.';
  }
  const std::string_view dotted = copy.empty() ? text : std::string_view(copy);
  double value = 0.0;
  const auto parsed = std::from_chars(dotted.data(), dotted.data() + dotted.size(), value);
  if (parsed.ptr != dotted.data() + dotted.size()) return std::nullopt;
  // Digits beyond what a double holds are a number all the same, too large (or too small) to be a velocity.
  if (parsed.ec == std::errc::result_out_of_range)
    return dotted.find_first_not_of("0.") < dotted.find('.') ? std::numeric_limits<double>::infinity() : 0.0;
  if (parsed.ec != std::errc()) return std::nullopt;
  return value;
}

double last_digit_step(std::string_view number) {
  number = trim(number);
  const auto mark = number.find_last_of(".,");
  double step = 1.0;
  if (mark == std::string_view::npos) return step;
  for (std::size_t i = mark + 1; i < number.size() && is_digit(number[i]); ++i) step /= 10.0;
  return step;
}

std::optional<double> summary_figure(std::string_view text) { return parse_decimal(trim(text), true); }

namespace {

// The digits of text without its separators of thousands, when they stand every three digits
// from the first group of one to three; none when they do not.
std::optional<std::string> without_thousands(std::string_view text, char separator) {
  std::string digits;
  std::size_t group = 0;
  bool first = true;
  for (const char c : text) {
    if (c == separator) {
      if ((first && (group == 0 || group > 3)) || (!first && group != 3)) return std::nullopt;
      first = false;
      group = 0;
    } else if (is_digit(c)) {
      digits += c;
      ++group;
    } else {
      return std::nullopt;
    }
  }
  if (first || group != 3) return std::nullopt;
  return digits;
}

}  // namespace

std::optional<double> parse_speed(std::string_view text, bool decimal_point_language) {
  const auto point = text.rfind('.');
  const auto comma = text.rfind(',');
  if (point != std::string_view::npos && comma != std::string_view::npos) {
    const std::size_t mark = std::max(point, comma);
    const auto whole = without_thousands(text.substr(0, mark), point > comma ? ',' : '.');
    if (!whole) return std::nullopt;
    return parse_decimal(*whole + "." + std::string(text.substr(mark + 1)), false);
  }
  if (comma != std::string_view::npos && decimal_point_language)
    if (const auto whole = without_thousands(text, ',')) return parse_decimal(*whole, false);
  return parse_decimal(text, true);
}

std::optional<int> parse_count(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (!is_digit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<VelocityUnit> parse_unit(std::string_view text) {
  text = trim(text);
  for (const std::string_view feet : {"fps", "ft/s", "f/s"})
    if (iequals(text, feet)) return VelocityUnit::FeetPerSecond;
  for (const std::string_view metres : {"m/s", "mps"})
    if (iequals(text, metres)) return VelocityUnit::MetresPerSecond;
  return std::nullopt;
}

std::string quoted(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < kLongest; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    out += (is_control(c) || c == '\n' || c == '\r') ? '?' : static_cast<char>(c);
  }
  if (text.size() > kLongest) {
    // Cut before a UTF-8 sequence the limit left unfinished.
    std::size_t lead = out.size();
    while (lead > 0 && out.size() - lead < 4 && (static_cast<unsigned char>(out[lead - 1]) & 0xC0) == 0x80) --lead;
    if (lead > 0) {
      const auto first = static_cast<unsigned char>(out[lead - 1]);
      const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
      if (lead - 1 + length > out.size()) out.resize(lead - 1);
    }
    out += "...";
  }
  return "'" + out + "'";
}

std::string label_text(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (is_control(static_cast<unsigned char>(c)) || c == '\n' || c == '\r' || c == '\t') c = ' ';
  return std::string(trim(out));
}

Series& open_series(std::vector<Series>& series, Series next, int line) {
  if (!series.empty() && series.back().shots.empty() && series.back().left_out.empty() && series.back().impacts.empty()) {
    series.back() = std::move(next);
    return series.back();
  }
  if (series.size() == kMostSeries) refuse_too_many_series(line);
  series.push_back(std::move(next));
  return series.back();
}

void refuse_too_many_series(int line) { refuse_at(line, "more than " + std::to_string(kMostSeries) + " series in the file"); }

void add_reading(Series& series, int number, std::optional<double> velocity) {
  if (!velocity || *velocity == 0.0) {
    series.left_out.push_back({number, "no reading"});
  } else {
    series.shots.push_back({number, *velocity, false});
  }
}

}  // namespace travo::chronograph::detail
