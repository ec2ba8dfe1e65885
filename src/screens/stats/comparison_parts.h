#pragma once
// What the two comparison screens share: the result lines of the t test, their refusals and
// the limit on the entries of both samples together.

namespace travo {

inline constexpr long kMaxTotalEntries = 70;

// The probability that the named mean is the greater (row 18) and the confidence that the
// means differ (row 20), written in the colours already on the screen.
void probability_lines(float t, float p);

// " Total ` Entries ' may not exceed 70 " in its single-line box.
void show_too_many_entries();

// The refusal of a t value: its box stays on the screen after a pause of 60 ticks.
void show_t_refusal();

// The result box: single line over rows 16-22, filled with ▓.
void draw_result_box();

}  // namespace travo
