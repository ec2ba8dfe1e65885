// "Bullet Shape": a ballistic coefficient estimated from the bullet's weight, diameter, head
// length and tip diameter, with an allowance for a boat tail.
#include <string>

#include "calculations/ballistics/bullet_shape.h"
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

constexpr int kMarkerCol = 41;
constexpr int kResultRow = 17;

constexpr FieldPlace kPlaces[] = {
    {9, 47, " Bullet Weight    "}, {11, 47, " Bullet Diameter  "}, {13, 47, " Head Length      "},
    {15, 47, " Tip Diameter     "}};

EntryScreen bullet_shape_form() {
  EntryScreen form;
  form.fields = fields_of(bullet_shape_entries(), kPlaces);
  form.label_col = 22;
  form.unit_col = 54;
  form.marker = {.text = std::string("<■■■>"_cp), .col = kMarkerCol};
  form.keys = {.calculator_row = 3, .calculator_col = 56, .redo = RedoQuestion{}};
  form.key_line = common_key_line();
  form.zero_notice = no_zeros_box(20, 20, 22, 60, 21, 32);
  return form;
}

class BulletShapeScreen final : public CoefficientScreen {
 public:
  BulletShapeScreen() : CoefficientScreen(bullet_shape_form()) {}

 private:
  void layout() override {
    draw_box(5, 20, 19, 60, kDoubleBox, settings().screen);
    print_at(" Ballistic Coeff. ", kResultRow, 22, kKeepAttr);
  }

  KeyResult start() override { return ask_question(); }

  // The answer starts from No every time the question is asked; the calculator opened from the
  // question is followed by a fresh start.
  KeyResult ask_question() {
    boat_tail_ = false;
    StandardKeys question_keys = declared().keys;
    question_keys.calculator_col = 30;
    const std::string prompt = std::string(" Boat Tail?       ░<■■■>░ "_cp);
    switch (ask_boat_tail({prompt, 7, 22, 49, kMarkerCol, 5}, question_keys, true)) {
      case BoatTailAnswer::Leave: return KeyResult::Leave;
      case BoatTailAnswer::Restart: return KeyResult::Restart;
      case BoatTailAnswer::Yes: boat_tail_ = true; break;
      case BoatTailAnswer::No: break;
    }
    go_to(kShapeWeight);
    return KeyResult::Handled;
  }

  KeyResult before_first_field() override { return ask_question(); }

  BulletShapeEntries entries() const { return bullet_shape_values(settings().unit_system(), boat_tail_, texts()); }

  KeyResult after_last_field() override { return show_outcome(bullet_shape(entries()), kResultRow); }

  bool boat_tail_ = false;
};

}  // namespace

void bullet_shape_screen() {
  BulletShapeScreen screen;
  screen.run();
}

}  // namespace travo
