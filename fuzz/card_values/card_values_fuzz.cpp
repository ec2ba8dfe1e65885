// The card's option values from any bytes: each reader either refuses with a reason or reads a
// value within what it promises (finite, ranges that rise, bands whose velocities rise, a click
// above 0), and a value written back as text reads again as the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calculations/ballistics/card_values.h"

using namespace travo::calculations;

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

bool is_finite(double value) { return std::isfinite(value); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto number = option_number(text)) {
    check(is_finite(*number));
    check(option_number(value_text(*number)) == number);
  }
  const auto ranges = read_ranges(text);
  if (ranges.refused()) {
    check(!ranges.refusal().empty());
  } else {
    check(is_finite(ranges->start) && is_finite(ranges->step) && is_finite(ranges->end));
    check(ranges->start >= 0.0 && ranges->step > 0.0 && ranges->end >= ranges->start);
    const auto rows = card_ranges(ranges->start, ranges->step, ranges->end);
    if (!rows.refused()) check(!rows->empty() && rows->size() <= kMaxCardRows);
  }
  const auto bands = read_bands(text);
  if (bands.refused()) {
    check(!bands.refusal().empty());
  } else {
    check(!bands->empty() && bands->size() <= kMaxBands);
    for (std::size_t k = 0; k < bands->size(); ++k) {
      check((*bands)[k].velocity > 0.0 && (*bands)[k].bc > 0.0);
      if (k > 0) check((*bands)[k].velocity > (*bands)[k - 1].velocity);
    }
  }
  const auto click = read_click(text);
  if (click.refused()) {
    check(!click.refusal().empty());
  } else {
    check(click->value > 0.0 && click->value <= 10.0);
    const auto again = read_click(click_text(*click));
    check(!again.refused() && again->value == click->value && again->unit == click->unit);
  }
  const auto drop = read_drop(text);
  if (drop.refused()) {
    check(!drop.refusal().empty());
  } else {
    check(drop->range > 0.0 && is_finite(drop->value));
    const auto again = read_drop(drop_text(*drop));
    check(!again.refused() && again->range == drop->range && again->value == drop->value && again->unit == drop->unit);
  }
  return 0;
}
