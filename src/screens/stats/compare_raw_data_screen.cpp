// "Compare Raw Data": two samples typed in full, their means, variances and sizes, and the
// pooled t test of the difference of their means.
#include <cmath>
#include <optional>
#include <string>

#include "engines/stats/sample_stats.h"
#include "engines/stats/t_test.h"
#include "screens/stats/comparison_parts.h"
#include "screens/stats/raw_entry_grid.h"
#include "screens/stats/stats_screens.h"
#include "shell/entry.h"
#include "shell/numbers.h"
#include "shell/settings.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

const std::string_view kResultKeyLine =
    " F3 = Calculator                  F9 = Save Screen                   F10 = Redo ";

struct Sample {
  int n = 0;
  float mean = 0.0f;
  float variance = 0.0f;
  float sd = 0.0f;
};

std::optional<Sample> enter_sample(std::string_view title) {
  RawEntryGrid grid(title, HelpTopic::CompareRawData);
  const auto entries = grid.run();
  if (!entries) return std::nullopt;
  const auto stats = stats::sample_stats(sample_values(*entries));
  if (!stats) return std::nullopt;  // the grid hands over at least 3 entries
  return Sample{int(entries->size()), stats->mean, stats->sv, float(std::sqrt(double(stats->sv)))};
}

void hide_cursor() {
  locate(1, 1);
  show_cursor(false);
}

void show_figure(float value, std::string_view picture, int row, int col) {
  print_number_at(number_to_text(value), picture, kKeepAttr, kKeepAttr, row, col);
}

// One case's box: (3, left) to (13, left + 26), the figures from column left + 2.
void draw_case(const Sample& sample, std::string_view title, int left) {
  const int screen = settings().screen;
  draw_box(3, left, 13, left + 26, kSingleBox, screen);
  fill_area(4, left + 1, 12, left + 25, screen, 177);
  print_at(title, 3, left + 8, screen);
  const int col = left + 2;
  show_figure(sample.mean, " Mean      \xB1#####.### ", 5, col);
  print_at(" Var. (s\xFD) \xB1", 7, col, screen);
  show_figure(sample.variance, "#####.### ", 7, col + 12);
  print_at(" S.D. (s)  \xB1", 9, col, screen);
  show_figure(sample.sd, "#####.### ", 9, col + 12);
  show_figure(float(sample.n), " Entries   \xB1   ##     ", 11, col);
}

void draw_result(const Sample& one, const Sample& two) {
  draw_standard_frame();
  draw_case(one, "\xB4 Case #1 \xC3", 6);
  draw_case(two, "\xB4 Case #2 \xC3", 49);
  draw_result_box();
  draw_key_line(kResultKeyLine);
}

enum class End { Redo, Leave };

End wait_on_result() {
  for (;;) {
    switch (get_key()) {
      case key::kF10: return End::Redo;
      case key::kEsc: return End::Leave;
      case key::kF3:
        set_numlock(true);
        if (entry_hooks().calculator) entry_hooks().calculator(3, 30);
        set_numlock(false);
        hide_cursor();
        break;
      case key::kF9:
        sound_tone(360, 3);
        if (entry_hooks().save_screen) entry_hooks().save_screen();
        hide_cursor();
        break;
      default: break;
    }
  }
}

}  // namespace

void compare_raw_data_screen() {
  for (;;) {
    const auto one = enter_sample(kCase1EntryTitle);
    if (!one) return;
    const auto two = enter_sample(kCase2EntryTitle);
    if (!two) return;
    if (one->n + two->n > kMaxTotalEntries) {
      show_too_many_entries();
      sound_tone(440, 3);
      sound_tone(360, 5);
      pause_ticks(40);
      continue;
    }
    // Both counts are at least 3, so the t value is never refused.
    const auto t = stats::t_statistic(one->n, two->n, one->mean, two->mean, one->variance, two->variance);
    draw_result(*one, *two);
    hide_cursor();
    if (t.t) {
      if (const auto p = stats::t_distribution(*t.t, one->n, two->n)) probability_lines(*t.t, *p);
    }
    if (wait_on_result() == End::Leave) return;
  }
}

}  // namespace travo
