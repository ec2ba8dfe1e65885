// "Functions": low, high, mean, variances, standard deviations, confidence intervals and the
// accuracy figure Q of one sample typed into the raw entry grid.
#include <string>

#include "engines/stats/sample_stats.h"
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

std::string text(float value) { return number_to_text(value); }

void draw_figures(const stats::SampleFigures& f) {
  const int screen = settings().screen;
  draw_standard_frame();
  draw_key_line(kResultKeyLine);
  print_at(text(float(f.n)) + " Entries ", 3, 34, screen);
  print_at(" Low   " + text(f.stats.low), 6, 4, screen);
  print_at(" Mean  " + text(f.stats.mean), 6, 34, screen);
  print_at(" High   " + text(f.stats.high), 6, 59, screen);
  print_at(" Variance (\xE5\xFD)      " + text(f.stats.pv), 9, 4, screen);
  print_at(" Std. Deviation (\xE5) " + text(f.population_sd), 9, 44, screen);
  print_at(" Variance (s\xFD)      " + text(f.stats.sv), 12, 4, screen);
  print_at(" Std. Deviation (s) " + text(f.sample_sd), 12, 44, screen);
  print_at(" The 95% confidence interval is between " + text(f.low95) + " and " + text(f.high95), 15, 4, screen);
  print_at(" The 99% confidence interval is between " + text(f.low99) + " and " + text(f.high99), 18, 4, screen);
  if (f.q) print_number_at(text(*f.q), " Q = ####.##", kKeepAttr, kKeepAttr, 21, 4);
  locate(1, 1);
  show_cursor(false);
}

enum class ResultEnd { Redo, Leave };

ResultEnd show_result(const stats::SampleFigures& figures) {
  draw_figures(figures);
  for (;;) {
    switch (get_key()) {
      case key::kF10: return ResultEnd::Redo;
      case key::kEsc: return ResultEnd::Leave;
      case key::kF3:
        set_numlock(true);
        if (entry_hooks().calculator) entry_hooks().calculator(3, 56);
        set_numlock(false);
        draw_figures(figures);
        break;
      case key::kF9:
        sound_tone(360, 3);
        if (entry_hooks().save_screen) entry_hooks().save_screen();
        draw_figures(figures);
        break;
      default: break;
    }
  }
}

}  // namespace

void functions_screen() {
  for (;;) {
    RawEntryGrid grid(kDataEntryTitle, HelpTopic::Functions);
    const auto entries = grid.run();
    if (!entries) return;
    const int n = int(entries->size());
    clear_screen();
    const auto stats = stats::sample_stats(sample_values(*entries));
    if (!stats) return;  // the grid hands over at least 3 entries
    if (show_result(stats::sample_figures(*stats, n)) == ResultEnd::Leave) return;
  }
}

}  // namespace travo
