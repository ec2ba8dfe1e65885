#pragma once
// What the statistics screens share: drawing a calculation's rows, the result lines of the t
// test and its refusals, and the result box of the comparisons.
#include <vector>

#include "calculations/refusal.h"
#include "calculations/shown.h"
#include "calculations/stats/two_samples.h"

namespace travo {

// The texts of a row at their columns, in the Screen colour.
void draw_row(const calculations::ShownRow& pieces, int row);

// The probability that the named mean is the greater (row 18) and the confidence that the
// means differ (row 20).
void draw_probability_lines(const calculations::ProbabilityLines& lines);

// " Total ` Entries ' may not exceed 70 " in its single-line box.
void show_too_many_entries();

// The refusal of a t value: its box stays on the screen after a pause of 60 ticks.
void show_t_refusal(const calculations::Refusal& refusal);

// The result box: single line over rows 16-22, filled with ▓.
void draw_result_box();

}  // namespace travo
