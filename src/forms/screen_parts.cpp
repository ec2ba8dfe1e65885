#include "forms/screen_parts.h"

#include "toolkit/numbers.h"
#include "toolkit/settings.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"
#include "toolkit/system.h"

namespace travo {


std::string factor_text() { return left_text(trim_text(number_to_text(settings().atmos_factor)), 6); }

void show_boxed_notice(int r1, int c1, int r2, int c2, std::string_view text, int text_row, int text_col) {
  draw_box(r1, c1, r2, c2, kDoubleBox, settings().message_box);
  print_at(text, text_row, text_col, settings().message_box);
  pause_ticks(45);
  fill_area(r1, c1, r2, c2, settings().screen, 176);
}

void show_number(double value, std::string_view picture, int row, int col) {
  show_number(value, picture, row, col, settings().screen);
}

void show_number(double value, std::string_view picture, int row, int col, int attr) {
  print_number_at(number_to_text(static_cast<float>(value)), picture, attr, attr, row, col);
}

void sound_result_tones() {
  sound_tone(110, 1);
  sound_tone(440, 1);
}

namespace {

bool is_question_key(int code) {
  return code == key::kEsc || code == key::kF1 || code == key::kF3 || code == key::kF10;
}

}  // namespace

BoatTailAnswer ask_boat_tail(const BoatTailQuestion& question, const StandardKeys& keys,
                             bool restart_after_calculator) {
  for (;;) {
    print_at(" ", question.row, question.blank_col, kKeepAttr);
    std::string answer = "N";
    const int code = yes_no_prompt(answer, question.prompt, settings().screen, settings().message_box,
                                   question.row, question.col);
    if (!is_question_key(code)) {
      print_at(shade(question.marker_length), question.row, question.marker_col, kKeepAttr);
      return code == 'Y' ? BoatTailAnswer::Yes : BoatTailAnswer::No;
    }
    switch (standard_key(code, keys)) {
      case StandardOutcome::Leave: return BoatTailAnswer::Leave;
      case StandardOutcome::Restart: return BoatTailAnswer::Restart;
      default: break;
    }
    if (code == key::kF3 && restart_after_calculator) return BoatTailAnswer::Restart;
  }
}

}  // namespace travo
