#include "calculations/misc/convert_count.h"

#include "codepage/text.h"
#include "engines/misc/octal_count.h"

namespace travo::calculations {
namespace {

// The clock's window starts empty: the screen's pass fills in what an empty one takes.
constexpr EntryDef kEntries[] = {
    {.option = "clock", .key = "clock", .label = "Clock Frequency", .help = "clock frequency", .fixed_unit = " Khz ",
     .symbol = "kHz", .width = 5, .default_text = {.us = "400", .offered = false}, .zero_allowed = true},
    {.option = "spacing", .key = "spacing", .label = "Screen Spacing", .help = "screen spacing",
     .quantity = Quantity::ScreenSpacing, .width = 5, .zero_allowed = true},
    {.option = "count", .key = "count", .label = "Octal Count", .help = "count", .data_unit = "octal", .width = 5,
     .word = true, .limit = {LimitKind::Above, misc::kLargestRefusedCount, {}, {}, true}},
};

}  // namespace

EntryTable count_entries() { return kEntries; }

bool clock_takes_default(float clock_khz) { return clock_khz == 0; }

std::string count_entry_text(std::string_view text) { return trim_text(text); }

Outcome<CountResult> convert_count(const CountEntries& e) {
  const std::int16_t count = misc::octal_count_value(e.count);
  if (!misc::count_gives_velocity(count)) return Refusal{kCountMessage, kCountOctal};
  const float spacing = unit_of(Quantity::ScreenSpacing, e.units).to_us(e.spacing);
  const Unit velocity_unit = unit_of(Quantity::CountVelocity, e.units);
  const auto velocity = static_cast<float>(velocity_unit.from_us(misc::count_velocity(spacing, count, e.clock_khz)));
  std::string picture = "  Velocity is #####";
  picture += velocity_unit.label;
  return CountResult{shown_figure(velocity, picture, 28), shown_figure(static_cast<float>(count), "####d", 53)};
}

}  // namespace travo::calculations
