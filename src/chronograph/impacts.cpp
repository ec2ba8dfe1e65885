#include "chronograph/impacts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "chronograph/text_records.h"

namespace travo::chronograph {

std::string_view impact_unit_name(ImpactUnit unit) {
  switch (unit) {
    case ImpactUnit::Inch: return "in";
    case ImpactUnit::Millimetre: return "mm";
    case ImpactUnit::Centimetre: return "cm";
    case ImpactUnit::Moa: return "moa";
    case ImpactUnit::Mil: return "mil";
  }
  return "in";
}

bool is_angular(ImpactUnit unit) { return unit == ImpactUnit::Moa || unit == ImpactUnit::Mil; }

std::string shot_name(int number, const std::string& id) {
  const std::string own = std::to_string(number);
  if (id.empty() || id == own) return own;
  if (id.find_first_not_of("0123456789") != std::string::npos) return id;
  return own + " (id " + id + ")";
}

namespace detail {
namespace {

// How the files name each unit of an impact.
constexpr std::array<std::pair<std::string_view, ImpactUnit>, 6> kUnitWords{{
    {"in", ImpactUnit::Inch},
    {"inch", ImpactUnit::Inch},
    {"mm", ImpactUnit::Millimetre},
    {"cm", ImpactUnit::Centimetre},
    {"moa", ImpactUnit::Moa},
    {"mil", ImpactUnit::Mil},
}};

std::optional<ImpactUnit> unit_word(std::string_view word) {
  for (const auto& [name, unit] : kUnitWords)
    if (iequals(word, name)) return unit;
  return std::nullopt;
}

// The number a cell begins with and the word after it ("600y": 600 and "y"); none when the cell
// is not a positive number followed by a word.
struct Measure {
  double value = 0.0;
  double step = 1.0;
  std::string_view word;
};

std::optional<Measure> measure_in(std::string_view cell) {
  cell = trim(cell);
  std::size_t end = 0;
  while (end < cell.size() && ((cell[end] >= '0' && cell[end] <= '9') || cell[end] == '.')) ++end;
  const std::string_view number = cell.substr(0, end);
  const auto value = parse_decimal(number, false);
  if (!value || !(*value > 0.0) || !std::isfinite(*value)) return std::nullopt;
  const std::string_view word = trim(cell.substr(end));
  if (word.empty()) return std::nullopt;
  return Measure{*value, last_digit_step(number), word};
}

}  // namespace

std::optional<ImpactUnit> impact_column_unit(std::string_view cell, char axis) {
  cell = trim(cell);
  if (cell.empty() || (cell.front() != axis && cell.front() != axis - 'a' + 'A')) return std::nullopt;
  cell = trim(cell.substr(1));
  if (cell.size() < 2 || cell.front() != '(' || cell.back() != ')') return std::nullopt;
  return unit_word(trim(cell.substr(1, cell.size() - 2)));
}

std::optional<double> parse_coordinate(std::string_view text, bool comma_allowed) {
  text = trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const auto value = parse_decimal(text, comma_allowed);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return negative ? -*value : *value;
}

std::optional<TargetDistance> parse_distance(std::string_view cell) {
  const auto measure = measure_in(cell);
  if (!measure) return std::nullopt;
  for (const std::string_view yards : {"y", "yd", "yds", "yard", "yards"})
    if (iequals(measure->word, yards)) return TargetDistance{measure->value, DistanceUnit::Yards};
  for (const std::string_view metres : {"m", "meter", "meters", "metre", "metres"})
    if (iequals(measure->word, metres)) return TargetDistance{measure->value, DistanceUnit::Metres};
  return std::nullopt;
}

std::optional<DeviceGroupSize> parse_group_size(std::string_view cell) {
  const auto measure = measure_in(cell);
  if (!measure) return std::nullopt;
  const auto unit = unit_word(measure->word);
  if (!unit) return std::nullopt;
  return DeviceGroupSize{measure->value, *unit, measure->step};
}

void read_impact(ShotImpact& shot, std::string_view x_text, std::string_view y_text, bool comma_allowed, Series& series) {
  x_text = trim(x_text);
  y_text = trim(y_text);
  if (x_text.empty() || y_text.empty()) {
    shot.missing = x_text.empty() && y_text.empty() ? "no x or y" : x_text.empty() ? "no x" : "no y";
    return;
  }
  const auto x = parse_coordinate(x_text, comma_allowed);
  const auto y = parse_coordinate(y_text, comma_allowed);
  if (!x) {
    shot.missing = "x " + quoted(x_text) + " is not a number";
  } else if (!y) {
    shot.missing = "y " + quoted(y_text) + " is not a number";
  } else {
    shot.impact = Impact{*x, *y};
    const double step = std::min(last_digit_step(x_text), last_digit_step(y_text));
    if (series.impact_step == 0.0 || step < series.impact_step) series.impact_step = step;
  }
}

}  // namespace detail
}  // namespace travo::chronograph
