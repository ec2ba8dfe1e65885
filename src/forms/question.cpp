#include "forms/question.h"

#include "forms/field_editor.h"
#include "forms/frame.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {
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
