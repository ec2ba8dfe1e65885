// "Convert Count": the decimal value of an old chronograph's octal count of clock pulses, and
// the bullet velocity it stands for.
#include <string>

#include "calculations/misc/convert_count.h"
#include "codepage/cp437_literal.h"
#include "forms/frame.h"
#include "forms/notices.h"
#include "forms/progress_form.h"
#include "screens/misc/misc_screens.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

using calculations::kCountClock;
using calculations::kCountOctal;
using calculations::kCountSpacing;

constexpr int kVelocityRow = 15;
constexpr int kCountRow = 12;
constexpr int kMessageRow = 20;
constexpr int kMessageCol = 7;

constexpr FieldPlace kPlaces[] = {
    {8, 47, " Clock Frequency "}, {10, 47, " Screen Spacing  "}, {12, 47, " Octal Count     "}};

EntryScreen convert_count_form() {
  EntryScreen form;
  form.fields = fields_of(calculations::count_entries(), kPlaces);
  form.label_col = 22;
  form.unit_col = 53;
  form.marker = {.text = std::string("<■■■■>"_cp), .col = 40, .erase_forward = 6, .erase_back = 6};
  form.keys = {.calculator_row = 3, .calculator_col = 57, .redo = redo_this_procedure()};
  form.key_line = common_key_line();
  return form;
}

// Results wait for the count to be confirmed; a blank spacing window moves back up.
ProgressRules convert_count_progress() { return {.blank_moves_back = {kCountSpacing}}; }

class ConvertCountScreen final : public ProgressForm {
 public:
  ConvertCountScreen() : ProgressForm(convert_count_form(), convert_count_progress()) {}

 private:
  void layout() override { draw_box(6, 20, 16, 59, kDoubleBox, settings().screen); }

  calculations::CountEntries entries() const {
    return {settings().unit_system(), value(kCountClock), value(kCountSpacing), text(kCountOctal)};
  }

  // The clock's default; once the count has been confirmed, its velocity, or the message for a
  // count that gives none.
  void pass() override {
    if (calculations::clock_takes_default(value(kCountClock))) {
      text(kCountClock) = calculations::kDefaultClockText;
      draw_window(kCountClock);
      if (current() == kCountClock) window() = text(kCountClock);
    }
    text(kCountOctal) = calculations::count_entry_text(text(kCountOctal));
    if (!progress_complete()) return;
    const auto outcome = calculations::convert_count(entries());
    if (outcome.refused()) {
      sound_bell();
      print_at(shade(9), kVelocityRow, 39, kKeepAttr);
      print_at(shade(8), kCountRow, 51, kKeepAttr);
      print_at(outcome.refusal().message, kMessageRow, kMessageCol, settings().message_box);
      return;
    }
    print_at(outcome->velocity.text.text, kVelocityRow, outcome->velocity.text.col, settings().message_box);
    print_at(shade(8), kCountRow, 51, kKeepAttr);
    print_at(outcome->decimal.text.text, kCountRow, outcome->decimal.text.col, kKeepAttr);
    sound_result_tones();
    print_at(divider("╠"_cp, 38, "╣"_cp), 14, 20, kKeepAttr);
    print_at(shade(static_cast<int>(calculations::kCountMessage.size())), kMessageRow, kMessageCol, settings().screen);
  }
};

}  // namespace

void convert_count_screen() {
  ConvertCountScreen screen;
  screen.run();
}

}  // namespace travo
