// "Compare Paths": a worksheet of single-range results, one line per bullet weight, muzzle
// velocity, range and coefficient, so that the effect of changing one of them reads off directly.
#include <string>

#include "calculations/ballistics/compare_paths.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "screens/ballistics/limit_message.h"
#include "screens/ballistics/ballistics_screens.h"
#include "codepage/cp437_literal.h"
#include "toolkit/keyboard.h"
#include "numbers/number_text.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

using namespace calculations;

constexpr int kFirstRow = 5;
constexpr int kLastRow = 21;
constexpr int kBannerRow = 24;
constexpr int kBannerCol = 29;

// A line's windows side by side under their headings; each line takes the row below the last.
constexpr FieldPlace kPlaces[] = {{kFirstRow, 3}, {kFirstRow, 10}, {kFirstRow, 17}, {kFirstRow, 24}};

EntryScreen compare_paths_form() {
  EntryScreen form;
  form.fields = fields_of(compare_paths_entries(), kPlaces);
  form.marker = {.text = std::string("►"_cp), .offset = 1, .erase_forward = 1, .erase_back = 6};
  form.keys = {.calculator_row = 5, .calculator_col = 56, .redo = RedoQuestion{"Redo all entries? ", 31, 29, 23}};
  form.key_line = " F1 = Help      F3 = Calculator                F9 = Save Screen      F10 = Redo ";
  form.draw_windows = false;
  form.forward_keys = {key::kEnter, key::kCtrlRight};
  form.back_keys = {key::kCtrlLeft};
  return form;
}

std::string_view units_banner(bool metric) {
  return metric ? "───╢*Metric Units*╟───"_cp : "───╢* U.S. Units *╟───"_cp;
}

class ComparePathsScreen final : public Form {
 public:
  ComparePathsScreen() : Form(compare_paths_form()) {
    // The marker and the ░ that replace it come in the Message Box and Screen colours.
    declared().marker.attr = settings().message_box;
    declared().marker.erase_attr = settings().screen;
  }

 private:
  void reset() override {
    velocity_ = 0.0f;
    range_ = 0.0f;
    start_line(kFirstRow);
  }

  void layout() override {
    print_at("╢ <Esc = Main Menu> ╟"_cp, 1, 30, kKeepAttr);
    print_at("B Wt.░░ M.V.░░Range░░BalCo░░░░░░M.E."_cp, 3, 3, kKeepAttr);
    print_at(" Time░░Vel.░░Ener░░MdRng░░ Drop░░Drift"_cp, 3, 41, kKeepAttr);
    print_at(divider("╞"_cp, 78, "╡"_cp), 4, 1, kKeepAttr);
    print_at(units_banner(settings().uses_metric()), kBannerRow, kBannerCol, kKeepAttr);
  }

  // An empty line on the given row, its first field current.
  void start_line(int row) {
    for (int i = 0; i < field_count(); ++i) {
      declared().fields[static_cast<std::size_t>(i)].row = row;
      text(i).clear();
    }
    go_to(kLineWeight);
  }

  // The remembered velocity and range change only when their fields are left forwards.
  bool accept_forward(const std::string& edited) override {
    const auto entry = static_cast<float>(text_to_number(edited));
    if (const auto why = check_line_entry(current(), entry, settings().unit_system(), velocity_)) {
      show_limit_message(*why);
      return false;
    }
    if (current() == kLineVelocity) velocity_ = entry;
    if (current() == kLineRange) range_ = entry;
    return true;
  }

  void refuse_zero() override {
    print_at("─╢ No Zeros please! ╟─"_cp, kBannerRow, kBannerCol, settings().message_box);
    pause_ticks(45);
    print_at(units_banner(settings().uses_metric()), kBannerRow, kBannerCol, settings().screen);
  }

  ComparePathsLine line() const {
    return {settings().unit_system(), value(kLineWeight), velocity_, range_, value(kLineCoefficient)};
  }

  KeyResult after_last_field() override {
    sound_tone(990, 3);
    const int row = field(kLineWeight).row;
    const auto outcome = compare_paths_line(line());
    if (outcome.refused()) {
      show_limit_message(outcome.refusal());
      start_line(row);  // the next line is typed over this one
      return KeyResult::Handled;
    }
    for (const Piece& result : *outcome) print_at(result.text, row, result.col, settings().screen);
    start_line(row < kLastRow ? row + 1 : kFirstRow);
    return KeyResult::Handled;
  }

  float velocity_ = 0.0f;  // as the velocity field was last left forwards
  float range_ = 0.0f;     // as the range field was last left forwards
};

}  // namespace

void compare_paths_screen() {
  ComparePathsScreen screen;
  screen.run();
}

}  // namespace travo
