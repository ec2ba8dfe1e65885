/*
 * Reads the text of card options into checked numbers, ranges, velocity bands, clicks and drops,
 * and writes numbers, clicks and drops back as text. The readers cut their text at separators or
 * at the unit, pass each number through one strict parser, then check limits and order, and return
 * at the first failure with a sentence for the user. The writers use the separators and unit names
 * that the readers accept. No state is kept between calls.
 */
#include "calculations/ballistics/card_values.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "calculations/ballistics/text_lines.h"
#include "codepage/text.h"

namespace travo::calculations {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Empty parts are kept, so a caller can tell a missing or extra piece by the count: "100::1000"
// gives three parts with the middle one empty, and empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(separator, from);
    parts.push_back(trimmed(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from)));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

// "'abc' is not a number"
std::string not_a_number(std::string_view text) { return quoted_excerpt(text) + " is not a number"; }

// The number at the front of a text and what follows it ("0.25moa": 0.25 and "moa").
std::optional<std::pair<double, std::string_view>> leading_number(std::string_view text) {
  // Takes the sign, digits and points without judging them. "1.2.3in" is cut after "1.2.3", which
  // option_number then refuses, so it is not misread as 1.2.
  std::size_t end = 0;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
  while (end < text.size() && (is_digit(text[end]) || text[end] == '.')) ++end;
  const auto number = option_number(text.substr(0, end));
  if (!number) return std::nullopt;
  return std::pair{*number, trimmed(text.substr(end))};
}

}  // namespace

// The loop turns away exponents, blanks, "inf" and "nan" before anything is parsed. The longest
// text the digit limits admit is a sign, 15 digits, a point and 30 digits: 47 characters, within
// the length limit of 48.
std::optional<double> option_number(std::string_view text) {
  if (text.empty() || text.size() > kMaxNumberText) return std::nullopt;
  std::size_t i = 0;
  if (text[i] == '-' || text[i] == '+') ++i;
  std::size_t whole = 0, decimals = 0, points = 0;
  for (std::size_t k = i; k < text.size(); ++k) {
    if (is_digit(text[k])) {
      ++(points == 0 ? whole : decimals);
    } else if (text[k] == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  // At least one digit is required, so a lone sign or point stops here while "5." and ".5" pass.
  // This also guarantees that the text after the sign is not empty when its front is read below.
  if (whole + decimals == 0 || points > 1 || whole > kMaxWholeDigits || decimals > kMaxDecimals) return std::nullopt;
  // from_chars takes neither a '+' nor a bare ".5" with a sign: the digits alone, signed after.
  std::string plain(text.substr(i));
  if (plain.front() == '.') plain.insert(plain.begin(), '0');
  double value = 0.0;
  const auto read = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (read.ec != std::errc() || read.ptr != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
  return text[0] == '-' ? -value : value;
}

ValueOutcome<RangeSpan> read_ranges(std::string_view text) {
  const auto parts = split(text, ':');
  if (parts.size() != 3) return std::string("the ranges are START:STEP:END, three numbers");
  double values[3] = {};
  for (std::size_t k = 0; k < 3; ++k) {
    const auto number = option_number(parts[k]);
    if (!number) return not_a_number(parts[k]);
    values[k] = *number;
  }
  const RangeSpan span{values[0], values[1], values[2]};
  if (span.start < 0.0) return std::string("the first range must be 0 or more");
  if (!(span.step > 0.0)) return std::string("the step must be above 0");
  if (span.end < span.start) return std::string("the last range must not be below the first");
  return span;
}

// Empty text is refused as a band without its colon, so a successful result holds at least one
// point.
ValueOutcome<std::vector<ballistics::CoefficientPoint>> read_bands(std::string_view text) {
  std::vector<ballistics::CoefficientPoint> points;
  for (const std::string_view band : split(text, ',')) {
    // Tested before the next band is read: 50 bands pass, and a 51st is refused whatever it holds.
    if (points.size() == kMaxBands) return "more than " + std::to_string(kMaxBands) + " bands";
    const auto halves = split(band, ':');
    if (halves.size() != 2) return quoted_excerpt(band) + " is not VELOCITY:BC";
    const auto velocity = option_number(halves[0]);
    const auto bc = option_number(halves[1]);
    if (!velocity) return not_a_number(halves[0]);
    if (!bc) return not_a_number(halves[1]);
    if (!(*velocity > 0.0) || !(*bc > 0.0)) return "the velocity and the coefficient of " + quoted_excerpt(band) + " must be above 0";
    // Equal velocities are refused as well, so no two points share one.
    if (!points.empty() && !(*velocity > points.back().velocity))
      return "the velocities must rise from band to band: " + quoted_excerpt(band) + " does not";
    points.push_back({*velocity, *bc});
  }
  return points;
}

ValueOutcome<Click> read_click(std::string_view text) {
  const std::string_view given = trimmed(text);
  // The text is cut at its first letter: "1/4 MOA" gives the figure "1/4" and, in lower case, the
  // unit "moa". The letter of an exponent would start the unit, so "1e-1moa" is refused for its
  // unit.
  std::size_t unit_at = 0;
  while (unit_at < given.size() && !std::isalpha(static_cast<unsigned char>(given[unit_at]))) ++unit_at;
  const std::string_view figure = trimmed(given.substr(0, unit_at));
  const std::string unit = lower_ascii(trimmed(given.substr(unit_at)));
  Click click;
  if (unit == "moa") {
    click.unit = AngleUnit::Moa;
  } else if (unit == "mil" || unit == "mrad") {
    click.unit = AngleUnit::Mil;
  } else {
    return std::string("a click is a value and moa or mil, as 0.25moa or 0.1mil");
  }
  // "1/4moa": a fraction, as turrets are marked.
  const auto slash = figure.find('/');
  std::optional<double> value;
  if (slash == std::string_view::npos) {
    value = option_number(figure);
  } else {
    // Neither side is trimmed, so a blank next to the slash makes the figure not a number. A zero
    // divisor leaves the value unset and ends in the same refusal. "1/8" gives 0.125.
    const auto over = option_number(figure.substr(0, slash));
    const auto under = option_number(figure.substr(slash + 1));
    if (over && under && *under != 0.0) value = *over / *under;
  }
  if (!value) return not_a_number(figure);
  if (!(*value >= kSmallestClick)) return "the click must be at least " + value_text(kSmallestClick) + " " + unit;
  const double most = click.unit == AngleUnit::Moa ? 10.0 : 3.0;
  if (*value > most) return "a click of more than " + value_text(most) + " " + unit + " is no sight's";
  click.value = *value;
  return click;
}

ValueOutcome<DropSeen> read_drop(std::string_view text) {
  const auto parts = split(text, ':');
  if (parts.size() != 2) return std::string("the drop seen is RANGE:VALUE and its unit, as 1000:34.6moa");
  const auto range = option_number(parts[0]);
  if (!range) return not_a_number(parts[0]);
  if (!(*range > 0.0)) return std::string("the range of the drop seen must be above 0");
  const auto value = leading_number(parts[1]);
  if (!value) return not_a_number(parts[1]);
  const std::string unit = lower_ascii(value->second);
  DropSeen drop{*range, value->first};
  if (unit == "in") {
    drop.unit = DropSeen::Unit::Inches;
  } else if (unit == "cm") {
    drop.unit = DropSeen::Unit::Centimetres;
  } else if (unit == "moa") {
    drop.unit = DropSeen::Unit::Moa;
  } else if (unit == "mil" || unit == "mrad") {
    drop.unit = DropSeen::Unit::Mil;
  } else {
    return std::string("the drop seen needs its unit: in, cm, moa or mil, as 1000:34.6moa");
  }
  return drop;
}

std::string value_text(double value) {
  if (value == 0.0) return "0";
  // A whole number (every limit, most entries) as its digits; else the shortest fixed text that
  // reads back as the same double.
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) return std::to_string(static_cast<long long>(value));
  // Fixed notation keeps exponents out, which option_number would refuse. Very small doubles need
  // more than 300 decimals this way, and the buffer has room for them.
  char buffer[512];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (written.ec != std::errc()) return "0";
  return std::string(buffer, written.ptr);
}

// A click typed in "mrad" comes back as "mil", since both spellings are read into one unit.
std::string click_text(const Click& click) {
  return value_text(click.value) + (click.unit == AngleUnit::Moa ? "moa" : "mil");
}

std::string_view drop_unit_name(DropSeen::Unit unit) {
  switch (unit) {
    case DropSeen::Unit::Inches: return "in";
    case DropSeen::Unit::Centimetres: return "cm";
    case DropSeen::Unit::Moa: return "moa";
    case DropSeen::Unit::Mil: return "mil";
  }
  return "moa";
}

std::string drop_text(const DropSeen& drop) {
  return value_text(drop.range) + ":" + value_text(drop.value) + std::string(drop_unit_name(drop.unit));
}

}  // namespace travo::calculations
