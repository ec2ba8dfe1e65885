// "Atmos. Corr.": the air-density correction factor from altitude, air temperature and air
// pressure (or QNH), stored in the settings for the trajectory screens.
#include <string>

#include "calculations/misc/atmospheric_correction.h"
#include "codepage/cp437_literal.h"
#include "forms/frame.h"
#include "forms/notices.h"
#include "forms/progress_form.h"
#include "screens/misc/misc_screens.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

using calculations::kAtmosAltitude;
using calculations::kAtmosPressure;
using calculations::kAtmosTemperature;

constexpr int kFactorRow = 15;

constexpr FieldPlace kPlaces[] = {
    {8, 47, " Altitude        "}, {10, 47, " Temperature     "}, {12, 47, " Pressure or QNH "}};

EntryScreen atmospheric_correction_form() {
  EntryScreen form;
  form.fields = fields_of(calculations::atmos_entries(), kPlaces);
  form.label_col = 22;
  form.unit_col = 54;
  form.marker = {.text = std::string("<■■■■>"_cp), .col = 40, .erase_forward = 6, .erase_back = 6};
  form.keys = {.calculator_row = 3, .calculator_col = 57, .redo = redo_this_procedure()};
  form.key_line = common_key_line();
  return form;
}

// The factor is due once the pressure field has been reached; a blank temperature window moves
// back up; Up from the altitude only stores it.
ProgressRules atmospheric_correction_progress() {
  return {.up_on_first_erases_marker = false, .blank_moves_back = {kAtmosTemperature}};
}

void draw_factor_line(const calculations::ShownFigure& line) {
  print_at(line.text.text, kFactorRow, line.text.col, settings().message_box);
  sound_result_tones();
}

class AtmosphericCorrectionScreen final : public ProgressForm {
 public:
  AtmosphericCorrectionScreen() : ProgressForm(atmospheric_correction_form(), atmospheric_correction_progress()) {}

 private:
  void layout() override {
    draw_box(6, 20, 16, 60, kDoubleBox, settings().screen);
    print_at(divider("╠"_cp, 39, "╣"_cp), 14, 20, kKeepAttr);
    draw_box(18, 13, 20, 67, kSingleBox, settings().screen);
    print_at(" Press F2 to set atmospheric correction factor to 1. ", 19, 14, kKeepAttr);
    draw_factor_line(calculations::atmos_factor_line(settings().atmos_factor));
  }

  // The pass before every edit: what the entries' rules make of the windows, and the factor once
  // the pressure field has been reached.
  void pass() override {
    const calculations::AtmosPass made = calculations::atmos_pass(
        settings().unit_system(), {text(kAtmosAltitude), text(kAtmosTemperature), text(kAtmosPressure)}, current());
    for (int i = 0; i < field_count(); ++i) replace_text(i, made.texts[static_cast<std::size_t>(i)]);
    if (made.back_to_altitude) enter_field(kAtmosAltitude);
    if (!progress_complete()) return;
    const auto outcome = calculations::atmospheric_correction(made.entries);
    if (!outcome.refused()) {
      settings().atmos_factor = outcome->factor;
      draw_factor_line(outcome->line);
    } else if (outcome.refusal().why == calculations::NoFactor::ZeroPressure) {
      sound_bell();
      print_at(shade(7), kFactorRow, 52, kKeepAttr);
    }
  }

  // A text the screen puts in a field, shown in its window (and, on the current field, edited).
  void replace_text(int index, const std::string& new_text) {
    if (text(index) == new_text) return;
    text(index) = new_text;
    show_window(index, calculations::atmos_window_text(new_text));
    if (index == current()) window() = calculations::atmos_window_text(new_text);
  }

  void show_window(int index, const std::string& shown) {
    print_at(padded(shown, field(index).width), field(index).row, field(index).col, settings().screen);
  }

  // The windows show their texts trimmed.
  void enter_field(int index) override {
    go_to(index);
    window() = calculations::atmos_window_text(text(index));
  }

  // Altitude and pressure keep their entries; the temperature is offered afresh for the altitude
  // when the cursor comes back to it, and counts as the 0 its window shows until then.
  void before_moving_up() override {
    text(kAtmosTemperature).clear();
    show_window(kAtmosTemperature, "0");
  }

  KeyResult on_other_key(KeyCode key, const std::string& /*edited*/) override {
    if (key != key::kF2) return KeyResult::Beep;
    settings().atmos_factor = 1.0f;
    draw_factor_line(calculations::atmos_factor_line(settings().atmos_factor));
    return KeyResult::Restart;
  }
};

}  // namespace

void atmospheric_correction_screen() {
  AtmosphericCorrectionScreen screen;
  screen.run();
}

}  // namespace travo
