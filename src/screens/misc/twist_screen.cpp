// "Twist": the slowest rifling twist that still stabilises a bullet of a given diameter and
// length.
#include <string>

#include "calculations/misc/twist.h"
#include "codepage/cp437_literal.h"
#include "forms/frame.h"
#include "forms/notices.h"
#include "forms/progress_form.h"
#include "screens/misc/misc_screens.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

using calculations::kTwistDiameter;
using calculations::kTwistLength;

constexpr int kResultRow = 15;
constexpr int kResultCol = 20;
constexpr int kResultWidth = 39;

constexpr FieldPlace kPlaces[] = {{10, 46, " Bullet Diameter "}, {12, 46, " Bullet Length   "}};

EntryScreen twist_form() {
  EntryScreen form;
  form.fields = fields_of(calculations::twist_entries(), kPlaces);
  form.label_col = 21;
  form.unit_col = 53;
  form.marker = {.text = std::string("<■■■■>"_cp), .col = 39, .erase_forward = 6, .erase_back = 6};
  form.keys = {.calculator_row = 3, .calculator_col = 57, .redo = redo_this_procedure()};
  form.key_line = common_key_line();
  return form;
}

// Leaving either field forwards completes the mark, and the result shows; Up from the length
// clears it; Up on the diameter only stores it.
ProgressRules twist_progress() {
  return {.forward = MarkOnLeave::Complete,
          .back = MarkOnLeave::Cleared,
          .up_on_first_erases_marker = false,
          .blank_first_stays = false};
}

class TwistScreen final : public ProgressForm {
 public:
  TwistScreen() : ProgressForm(twist_form(), twist_progress()) {}

 private:
  void layout() override { draw_box(8, 19, 16, 59, kDoubleBox, settings().screen); }

  calculations::TwistEntries entries() const { return calculations::twist_values(settings().unit_system(), texts()); }

  // Once the mark is complete, the twist for the stored entries; a bullet too short for one takes
  // the line away again.
  void pass() override {
    if (!progress_complete()) return;
    if (const auto twist = calculations::slowest_recommended_twist(entries())) {
      print_at(divider("╠"_cp, 39, "╣"_cp), 14, 19, kKeepAttr);
      sound_result_tones();
      print_at(twist->text.text, kResultRow, twist->text.col, settings().message_box);
    }
    if (calculations::check_twist_length(entries())) print_at(shade(kResultWidth), kResultRow, kResultCol, kKeepAttr);
  }
};

}  // namespace

void twist_screen() {
  TwistScreen screen;
  screen.run();
}

}  // namespace travo
