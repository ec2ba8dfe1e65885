// "Bullet Shape": a ballistic coefficient estimated from the bullet's weight, diameter, head
// length and tip diameter, with an allowance for a boat tail.
#include <vector>
#include <string>

#include "engines/ballistics/coefficients.h"
#include "forms/screen_parts.h"
#include "forms/entry.h"
#include "screens/ballistics/ballistics_screens.h"
#include "toolkit/settings.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

constexpr int kFieldCount = 4;
constexpr int kFieldCol = 47;
constexpr int kMarkerCol = 41;
constexpr int kResultRow = 17;

enum FieldIndex { kWeight, kDiameter, kHeadLength, kTipDiameter };

int field_row(int index) { return 9 + 2 * index; }

// Esc answered yes at the boat-tail question, which is asked while the screen (re)starts.

struct ShapeUnits {
  float weight;  // entry x factor = grains
  float length;  // entry / factor = inches
  std::string weight_label, length_label;
};

ShapeUnits shape_units(bool metric) {
  if (metric) return {15.432f, 25.4f, " gm. ", " mm. "};
  return {1.0f, 1.0f, " gr. ", " in. "};
}

class BulletShapeScreen final : public EntryScreen {
 public:
  BulletShapeScreen() : EntryScreen(StandardKeys{HelpTopic::BulletShape, 3, 56, RedoQuestion{}}) {}

 private:
  void start() override {
    units_ = shape_units(settings().uses_metric());
    fields_ = field_column(kFieldCount, field_row(0), kFieldCol);
    for (;;) {
      draw();
      switch (ask_question()) {
        case BoatTailAnswer::Leave: leave(); return;
        case BoatTailAnswer::Restart: continue;
        default: go_to(kWeight); return;
      }
    }
  }

  void draw() {
    draw_standard_frame();
    draw_box(5, 20, 19, 60, kDoubleBox, settings().screen);
    draw_labelled_fields(fields_,
                         {" Bullet Weight    ", " Bullet Diameter  ", " Head Length      ", " Tip Diameter     "}, 22,
                         {units_.weight_label, units_.length_label, units_.length_label, units_.length_label}, 54);
    print_at(" Ballistic Coeff. ", kResultRow, 22, kKeepAttr);
    draw_key_line(common_key_line());
  }

  // The multiplier starts from 1 every time the question is asked; the calculator opened from the
  // question is followed by a fresh start.
  BoatTailAnswer ask_question() {
    multiplier_ = 1.0f;
    StandardKeys question_keys = keys_;
    question_keys.calculator_col = 30;
    const std::string prompt = " Boat Tail?       " + shade(1) + field_marker(3) + shade(1) + " ";
    const BoatTailAnswer answer = ask_boat_tail({prompt, 7, 22, 49, kMarkerCol, 5}, question_keys, true);
    if (answer == BoatTailAnswer::Yes) multiplier_ = ballistics::boat_tail_factor;
    return answer;
  }

  void show_marker() override { print_at(field_marker(3), field().row, kMarkerCol, kKeepAttr); }

  KeyResult on_key(int code, const std::string& edited) override {
    if (edited.empty()) return move_up(edited);
    switch (code) {
      case key::kEnter:
      case key::kDown: return move_down(edited);
      case key::kUp: return move_up(edited);
      default: return KeyResult::Beep;
    }
  }

  KeyResult move_up(const std::string& edited) {
    field().text = edited;
    print_at(shade(12), field().row, kMarkerCol, kKeepAttr);
    if (current() > kWeight) {
      go_to(current() - 1);
      return KeyResult::Handled;
    }
    switch (ask_question()) {
      case BoatTailAnswer::Leave: return KeyResult::Leave;
      case BoatTailAnswer::Restart: return KeyResult::Restart;
      default: go_to(kWeight); return KeyResult::Handled;
    }
  }

  KeyResult move_down(const std::string& edited) {
    field().text = edited;
    if (field_value(field()) == 0) {
      refuse_zero();
      return KeyResult::Handled;
    }
    print_at(shade(5), field().row, kMarkerCol, kKeepAttr);
    if (current() < kTipDiameter) {
      go_to(current() + 1);
      return KeyResult::Handled;
    }
    go_to(kTipDiameter);
    compute();
    return KeyResult::Handled;
  }

  static void refuse_zero() { show_boxed_notice(20, 20, 22, 60, " No Zeros please ", 21, 32); }


  void compute() {
    const float w = static_cast<float>(double(value(kWeight)) * units_.weight);
    const float d = static_cast<float>(double(value(kDiameter)) / units_.length);
    const float head = static_cast<float>(double(value(kHeadLength)) / units_.length);
    const float tip = static_cast<float>(double(value(kTipDiameter)) / units_.length);
    // Up stores a field without the zero check: a zero diameter, or a shape factor of zero
    // (no head and no tip), must not reach the division.
    if (d == 0 || (head == 0 && tip == 0)) {
      refuse_zero();
      go_to(d == 0 ? kDiameter : kHeadLength);
      return;
    }
    const float bc = ballistics::bc_from_shape(w, d, head, tip, multiplier_);
    show_number(bc, " #.### ", kResultRow, kFieldCol, settings().message_box);
    sound_result_tones();
  }

  ShapeUnits units_ = shape_units(false);
  float multiplier_ = 1.0f;
};

}  // namespace

void bullet_shape_screen() {
  BulletShapeScreen screen;
  screen.run();
}

}  // namespace travo
