#include "calculations/misc/twist.h"

#include <string>

#include "engines/misc/twist.h"
#include "numbers/number_text.h"

namespace travo::calculations {
namespace {

constexpr int kResultCol = 20;

constexpr EntryDef kEntries[] = {
    {.option = "diameter", .key = "diameter", .label = "Bullet Diameter", .help = "bullet diameter",
     .quantity = Quantity::TwistLength, .zero_allowed = true},
    {.option = "length", .key = "length", .label = "Bullet Length", .help = "bullet length",
     .quantity = Quantity::TwistLength, .zero_allowed = true,
     .limit = {LimitKind::AtLeast, misc::kShortestBulletForTwist}},
};

float length_inches(const TwistEntries& e) { return unit_of(Quantity::TwistLength, e.units).to_us(e.length); }

}  // namespace

EntryTable twist_entries() { return kEntries; }

TwistEntries twist_values(UnitSystem units, const EntryTexts& texts) {
  return {units, entry_value(texts[kTwistDiameter]), entry_value(texts[kTwistLength])};
}

std::optional<Refusal> check_twist_length(const TwistEntries& entries) {
  const EntryLimit& shortest = kEntries[kTwistLength].limit;
  if (length_inches(entries) >= shortest.value) return std::nullopt;
  const std::string inches = unit_name(unit_of(Quantity::TwistLength, UnitSystem::Us));
  return Refusal{" No twist is recommended for a bullet shorter than " +
                     figure_text(shortest.value) + " " + inches + " ",
                 kTwistLength, true};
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
