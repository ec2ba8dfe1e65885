// "Compare Data": two samples given by their mean, standard deviation and number of entries,
// and the pooled t test of the difference of their means.
#include <array>
#include <string>
#include <vector>

#include "calculations/stats/compare_data.h"
#include "codepage/cp437_literal.h"
#include "forms/entry_grid.h"
#include "forms/frame.h"
#include "forms/notices.h"
#include "forms/number_window.h"
#include "forms/result_screen.h"
#include "numbers/number_text.h"
#include "screens/stats/result_display.h"
#include "screens/stats/stats_screens.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

using calculations::CompareDataEntry;

constexpr std::string_view kEntryKeyLine =
    "  F1 = Help          F3 = Calculator          F5 = Process          F10 = Redo  ";
constexpr std::string_view kResultKeyLine =
    " F3 = Calculator                  F9 = Save Screen                   F10 = Redo ";

// Two columns of three windows, every other row, each case in its box; the marker "<■■>" stands
// before the current window.
EntryGridLayout compare_data_layout() {
  return {.rows = 3, .columns = 2, .first_row = 10, .row_step = 2, .first_col = 19, .col_step = 40,
          .window_offset = 5, .marker = std::string("<■■>"_cp), .list_keys = false, .blank = BlankShade::Window,
          .keys = StandardKeys{
              .calculator_row = 3, .calculator_col = 30, .redo = RedoQuestion{"Redo all entries? ", 31, 29, 23}}};
}

void draw_case(std::string_view title, int left) {
  const int screen = settings().screen;
  draw_box(6, left, 16, left + 30, kDoubleBox, screen);
  print_at(std::string(title) + std::string(10, ' '), 8, left + 2, screen);
  const std::array<std::string_view, 3> labels{" Mean      ", " Std. Dev. ", " Entries   "};
  for (int i = 0; i < 3; ++i) {
    print_at(labels[std::size_t(i)], 10 + 2 * i, left + 2, screen);
    print_at(std::string(kNumberWindowWidth, ' '), 10 + 2 * i, left + 19, screen);
  }
}

// F5 processes only once all six windows were reached.
class CompareDataGrid final : public EntryGrid {
 public:
  CompareDataGrid() : EntryGrid(compare_data_layout()) {}

 private:
  void draw() override {
    draw_standard_frame();
    print_at("│  Data  Entry  │"_cp, 2, 32, settings().screen);
    draw_case("          Case #1", 5);
    draw_case("          Case #2", 45);
    draw_key_line(kEntryKeyLine);
  }

  GridAnswer on_process() override {
    if (count() == capacity()) return GridAnswer::Accept;
    show_boxed_notice(17, 13, 19, 67, calculations::kAllEntriesCompleted, 18, 14);
    return GridAnswer::Again;
  }
};

calculations::CompareDataEntries entries_of(const std::vector<std::string>& texts) {
  const auto value = [&](CompareDataEntry e) { return float(text_to_number(texts[std::size_t(e)])); };
  const auto count = [&](CompareDataEntry e) { return text_to_number(texts[std::size_t(e)]); };
  return {value(calculations::kMean1), value(calculations::kSd1), count(calculations::kEntries1),
          value(calculations::kMean2), value(calculations::kSd2), count(calculations::kEntries2)};
}

// The result below the entries: the lines, or the refusal in its box, or the box alone.
void show_result(const std::vector<std::string>& texts) {
  hide_text_cursor();
  draw_result_box();
  draw_key_line(kResultKeyLine);
  const auto outcome = calculations::compare_data(entries_of(texts));
  if (outcome.refused()) {
    if (outcome.refusal().message == calculations::kTooManyEntries) {
      show_too_many_entries();
    } else {
      show_t_refusal(outcome.refusal());
    }
    return;
  }
  if (outcome->lines) draw_probability_lines(*outcome->lines);
}

}  // namespace

void compare_data_screen() {
  for (;;) {
    CompareDataGrid grid;
    const auto texts = grid.run();
    if (!texts) return;
    show_result(*texts);
    const ResultEnd end = wait_on_result({.calculator_row = 3, .calculator_col = 30,
                                          .after_calculator = hide_text_cursor, .after_save = hide_text_cursor,
                                          .on_other_key = nullptr});
    if (end == ResultEnd::Leave) return;
  }
}

}  // namespace travo
