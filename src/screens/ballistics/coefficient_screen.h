#pragma once
// What the three coefficient screens share: how a computed coefficient, or a zero divisor that
// Up stored without the check, is answered on the screen.
#include "calculations/shown.h"
#include "calculations/refusal.h"
#include "forms/form.h"

namespace travo {

class CoefficientScreen : public Form {
 protected:
  using Form::Form;

  // A refusal (a zero divisor) goes back to its entry; a coefficient is written on the result row
  // in the Message Box colour and announced by the result tones. Editing goes on where it was.
  KeyResult show_outcome(const calculations::Outcome<calculations::ShownFigure>& outcome, int row);
};

}  // namespace travo
