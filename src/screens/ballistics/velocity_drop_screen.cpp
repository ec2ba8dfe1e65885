// "Velocity Drop": the ballistic coefficient for standard air from two velocities measured a
// known distance apart, under the atmospheric factor in force during the measurement.
#include "calculations/ballistics/velocity_drop.h"
#include "screens/ballistics/coefficient_screen.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "screens/ballistics/ballistics_screens.h"
#include "codepage/cp437_literal.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

using namespace calculations;

constexpr int kResultRow = 16;

constexpr FieldPlace kPlaces[] = {
    {8, 50, " Atmospheric Correction "}, {10, 50, " Initial Velocity       "},
    {12, 50, " Final Velocity         "}, {14, 50, " Distance               "}};

EntryScreen velocity_drop_form() {
  EntryScreen form;
  form.fields = fields_of(velocity_drop_entries(), kPlaces);
  form.label_col = 19;
  form.unit_col = 57;
  form.marker = {.text = std::string("<■■■>"_cp), .col = 44};
  form.keys = {.calculator_row = 3, .calculator_col = 3, .redo = RedoQuestion{}};
  form.key_line = common_key_line();
  form.zero_notice = no_zeros_box(20, 24, 22, 56, 21, 32);
  return form;
}

class VelocityDropScreen final : public CoefficientScreen {
 public:
  VelocityDropScreen() : CoefficientScreen(velocity_drop_form()) {}

 private:
  // The factor in force when the screen starts is the first entry's default.
  void reset() override {
    text(kDropFactor) =
        default_entry_text(velocity_drop_entries()[kDropFactor], settings().unit_system(), settings().atmos_factor);
  }

  void layout() override {
    draw_box(6, 17, 18, 63, kDoubleBox, kKeepAttr);
    print_at(" Ballistic Coefficient  ", kResultRow, 19, kKeepAttr);
  }

  VelocityDropEntries entries() const { return velocity_drop_values(settings().unit_system(), texts()); }

  // Velocities the wrong way round clear every entry.
  KeyResult after_last_field() override {
    const auto outcome = velocity_drop(entries());
    if (outcome.refused() && outcome.refusal().message == kFinalExceedsInitial) {
      show_boxed_notice(20, 16, 22, 64, kFinalExceedsInitial, 21, 17);
      return KeyResult::Restart;
    }
    return show_outcome(outcome, kResultRow);
  }
};

}  // namespace

void velocity_drop_screen() {
  VelocityDropScreen screen;
  screen.run();
}

}  // namespace travo
