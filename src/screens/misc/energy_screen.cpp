// "Energy": the bullet's kinetic energy, the gun's free recoil energy and the bullet's rotational
// energy, each shown when the entry it needs last has just been left.
#include <string>

#include "calculations/misc/energy.h"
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

constexpr int kBulletRow = 5;
constexpr int kRecoilRow = 12;
constexpr int kRotationRow = 19;
constexpr int kResultCol = 65;

constexpr FieldPlace kPlaces[] = {
    {4, 33, " Bullet Weight     "}, {6, 33, " Bullet Velocity   "},  {11, 33, " Powder Weight     "},
    {13, 33, " Gun Weight        "}, {18, 33, " Bullet Diameter   "}, {20, 33, " Rate of Twist     "},
};

EntryScreen energy_form() {
  EntryScreen form;
  form.fields = fields_of(energy_entries(), kPlaces);
  form.label_col = 6;
  form.unit_col = 39;
  form.marker = {.text = std::string("<■■■■>"_cp), .col = 26, .erase_forward = 6, .erase_back = 6};
  form.keys = {.calculator_row = 3, .calculator_col = 3, .redo = redo_this_procedure()};
  form.key_line = common_key_line();
  return form;
}

// The mark is the field just left: each result shows when the entry it needs last is left. A
// blank window counts one field less as left; Enter on the last field beeps.
ProgressRules energy_progress() {
  return {.forward = MarkOnLeave::FieldLeft,
          .forward_on_last = MarkOnLeave::FieldLeft,
          .back = MarkOnLeave::FieldLeft,
          .back_on_first = MarkOnLeave::FieldLeft,
          .blank_lowers_mark = true,
          .beep_past_last = true,
          .store_trimmed = true};
}

class EnergyScreen final : public ProgressForm {
 public:
  EnergyScreen() : ProgressForm(energy_form(), energy_progress()) {}

 private:
  void layout() override {
    for (const int top : {3, 10, 17}) {
      draw_box(top, 5, top + 4, 76, kSingleBox, kKeepAttr);
      draw_box(top + 1, 45, top + 3, 75, kSingleBox, kKeepAttr);
    }
    print_at(" Bullet Energy     ", kBulletRow, 46, kKeepAttr);
    print_at(" Recoil Energy     ", kRecoilRow, 46, kKeepAttr);
    print_at(" Rotational Energy ", kRotationRow, 46, kKeepAttr);
    const std::string_view energy_label = unit_of(Quantity::EnergyResult, settings().unit_system()).label;
    for (const int row : {kBulletRow, kRecoilRow, kRotationRow}) print_at(energy_label, row, 70, kKeepAttr);
  }

  EnergyEntries entries() const { return energy_values(settings().unit_system(), texts()); }

  // The results of the field just left.
  void pass() override {
    const EnergyEntries e = entries();
    if (progress() == kEnergyVelocity + 1) {
      shade_later_results();
      show_result(bullet_energy(e), kBulletRow);
      sound_result_tones();
    }
    if (progress() == kEnergyGun + 1) {
      if (const auto recoil = recoil_energy(e)) {
        shade_later_results();
        show_result(*recoil, kRecoilRow);
        sound_result_tones();
      }
    }
    const auto rotation = rotational_energy(e);
    if (progress() == kEnergyTwist + 1 && !rotation.refused())
      show_result(*rotation, kRotationRow);
    else
      print_at(" " + shade(5), kRotationRow, kResultCol - 1, settings().screen);
  }

  static void show_result(const ShownFigure& figure, int row) {
    print_at(figure.text.text, row, figure.text.col, settings().message_box);
  }

  static void shade_later_results() {
    print_at(shade(5), kRecoilRow, kResultCol, settings().screen);
    print_at(shade(5), kRotationRow, kResultCol, settings().screen);
  }

  // A zero entry is refused whatever key left it: edited again with its previous text, after a pass.
  std::optional<KeyResult> after_edit(KeyCode& key, const std::string& edited) override {
    if (check_energy_entry(current(), edited)) {
      go_to(current());
      return KeyResult::Handled;
    }
    return ProgressForm::after_edit(key, edited);
  }
};

}  // namespace

void energy_screen() {
  EnergyScreen screen;
  screen.run();
}

}  // namespace travo
