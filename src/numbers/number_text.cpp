#include "numbers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>


namespace travo {
namespace {

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// ---------------------------------------------------------------------------------------------
// Reading text

bool is_ignored(char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; }

bool is_exponent_letter(char ch) { return ch == 'E' || ch == 'e' || ch == 'D' || ch == 'd'; }

// The characters of the number that `text` starts with, blanks removed, in a form from_chars
// reads ("-12.5e3"); empty when the text does not start with a number.
std::string number_characters(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (char ch : text)
    if (!is_ignored(ch)) kept.push_back(ch);

  std::string number;
  std::size_t i = 0;
  if (i < kept.size() && (kept[i] == '+' || kept[i] == '-')) {
    if (kept[i] == '-') number.push_back('-');
    ++i;
  }
  bool any_digit = false;
  for (; i < kept.size() && is_digit(kept[i]); ++i, any_digit = true) number.push_back(kept[i]);
  if (i < kept.size() && kept[i] == '.') {
    number.push_back('.');
    for (++i; i < kept.size() && is_digit(kept[i]); ++i, any_digit = true) number.push_back(kept[i]);
  }
  if (!any_digit) return {};

  if (i < kept.size() && is_exponent_letter(kept[i])) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < kept.size() && (kept[j] == '+' || kept[j] == '-')) exponent.push_back(kept[j++]);
    const std::size_t first_digit = j;
    for (; j < kept.size() && is_digit(kept[j]); ++j) exponent.push_back(kept[j]);
    if (j > first_digit) number += exponent;  // "1.5E" is read as 1.5
  }
  return number;
}

bool has_negative_exponent(const std::string& number) { return number.find("e-") != std::string::npos; }

// ---------------------------------------------------------------------------------------------
// Writing text

int significant_digits(Precision precision) { return precision == Precision::Single ? 7 : 16; }

struct Decimal {
  std::string digits;  // significant digits without trailing zeros, the first one non-zero
  int exponent = 0;    // the value is d.ddd x 10^exponent
};

Decimal round_to_significant(double magnitude, int digit_count) {
  // Scientific form, correctly rounded: "d.ddddddde+XX".
  char buffer[64];
  const std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, digit_count - 1);
  Decimal decimal;
  const char* p = buffer;
  for (; p != result.ptr && *p != 'e'; ++p)
    if (is_digit(*p)) decimal.digits.push_back(*p);
  if (p != result.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, decimal.exponent);
  const auto last = decimal.digits.find_last_not_of('0');
  decimal.digits.erase(last == std::string::npos ? 1 : last + 1);
  return decimal;
}

// Fixed form is used while it shows every significant digit within the precision's digit count:
// up to that many integer digits, and up to that many places after the point.
bool fits_fixed_form(const Decimal& decimal, int digit_count) {
  const int places = std::max(0, static_cast<int>(decimal.digits.size()) - 1 - decimal.exponent);
  return decimal.exponent < digit_count && places <= digit_count;
}

std::string fixed_form(const Decimal& decimal) {
  const std::string& digits = decimal.digits;
  const int count = static_cast<int>(digits.size());
  if (decimal.exponent < 0)
    return "." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') + digits;
  const int integer_count = decimal.exponent + 1;
  if (count <= integer_count) return digits + std::string(static_cast<std::size_t>(integer_count - count), '0');
  const auto split = static_cast<std::size_t>(integer_count);
  return digits.substr(0, split) + "." + digits.substr(split);
}

std::string exponent_form(const Decimal& decimal, Precision precision) {
  std::string text(1, decimal.digits[0]);
  if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
  text.push_back(precision == Precision::Single ? 'E' : 'D');
  text.push_back(decimal.exponent < 0 ? '-' : '+');
  const int magnitude = std::abs(decimal.exponent);
  if (magnitude < 10) text.push_back('0');
  text += std::to_string(magnitude);
  return text;
}

// ---------------------------------------------------------------------------------------------
// The picture

struct Picture {
  std::size_t field_begin = 0;  // index of the field's first character
  std::size_t field_end = 0;    // one past its last character
  int integer_positions = 0;    // "#" before the point
  int decimal_places = 0;       // "#" after the point
  int separators = 0;           // "," before the point
  bool has_point = false;
  bool asterisk_fill = false;
  bool dollar = false;
  bool plus = false;

  int width() const { return static_cast<int>(field_end - field_begin); }
  bool uses_separators() const { return separators == 1; }
  // "**" and "$$" stand for digit cells too, so they count as integer positions.
  bool has_integer_positions() const { return integer_positions > 0 || asterisk_fill || dollar; }
};

bool continues_field(std::string_view picture, std::size_t at) {
  return at < picture.size() && (picture[at] == '#' || picture[at] == '.');
}

// The length of a "**", "$$" or "**$" lead-in at `at` (0 when there is none); a lead-in only
// opens a field when digit positions or the point follow, so " ** note ** " stays literal.
std::size_t lead_in_length(std::string_view picture, std::size_t at) {
  const std::string_view rest = picture.substr(at);
  for (std::string_view lead : {std::string_view("**$"), std::string_view("**"), std::string_view("$$")})
    if (rest.starts_with(lead) && continues_field(picture, at + lead.size())) return lead.size();
  return 0;
}

std::optional<std::size_t> find_field_begin(std::string_view picture) {
  for (std::size_t i = 0; i < picture.size(); ++i)
    if (picture[i] == '#' || picture[i] == '.' || lead_in_length(picture, i) > 0) return i;
  return std::nullopt;
}

std::optional<Picture> read_picture(std::string_view picture) {
  const std::optional<std::size_t> begin = find_field_begin(picture);
  if (!begin) return std::nullopt;
  Picture field;
  field.field_begin = *begin;
  if (*begin > 0 && picture[*begin - 1] == '+') {
    field.plus = true;
    --field.field_begin;
  }
  std::size_t i = *begin;
  const std::size_t lead = lead_in_length(picture, i);
  field.asterisk_fill = lead >= 2 && picture[i] == '*';
  field.dollar = lead == 3 || (lead == 2 && picture[i] == '$');
  i += lead;
  for (; i < picture.size(); ++i) {
    const char ch = picture[i];
    if (ch == '#') {
      ++(field.has_point ? field.decimal_places : field.integer_positions);
    } else if (ch == '.' && !field.has_point) {
      field.has_point = true;
    } else if (ch == ',' && !field.has_point) {
      ++field.separators;
    } else {
      break;
    }
  }
  field.field_end = i;
  return field;
}

// ---------------------------------------------------------------------------------------------
// The number text as the formatter reads it

struct NumberText {
  bool negative = false;
  std::string digits;  // integer digits (leading zeros dropped), then fraction digits
  int point = 0;       // where the decimal point falls in `digits`, exponent applied
};

// Keeps a corrupt exponent from asking for thousands of zeros; no real value comes near it.
constexpr int kExponentLimit = 400;

NumberText read_number_text(std::string_view text) {
  NumberText number;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number.negative = text[i++] == '-';
  while (i < text.size() && text[i] == '0') ++i;
  for (; i < text.size() && is_digit(text[i]); ++i) number.digits.push_back(text[i]);
  number.point = static_cast<int>(number.digits.size());
  if (i < text.size() && text[i] == '.')
    for (++i; i < text.size() && is_digit(text[i]); ++i) number.digits.push_back(text[i]);
  if (i < text.size() && is_exponent_letter(text[i])) {
    ++i;
    bool negative_exponent = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative_exponent = text[i++] == '-';
    int exponent = 0;
    for (; i < text.size() && is_digit(text[i]); ++i)
      exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentLimit);
    number.point += negative_exponent ? -exponent : exponent;
  }
  return number;
}

char digit_at(const NumberText& number, int index) {
  if (index < 0 || index >= static_cast<int>(number.digits.size())) return '0';
  return number.digits[static_cast<std::size_t>(index)];
}

// Adds one to the last digit, nines turning into zeros; returns whether a carry is left over.
bool carry_into(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

struct Rounded {
  std::string integer;   // may be empty
  std::string fraction;  // exactly the picture's decimal places
};

Rounded round_to_places(const NumberText& number, int places) {
  Rounded rounded;
  for (int index = 0; index < number.point; ++index) rounded.integer.push_back(digit_at(number, index));
  for (int place = 0; place < places; ++place) rounded.fraction.push_back(digit_at(number, number.point + place));
  const bool round_up = digit_at(number, number.point + places) >= '5';
  if (round_up && carry_into(rounded.fraction) && carry_into(rounded.integer)) rounded.integer.insert(0, 1, '1');
  return rounded;
}

// The field's text, built from its right end: fraction, point, integer digits, "$", sign.
std::string format_field(const NumberText& number, const Picture& field) {
  Rounded rounded = round_to_places(number, field.decimal_places);
  if (rounded.integer.empty() && field.has_integer_positions()) rounded.integer = "0";

  std::string reversed(rounded.fraction.rbegin(), rounded.fraction.rend());
  if (field.has_point) reversed.push_back('.');
  int written = 0;
  for (auto it = rounded.integer.rbegin(); it != rounded.integer.rend(); ++it, ++written) {
    if (field.uses_separators() && written > 0 && written % 3 == 0) reversed.push_back(',');
    reversed.push_back(*it);
  }
  if (field.dollar) reversed.push_back('$');
  if (number.negative) {
    reversed.push_back('-');
  } else if (field.plus) {
    reversed.push_back('+');
  }
  const char fill = field.asterisk_fill ? '*' : ' ';
  while (static_cast<int>(reversed.size()) < field.width()) reversed.push_back(fill);
  return {reversed.rbegin(), reversed.rend()};
}

}  // namespace

double text_to_number(std::string_view text) {
  const std::string number = number_characters(text);
  if (number.empty()) return 0.0;
  double value = 0.0;
  const std::from_chars_result result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    if (has_negative_exponent(number)) return 0.0;
    const double huge = std::numeric_limits<double>::infinity();
    return number.front() == '-' ? -huge : huge;
  }
  return value;
}

std::string number_to_text(double value, Precision precision) {
  if (std::isnan(value)) return " 0";
  if (std::isinf(value)) {
    // An overflowed result shows as the largest value the precision holds.
    value = std::copysign(precision == Precision::Single ? std::numeric_limits<float>::max()
                                                         : std::numeric_limits<double>::max(),
                          value);
  }
  const std::string sign = value < 0 ? "-" : " ";
  if (value == 0) return " 0";
  const int digit_count = significant_digits(precision);
  const Decimal decimal = round_to_significant(std::fabs(value), digit_count);
  if (fits_fixed_form(decimal, digit_count)) return sign + fixed_form(decimal);
  return sign + exponent_form(decimal, precision);
}

double round_to_integer(double x) {
  const double below = std::floor(x);
  const double excess = x - below;
  if (excess < 0.5) return below;
  if (excess > 0.5) return below + 1.0;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

double floor(double x) { return std::floor(x); }

double truncate(double x) { return std::trunc(x); }

std::optional<PicturePieces> picture_pieces(std::string_view number_text, std::string_view picture) {
  const std::optional<Picture> field = read_picture(picture);
  if (!field) return std::nullopt;
  return PicturePieces{picture.substr(0, field->field_begin), picture.substr(field->field_end),
                       static_cast<int>(field->field_end), format_field(read_number_text(number_text), *field)};
}

std::string picture_text(const PicturePieces& pieces) {
  std::string prefix(pieces.before);
  const auto width = static_cast<std::size_t>(pieces.field_end) - pieces.before.size();
  const std::size_t overflow = pieces.cells.size() - width;
  prefix.resize(prefix.size() > overflow ? prefix.size() - overflow : 0);
  return prefix + pieces.cells + std::string(pieces.after);
}

std::string picture_text(std::string_view number_text, std::string_view picture) {
  const std::optional<PicturePieces> pieces = picture_pieces(number_text, picture);
  return pieces ? picture_text(*pieces) : std::string();
}

}  // namespace travo
