// "Velocity Drop": the ballistic coefficient for standard air from two velocities measured a
// known distance apart, under the atmospheric factor in force during the measurement.
#include <vector>
#include <string>

#include "engines/ballistics/coefficients.h"
#include "forms/screen_parts.h"
#include "forms/entry.h"
#include "toolkit/numbers.h"
#include "screens/ballistics/ballistics_screens.h"
#include "toolkit/settings.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

constexpr int kFieldCount = 4;
constexpr int kFieldCol = 50;
constexpr int kMarkerCol = 44;
constexpr int kResultRow = 16;

enum FieldIndex { kFactor, kInitialVelocity, kFinalVelocity, kDistance };

int field_row(int index) { return 8 + 2 * index; }

struct DropUnits {
  float velocity;  // entry x factor = ft/s
  float distance;  // entry x factor = yards
  std::string velocity_label, distance_label;
};

DropUnits drop_units(bool metric) {
  if (metric) return {3.2808399f, 1.0936100f, " m/s ", " mtr "};
  return {1.0f, 1.0f, " f/s ", " yds "};
}

class VelocityDropScreen final : public EntryScreen {
 public:
  VelocityDropScreen() : EntryScreen(StandardKeys{HelpTopic::VelocityDrop, 3, 3, RedoQuestion{}}) {}

 private:
  void start() override {
    units_ = drop_units(settings().uses_metric());
    fields_ = field_column(kFieldCount, field_row(0), kFieldCol);
    fields_[kFactor].text = factor_text();
    go_to(kFactor);
    draw();
  }

  void draw() {
    draw_standard_frame();
    draw_box(6, 17, 18, 63, kDoubleBox, kKeepAttr);
    const std::vector<std::string> labels = {" Atmospheric Correction ", " Initial Velocity       ",
                                                         " Final Velocity         ", " Distance               "};
    const std::vector<std::string> unit_labels = {"", units_.velocity_label, units_.velocity_label,
                                                              units_.distance_label};
    draw_labelled_fields(fields_, labels, 19, unit_labels, 57);
    print_at(" Ballistic Coefficient  ", kResultRow, 19, kKeepAttr);
    draw_key_line(common_key_line());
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
    go_to(current() > kFactor ? current() - 1 : kFactor);
    return KeyResult::Handled;
  }

  KeyResult move_down(const std::string& edited) {
    field().text = edited;
    if (field_value(field()) == 0) {
      refuse_zero();
      return KeyResult::Handled;
    }
    print_at(shade(5), field().row, kMarkerCol, kKeepAttr);
    if (current() < kDistance) {
      go_to(current() + 1);
      return KeyResult::Handled;
    }
    go_to(kDistance);
    return compute();
  }

  static void refuse_zero() { show_boxed_notice(20, 24, 22, 56, " No Zeros please ", 21, 32); }


  KeyResult compute() {
    const float factor = value(kFactor);
    // Up stores a field without the zero check; a zero factor must not reach the division.
    if (factor == 0) {
      refuse_zero();
      go_to(kFactor);
      return KeyResult::Handled;
    }
    const auto vi = static_cast<float>(double(value(kInitialVelocity)) * units_.velocity);
    const auto vf = static_cast<float>(double(value(kFinalVelocity)) * units_.velocity);
    if (!(vf < vi)) {
      draw_box(20, 16, 22, 64, kDoubleBox, settings().message_box);
      print_at(" Final velocity cannot exceed initial velocity ", 21, 17, settings().message_box);
      pause_ticks(45);
      return KeyResult::Restart;
    }
    const auto distance = static_cast<float>(double(value(kDistance)) * units_.distance);
    const auto bc = static_cast<float>(double(ballistics::bc_from_velocity_drop(vi, vf, distance)) / factor);
    show_number(bc, "  #.### ", kResultRow, 49, settings().message_box);
    sound_result_tones();
    return KeyResult::Handled;
  }

  DropUnits units_ = drop_units(false);
};

}  // namespace

void velocity_drop_screen() {
  VelocityDropScreen screen;
  screen.run();
}

}  // namespace travo
