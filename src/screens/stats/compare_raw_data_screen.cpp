// "Compare Raw Data": two samples typed in full, their means, variances and sizes, and the
// pooled t test of the difference of their means.
#include <optional>
#include <string>
#include <vector>

#include "calculations/stats/compare_raw_data.h"
#include "codepage/cp437_literal.h"
#include "forms/frame.h"
#include "forms/number_window.h"
#include "forms/result_screen.h"
#include "screens/stats/raw_entry_grid.h"
#include "screens/stats/result_display.h"
#include "screens/stats/stats_screens.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

constexpr std::string_view kResultKeyLine =
    " F3 = Calculator                  F9 = Save Screen                   F10 = Redo ";

// The two samples together hold at most 70 entries: a file brings into a grid no more than the
// comparison can take, leaving the second sample its 3 entries at least.
FileRoom room_left(int taken) {
  const int total = int(calculations::kMaxTotalEntries);
  const int room = taken == 0 ? total - int(calculations::kMinSampleEntries) : total - taken;
  return {room, taken == 0 ? "the two cases may hold 70 together, 3 of them case #2's" : "the two cases may hold 70 together",
          " Case #1 holds " + std::to_string(taken) + " entries: the two cases may hold 70 together. "};
}

// A sample typed or read into a grid; taken is what the first sample holds already.
std::optional<std::vector<float>> enter_sample(std::string_view title, int taken) {
  RawEntryGrid grid(title, room_left(taken));
  const auto entries = grid.run();
  if (!entries) return std::nullopt;
  return calculations::sample_values(*entries);
}

// A case's box from column left, shaded with ▒ inside.
void draw_case_box(int left) {
  const int screen = settings().screen;
  draw_box(3, left, 13, left + 26, kSingleBox, screen);
  fill_area(4, left + 1, 12, left + 25, screen, 177);  // ▒
}

void draw_result(const calculations::CompareRawDataResult& result) {
  draw_standard_frame();
  draw_case_box(6);
  draw_case_box(49);
  draw_row(result.titles, 3);
  for (const calculations::ShownCase& shown : result.cases)
    for (std::size_t i = 0; i < shown.rows.size(); ++i) draw_row(shown.rows[i], calculations::kCaseRows[i]);
  draw_result_box();
  draw_key_line(kResultKeyLine);
  hide_text_cursor();
}

void refuse_too_many_entries() {
  show_too_many_entries();
  sound_tone(440, 3);
  sound_tone(360, 5);
  pause_ticks(40);
}

}  // namespace

void compare_raw_data_screen() {
  for (;;) {
    const auto one = enter_sample(kCase1EntryTitle, 0);
    if (!one) return;
    const auto two = enter_sample(kCase2EntryTitle, int(one->size()));
    if (!two) return;
    const auto outcome = calculations::compare_raw_data(*one, *two);
    if (outcome.refused()) {
      // The grids hand over at least 3 entries each: only the two together can be refused.
      if (outcome.refusal().message != calculations::kTooManyEntries) return;
      refuse_too_many_entries();
      continue;
    }
    draw_result(*outcome);
    draw_probability_lines(outcome->lines);
    // The calculator and the capture leave the screen as it is, result lines included.
    const ResultEnd end = wait_on_result({.calculator_row = 3, .calculator_col = 30,
                                          .after_calculator = hide_text_cursor, .after_save = hide_text_cursor,
                                          .on_other_key = nullptr});
    if (end == ResultEnd::Leave) return;
  }
}

}  // namespace travo
