// "Functions": low, high, mean, variances, standard deviations, confidence intervals and the
// accuracy figure Q of one sample typed into the raw entry grid.
#include "calculations/stats/functions.h"
#include "forms/frame.h"
#include "forms/number_window.h"
#include "forms/result_screen.h"
#include "screens/stats/raw_entry_grid.h"
#include "screens/stats/result_display.h"
#include "screens/stats/stats_screens.h"

namespace travo {
namespace {

constexpr std::string_view kResultKeyLine =
    " F3 = Calculator                  F9 = Save Screen                   F10 = Redo ";

void draw_figures(const calculations::FunctionsResult& result) {
  draw_standard_frame();
  draw_key_line(kResultKeyLine);
  for (const calculations::ShownLine& line : result.lines) draw_row(line.pieces, line.row);
  hide_text_cursor();
}

}  // namespace

void functions_screen() {
  for (;;) {
    RawEntryGrid grid(kDataEntryTitle);
    const auto entries = grid.run();
    if (!entries) return;
    // The grid hands over at least 3 entries, sorted only in the calculation's working copy.
    const auto outcome = calculations::functions(calculations::sample_values(*entries));
    if (outcome.refused()) return;
    const auto redraw = [&outcome] { draw_figures(*outcome); };
    redraw();
    const ResultEnd end = wait_on_result({.calculator_row = 3, .calculator_col = 56, .after_calculator = redraw,
                                          .after_save = redraw, .on_other_key = nullptr});
    if (end == ResultEnd::Leave) return;
  }
}

}  // namespace travo
