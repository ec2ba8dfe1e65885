#include "calculations/misc/twist.h"

#include <string>

#include "engines/misc/twist.h"

namespace travo::calculations {
namespace {

constexpr int kResultCol = 20;

float length_inches(const TwistEntries& e) { return unit_of(Quantity::TwistLength, e.units).to_us(e.length); }

}  // namespace

std::optional<Refusal> check_twist_length(const TwistEntries& entries) {
  if (length_inches(entries) < misc::kShortestBulletForTwist) return Refusal{{}, kTwistLength};
  return std::nullopt;
}

std::optional<ShownFigure> slowest_recommended_twist(const TwistEntries& entries) {
  const float length = length_inches(entries);
  if (!(length > 0)) return std::nullopt;
  const float diameter = unit_of(Quantity::TwistLength, entries.units).to_us(entries.diameter);
  const Unit rate = unit_of(Quantity::TwistRate, entries.units);
  const auto twist = static_cast<float>(rate.from_us(misc::slowest_twist(diameter, length)));
  std::string picture = " Slowest Recommended Twist is ##.#";
  picture += rate.label;
  return shown_figure(twist, picture, kResultCol);
}

}  // namespace travo::calculations
