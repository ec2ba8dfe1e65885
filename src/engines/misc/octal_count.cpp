#include "engines/misc/octal_count.h"

#include <cmath>
#include <limits>

#include "numbers/unit_factors.h"

namespace travo::misc {
namespace {

constexpr double kHertzPerKilohertz = 1000.0;

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

// Each digit adds its value times its power of 8, the sum rounded to an integer at every step.
std::int16_t octal_count_value(std::string_view count_text) {
  const std::string_view digits = trimmed(count_text);
  const auto k = static_cast<int>(digits.size());
  double sum = 0.0;
  for (int i = 0; i < k; ++i) {
    const char ch = digits[static_cast<std::size_t>(i)];
    if (ch < '0' || ch > '7') return 0;
    sum = std::nearbyint(sum + (ch - '0') * std::pow(8.0, k - 1 - i));
  }
  if (sum > std::numeric_limits<std::int16_t>::max()) return 0;
  return static_cast<std::int16_t>(sum);
}

double count_velocity(float spacing, std::int16_t count, float clock_khz) {
  return double(spacing) / (double(count) * unit_factors::kInchesPerFoot) * clock_khz * kHertzPerKilohertz;
}

}  // namespace travo::misc
