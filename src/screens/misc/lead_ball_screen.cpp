// "Lead Ball Info.": weights, diameters and gauge of a ball of pure lead from any one of them,
// with an estimate of its ballistic coefficient. Every unit shows at once, whatever the settings.
#include <string>

#include "calculations/misc/lead_ball.h"
#include "codepage/cp437_literal.h"
#include "forms/frame.h"
#include "forms/row_choice.h"
#include "numbers/number_text.h"
#include "screens/misc/misc_screens.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

constexpr int kFirstRow = 7;  // grams; the quantities follow every second row
constexpr int kCoefficientRow = 19;
constexpr int kFigureCol = 50;

int row_of(int quantity) { return kFirstRow + 2 * quantity; }

// The window stands on the row of any quantity that can be given.
RowChoice lead_ball_rows() {
  RowChoice choice;
  for (int i = 0; i < calculations::kBallKnowns; ++i) choice.rows.push_back(row_of(i));
  choice.marker = std::string("<■■■>"_cp);
  choice.marker_col = 38;
  choice.window_col = kFigureCol;
  choice.window_start = shade(10) + " ";
  choice.calculator_row = 4;
  choice.calculator_col = 2;
  return choice;
}

class LeadBallScreen final : public RowChoiceForm {
 public:
  LeadBallScreen() : RowChoiceForm(lead_ball_rows()) {}

 private:
  void draw() override {
    fill_area(2, 2, 23, 79, settings().screen, 176);
    draw_box(1, 1, 24, 80, kSingleBox, settings().screen);
    draw_box(6, 19, 20, 61, kDoubleBox, kKeepAttr);
    clear_area(7, 20, 19, 60, kKeepAttr);
    print_at("┤ <Esc = Main Menu> ├"_cp, 1, 30, settings().screen);
    for (int i = 0; i < calculations::kBallQuantities; ++i)
      print_at(calculations::kBallResults[static_cast<std::size_t>(i)].label, row_of(i), 20, kKeepAttr);
    print_at(divider("╟"_cp, 41, "╢"_cp, kSingleLine), 18, 19, kKeepAttr);
    draw_key_line(" <F3 = Calculator>               <F9 = Save Screen>              <F10 = Repeat> ");
  }

  bool compute(int row_index, const std::string& window) override {
    const auto outcome = calculations::lead_ball({row_index, static_cast<float>(text_to_number(window))});
    if (outcome.refused()) return false;
    figures_ = *outcome;
    return true;
  }

  void show_result() override {
    for (std::size_t i = 0; i < figures_.size(); ++i)
      print_at(figures_[i].text.text, row_of(static_cast<int>(i)), figures_[i].text.col, settings().screen);
    paint_area(kFirstRow, kFigureCol, kCoefficientRow, kFigureCol + 10, settings().screen);
  }

  calculations::LeadBallFigures figures_;
};

}  // namespace

void lead_ball_screen() {
  LeadBallScreen screen;
  screen.run();
}

}  // namespace travo
