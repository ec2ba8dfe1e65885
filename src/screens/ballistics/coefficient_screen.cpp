#include "screens/ballistics/coefficient_screen.h"

#include "toolkit/settings.h"

namespace travo {

Form::KeyResult CoefficientScreen::show_outcome(const calculations::Outcome<calculations::ShownFigure>& outcome,
                                                int row) {
  if (outcome.refused()) {
    refuse_zero();
    go_to(outcome.refusal().entry);
    return KeyResult::Handled;
  }
  print_at(outcome->text.text, row, outcome->text.col, settings().message_box);
  sound_result_tones();
  return KeyResult::Handled;
}

}  // namespace travo
