// "Compare Bullets": a new bullet's ballistic coefficient from that of a bullet of similar shape,
// by the ratio of their sectional densities, with an allowance when only one has a boat tail.
#include <array>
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

constexpr int kFieldCount = 5;
constexpr int kMarkerOffset = 5;  // the marker sits this many columns left of its field
constexpr int kResultRow = 16;
constexpr int kResultCol = 66;

enum FieldIndex { kReferenceWeight, kReferenceDiameter, kReferenceCoefficient, kNewWeight, kNewDiameter };


float comparison_factor(bool reference_boat_tail, bool new_boat_tail) {
  if (reference_boat_tail == new_boat_tail) return 1.0f;
  return new_boat_tail ? ballistics::boat_tail_factor : static_cast<float>(1.0 / ballistics::boat_tail_factor);
}

class CompareBulletsScreen final : public EntryScreen {
 public:
  CompareBulletsScreen()
      : EntryScreen(StandardKeys{HelpTopic::CompareBullets, 3, 30, RedoQuestion{"Redo all entries? ", 31, 29, 23}}) {}

 private:
  void start() override {
    fields_.assign(kFieldCount, EntryField{});
    const std::array<std::pair<int, int>, kFieldCount> places = {{{12, 26}, {14, 26}, {16, 26}, {12, 66}, {14, 66}}};
    for (std::size_t i = 0; i < places.size(); ++i) {
      fields_[i].row = places[i].first;
      fields_[i].col = places[i].second;
      fields_[i].width = 5;
    }
    for (;;) {
      draw();
      switch (ask_questions()) {
        case BoatTailAnswer::Leave: leave(); return;
        case BoatTailAnswer::Restart: continue;
        default: go_to(kReferenceWeight); return;
      }
    }
  }

  void draw() {
    const int screen = settings().screen;
    const bool metric = settings().uses_metric();
    draw_standard_frame();
    draw_box(6, 4, 18, 37, kDoubleBox, screen);
    draw_box(6, 44, 18, 77, kDoubleBox, screen);
    print_at(" Knownst B.C. ", 7, 14, kKeepAttr);
    print_at(" Unbeknownst B.C. ", 7, 52, kKeepAttr);
    const std::string rule = "\xCC" + repeat(205, 32) + "\xB9";
    for (const int col : {4, 44}) {
      print_at(rule, 8, col, kKeepAttr);
      print_at(" Boat Tail?   ", 10, col + 2, kKeepAttr);
      print_at(" Weight       ", 12, col + 2, kKeepAttr);
      print_at(" Diameter     ", 14, col + 2, kKeepAttr);
      print_at(" Ball. Coeff. ", 16, col + 2, kKeepAttr);
      print_at(metric ? " gm." : " gr.", 12, col + 28, kKeepAttr);
      print_at(metric ? " mm." : " in.", 14, col + 28, kKeepAttr);
    }
    for (const EntryField& f : fields_) print_at(padded(f.text, f.width), f.row, f.col, screen);
    draw_key_line(common_key_line());
  }

  // Both questions, each starting from No; sets the boat-tail factor once both are answered.
  BoatTailAnswer ask_questions() {
    const std::string prompt = field_marker(2) + shade(1) + " ";
    bool answers[2] = {false, false};
    for (int side = 0; side < 2; ++side) {
      const int col = side == 0 ? 21 : 61;
      const BoatTailAnswer answer = ask_boat_tail({prompt, 10, col, col + 7, col, 4}, keys_, false);
      if (answer == BoatTailAnswer::Leave || answer == BoatTailAnswer::Restart) return answer;
      answers[side] = answer == BoatTailAnswer::Yes;
    }
    factor_ = comparison_factor(answers[0], answers[1]);
    return BoatTailAnswer::No;
  }

  int marker_col() { return field().col - kMarkerOffset; }

  void show_marker() override { print_at(field_marker(2), field().row, marker_col(), kKeepAttr); }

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
    print_at(shade(10), field().row, marker_col(), kKeepAttr);
    switch (current()) {
      case kReferenceWeight:
        switch (ask_questions()) {
          case BoatTailAnswer::Leave: return KeyResult::Leave;
          case BoatTailAnswer::Restart: return KeyResult::Restart;
          default: go_to(kReferenceWeight); return KeyResult::Handled;
        }
      case kNewWeight: go_to(kReferenceCoefficient); return KeyResult::Handled;
      default: go_to(current() - 1); return KeyResult::Handled;
    }
  }

  KeyResult move_down(const std::string& edited) {
    field().text = edited;
    if (field_value(field()) == 0) {
      refuse_zero();
      return KeyResult::Handled;
    }
    print_at(shade(4), field().row, marker_col(), kKeepAttr);
    if (current() < kNewDiameter) {
      go_to(current() + 1);
      return KeyResult::Handled;
    }
    go_to(kNewDiameter);
    compute();
    return KeyResult::Handled;
  }

  static void refuse_zero() { show_boxed_notice(20, 20, 22, 60, " No Zeros please ", 21, 32); }


  void compute() {
    // Up stores a field without the zero check; the two divisors must not be zero.
    for (const int divisor : {kReferenceWeight, kNewDiameter}) {
      if (value(divisor) == 0) {
        refuse_zero();
        go_to(divisor);
        return;
      }
    }
    const float bc = ballistics::bc_from_comparison(value(kReferenceWeight), value(kReferenceDiameter),
                                                    value(kReferenceCoefficient), value(kNewWeight),
                                                    value(kNewDiameter), factor_);
    show_number(bc, " #.### ", kResultRow, kResultCol, settings().message_box);
    sound_result_tones();
  }

  float factor_ = 1.0f;
};

}  // namespace

void compare_bullets_screen() {
  CompareBulletsScreen screen;
  screen.run();
}

}  // namespace travo
