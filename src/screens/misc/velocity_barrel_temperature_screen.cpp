// "Vel/Brl/Temp.": how the muzzle velocity of a known load changes with the powder temperature
// and the barrel length.
#include <string>

#include "calculations/misc/velocity_barrel_temperature.h"
#include "codepage/cp437_literal.h"
#include "forms/frame.h"
#include "forms/notices.h"
#include "forms/progress_form.h"
#include "screens/misc/misc_screens.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

using namespace calculations;

constexpr int kResultRow = 19;
constexpr int kResultCol = 47;

constexpr FieldPlace kPlaces[] = {
    {5, 49, " Initial   Temperature "}, {7, 49, " New       Temperature "}, {11, 49, " Initial Barrel Length "},
    {13, 49, " New     Barrel Length "}, {17, 49, " Initial      Velocity "},
};

EntryScreen velocity_barrel_temperature_form() {
  EntryScreen form;
  form.fields = fields_of(velocity_barrel_temperature_entries(), kPlaces);
  form.label_col = 18;
  form.unit_col = 56;
  form.marker = {.text = std::string("<■■■■>"_cp), .col = 42, .erase_forward = 6, .erase_back = 6};
  form.keys = {.calculator_row = 3, .calculator_col = 57, .redo = redo_this_procedure()};
  form.key_line = common_key_line();
  return form;
}

// The result waits for the cursor to stand on the initial velocity; a blank window on the new
// temperature or either barrel length moves back up.
ProgressRules velocity_barrel_temperature_progress() {
  return {.blank_moves_back = {kBarrelNewTemperature, kBarrelInitialLength, kBarrelNewLength}};
}

class VelocityBarrelTemperatureScreen final : public ProgressForm {
 public:
  VelocityBarrelTemperatureScreen()
      : ProgressForm(velocity_barrel_temperature_form(), velocity_barrel_temperature_progress()) {}

 private:
  void layout() override {
    draw_box(3, 16, 21, 62, kDoubleBox, kKeepAttr);
    print_at(divider("╟"_cp, 45, "╢"_cp, kSingleLine), 9, 16, kKeepAttr);
    print_at(divider("╟"_cp, 45, "╢"_cp, kSingleLine), 15, 16, kKeepAttr);
    print_at(" New          Velocity ", kResultRow, 18, kKeepAttr);
    print_at(unit_of(Quantity::BarrelVelocity, settings().unit_system()).label, kResultRow, 56, kKeepAttr);
  }

  VelocityBarrelTemperatureEntries entries() const {
    return velocity_barrel_temperature_values(settings().unit_system(), texts());
  }

  void pass() override {
    if (!progress_complete()) return;
    const ShownFigure velocity = new_velocity(entries());
    print_at(shade(8), kResultRow, kResultCol, settings().screen);
    sound_result_tones();
    print_at(velocity.text.text, kResultRow, velocity.text.col, settings().message_box);
  }
};

}  // namespace

void velocity_barrel_temperature_screen() {
  VelocityBarrelTemperatureScreen screen;
  screen.run();
}

}  // namespace travo
