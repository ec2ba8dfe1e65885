// "Bullet Path": nine entries, checked against the program limits, then the trajectory table.
#include <algorithm>
#include <string>

#include "calculations/ballistics/bullet_path.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/result_screen.h"
#include "screens/ballistics/limit_message.h"
#include "screens/ballistics/ballistics_screens.h"
#include "codepage/cp437_literal.h"
#include "toolkit/keyboard.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

constexpr int kMarkerCol = 44;

// The windows in the entries' order, every second row from row 4.
constexpr FieldPlace kPlaces[] = {
    {4, 50, " Atmospheric Correction "}, {6, 50, " Number of Intervals    "}, {8, 50, " Interval Distance      "},
    {10, 50, " Height of Sight        "}, {12, 50, " Angle of Fire          "}, {14, 50, " Bullet Weight          "},
    {16, 50, " Muzzle Velocity        "}, {18, 50, " Ballistic Coefficient  "}, {20, 50, " Cross Wind Velocity    "},
};

EntryScreen bullet_path_form() {
  EntryScreen form;
  form.fields = fields_of(calculations::bullet_path_entries(), kPlaces);
  form.label_col = 19;
  form.unit_col = 57;
  form.marker = {.text = std::string("<■■■>"_cp), .col = kMarkerCol};
  form.keys = {.calculator_row = 3, .calculator_col = 56, .redo = RedoQuestion{}};
  form.key_line = " F1 = Help    F3 = Calculator    F5 = Process    F9 = Save Screen    F10 = Redo ";
  form.zero_notice = no_zeros_box(21, 20, 23, 60, 22, 32);
  form.wrap = true;
  form.blank_exempt = {key::kF5};
  return form;
}

// The frame of the result screen: the shaded rows and the key line.
void draw_result_frame() {
  const int screen = settings().screen;
  show_cursor(false);  // nothing is typed on the table
  clear_area(1, 1, 25, 80, screen);
  draw_box(1, 1, 24, 80, kSingleBox, screen);
  print_at("╢ <Esc = Main Menu> ╟"_cp, 1, 30, kKeepAttr);
  print_at(shade(78), 2, 2, kKeepAttr);
  print_at(shade(78), 23, 2, kKeepAttr);
  draw_key_line("          F3 = Calculator          F9 = Save Screen          F10 = Redo         ");
}

// The result as its calculation lays it out: the texts, and the rules across the frame.
void draw_result(const calculations::BulletPathResult& result) {
  draw_result_frame();
  calculations::lay_out_rows(
      result, [](int row, const calculations::Piece& piece) { print_at(piece.text, row, piece.col, settings().screen); },
      [](int row) { print_at(divider("╞"_cp, 78, "╡"_cp), row, 1, kKeepAttr); });
}

class BulletPathScreen final : public Form {
 public:
  BulletPathScreen() : Form(bullet_path_form()) {}

 private:
  void reset() override {
    const auto& entry = calculations::bullet_path_entries()[calculations::kPathFactor];
    text(calculations::kPathFactor) =
        calculations::default_entry_text(entry, settings().unit_system(), settings().atmos_factor);
    furthest_ = 0;
  }

  // The furthest field reached must be the last before processing is allowed.
  void show_marker() override {
    furthest_ = std::max(furthest_, current() + 1);
    Form::show_marker();
  }

  KeyResult on_key(KeyCode key, const std::string& edited) override {
    // A blank field sends the cursor back up, and it no longer counts as reached.
    // F5 processes what the windows show: the text being edited is stored first, as Enter stores it.
    if (key == key::kF5) {
      store(edited);
      return process();
    }
    if (edited.empty()) --furthest_;
    return navigate(key, edited);
  }

  calculations::BulletPathEntries entries() const {
    return calculations::bullet_path_values(settings().unit_system(), texts());
  }

  KeyResult process() {
    if (furthest_ < field_count()) return refuse_incomplete();
    const auto outcome = calculations::bullet_path(entries());
    const bool complete = !outcome.refused() || outcome.refusal().limit != calculations::LimitCode::None;
    if (!complete) return refuse_incomplete();
    // The factor is kept once every entry is there, whether or not a limit refuses the rest.
    settings().atmos_factor = value(calculations::kPathFactor);
    if (outcome.refused()) {
      const calculations::LimitRefusal& why = outcome.refusal();
      if (why.limit == calculations::LimitCode::VelocityFloor) {
        show_limit_message(why);
        return KeyResult::Leave;
      }
      erase_marker(5);
      show_limit_message(why);
      go_to(why.entry);
      return KeyResult::Handled;
    }
    draw_result(*outcome);
    return wait_on_result({.calculator_row = 2, .calculator_col = 3}) == ResultEnd::Redo ? KeyResult::Restart : KeyResult::Leave;
  }

  static KeyResult refuse_incomplete() {
    show_boxed_notice(21, 14, 23, 65, calculations::kAllEntries, 22, 15);
    return KeyResult::Handled;
  }

  int furthest_ = 0;  // the furthest field reached, counted from 1
};

}  // namespace

void bullet_path_screen() {
  BulletPathScreen screen;
  screen.run();
}

}  // namespace travo
