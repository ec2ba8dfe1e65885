// "Compare Bullets": a new bullet's ballistic coefficient from that of a bullet of similar shape,
// by the ratio of their sectional densities, with an allowance when only one has a boat tail.
#include <string>

#include "calculations/ballistics/compare_bullets.h"
#include "screens/ballistics/coefficient_screen.h"
#include "forms/form.h"
#include "forms/frame.h"
#include "forms/question.h"
#include "screens/ballistics/ballistics_screens.h"
#include "codepage/cp437_literal.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

using namespace calculations;

constexpr int kResultRow = 16;

// The reference bullet's windows in the left box, the new bullet's in the right; the screen draws
// their labels and units itself.
constexpr FieldPlace kPlaces[] = {{12, 26}, {14, 26}, {16, 26}, {12, 66}, {14, 66}};

EntryScreen compare_bullets_form() {
  EntryScreen form;
  form.fields = fields_of(compare_bullets_entries(), kPlaces);
  form.marker = {.text = std::string("<■■>"_cp), .offset = 5, .erase_forward = 4, .erase_back = 10};
  form.keys = {.calculator_row = 3, .calculator_col = 30, .redo = RedoQuestion{"Redo all entries? ", 31, 29, 23}};
  form.key_line = common_key_line();
  form.zero_notice = no_zeros_box(20, 20, 22, 60, 21, 32);
  return form;
}

class CompareBulletsScreen final : public CoefficientScreen {
 public:
  CompareBulletsScreen() : CoefficientScreen(compare_bullets_form()) {}

 private:
  void layout() override {
    const int screen = settings().screen;
    draw_box(6, 4, 18, 37, kDoubleBox, screen);
    draw_box(6, 44, 18, 77, kDoubleBox, screen);
    print_at(" Knownst B.C. ", 7, 14, kKeepAttr);
    print_at(" Unbeknownst B.C. ", 7, 52, kKeepAttr);
    const std::string rule = divider("╠"_cp, 32, "╣"_cp);
    const Unit weight = unit_of(Quantity::ComparedWeight, settings().unit_system());
    const Unit diameter = unit_of(Quantity::ComparedDiameter, settings().unit_system());
    for (const int col : {4, 44}) {
      print_at(rule, 8, col, kKeepAttr);
      print_at(" Boat Tail?   ", 10, col + 2, kKeepAttr);
      print_at(" Weight       ", 12, col + 2, kKeepAttr);
      print_at(" Diameter     ", 14, col + 2, kKeepAttr);
      print_at(" Ball. Coeff. ", 16, col + 2, kKeepAttr);
      print_at(weight.label, 12, col + 28, kKeepAttr);
      print_at(diameter.label, 14, col + 28, kKeepAttr);
    }
  }

  KeyResult start() override { return ask_questions(); }

  // Both questions, each starting from No; the answers count once both are given.
  KeyResult ask_questions() {
    const std::string prompt = std::string("<■■>░ "_cp);
    bool answers[2] = {false, false};
    for (int side = 0; side < 2; ++side) {
      const int col = side == 0 ? 21 : 61;
      switch (ask_boat_tail({prompt, 10, col, col + 7, col, 4}, declared().keys, false)) {
        case BoatTailAnswer::Leave: return KeyResult::Leave;
        case BoatTailAnswer::Restart: return KeyResult::Restart;
        case BoatTailAnswer::Yes: answers[side] = true; break;
        case BoatTailAnswer::No: break;
      }
    }
    reference_boat_tail_ = answers[0];
    new_boat_tail_ = answers[1];
    go_to(kReferenceWeight);
    return KeyResult::Handled;
  }

  KeyResult before_first_field() override { return ask_questions(); }

  CompareBulletsEntries entries() const { return compare_bullets_values(reference_boat_tail_, new_boat_tail_, texts()); }

  KeyResult after_last_field() override { return show_outcome(compare_bullets(entries()), kResultRow); }

  bool reference_boat_tail_ = false;
  bool new_boat_tail_ = false;
};

}  // namespace

void compare_bullets_screen() {
  CompareBulletsScreen screen;
  screen.run();
}

}  // namespace travo
