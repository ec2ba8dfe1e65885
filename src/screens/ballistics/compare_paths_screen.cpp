// "Compare Paths": a worksheet of single-range results, one line per bullet weight, muzzle
// velocity, range and coefficient, so that the effect of changing one of them reads off directly.
#include <string>

#include "forms/limit_message.h"
#include "forms/path_units.h"
#include "forms/screen_parts.h"
#include "engines/ballistics/trajectory.h"
#include "forms/entry.h"
#include "toolkit/numbers.h"
#include "screens/ballistics/ballistics_screens.h"
#include "toolkit/settings.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"

namespace travo {
namespace {


constexpr int kFieldCount = 4;
constexpr int kFieldWidth = 5;
constexpr int kFirstCol = 3;
constexpr int kColStep = 7;
constexpr int kFirstRow = 5;
constexpr int kLastRow = 21;
constexpr int kBannerRow = 24;
constexpr int kBannerCol = 29;
constexpr float kCrosswindSpeed = 10.0f;  // in the screen's own crosswind unit

enum FieldIndex { kWeight, kVelocity, kRange, kCoefficient };

std::string units_banner(bool metric) {
  return metric ? "\xC4\xC4\xC4\xB6*Metric Units*\xC7\xC4\xC4\xC4" : "\xC4\xC4\xC4\xB6* U.S. Units *\xC7\xC4\xC4\xC4";
}

class ComparePathsScreen final : public EntryScreen {
 public:
  ComparePathsScreen()
      : EntryScreen(StandardKeys{HelpTopic::ComparePaths, 5, 56, RedoQuestion{"Redo all entries? ", 31, 29, 23}}) {}

 private:
  void start() override {
    metric_ = settings().uses_metric();
    units_ = ballistics::path_units(metric_);
    velocity_ = 0.0f;
    range_ = 0.0f;
    fields_.assign(kFieldCount, EntryField{});
    for (int i = 0; i < kFieldCount; ++i) {
      fields_[static_cast<std::size_t>(i)].col = kFirstCol + kColStep * i;
      fields_[static_cast<std::size_t>(i)].width = kFieldWidth;
    }
    start_line(kFirstRow);
    draw();
  }

  void draw() {
    draw_standard_frame();
    print_at("\xB6 <Esc = Main Menu> \xC7", 1, 30, kKeepAttr);
    print_at("B Wt." + shade(2) + " M.V." + shade(2) + "Range" + shade(2) + "BalCo" + shade(6) + "M.E.", 3, 3,
             kKeepAttr);
    print_at(" Time" + shade(2) + "Vel." + shade(2) + "Ener" + shade(2) + "MdRng" + shade(2) + " Drop" + shade(2) +
                 "Drift",
             3, 41, kKeepAttr);
    print_at("\xC6" + repeat(205, 78) + "\xB5", 4, 1, kKeepAttr);
    print_at(units_banner(metric_), kBannerRow, kBannerCol, kKeepAttr);
    draw_key_line(" F1 = Help      F3 = Calculator         "
                  "       F9 = Save Screen      F10 = Redo ");
  }

  // An empty line on the given row, its first field current.
  void start_line(int row) {
    for (EntryField& f : fields_) {
      f.row = row;
      f.text.clear();
    }
    go_to(kWeight);
  }

  void show_marker() override { print_at("\x10", field().row, field().col - 1, settings().message_box); }

  KeyResult on_key(int code, const std::string& edited) override {
    if (edited.empty()) return move_left(edited);
    switch (code) {
      case key::kEnter:
      case key::kCtrlRight: return move_right(edited);
      case key::kCtrlLeft: return move_left(edited);
      default: return KeyResult::Beep;
    }
  }

  // Leaving a field backwards keeps its text but not its value: the remembered velocity and
  // range change only when their fields are left forwards.
  KeyResult move_left(const std::string& edited) {
    field().text = edited;
    print_at(shade(kFieldWidth + 1), field().row, field().col - 1, settings().screen);
    go_to(current() > kWeight ? current() - 1 : kWeight);
    return KeyResult::Handled;
  }

  KeyResult move_right(const std::string& edited) {
    const float value = static_cast<float>(text_to_number(edited));
    if (current() == kVelocity) {
      const auto velocity = static_cast<float>(double(value) * units_.velocity);
      if (velocity < 400.0f) return refuse(LimitCode::MuzzleVelocity);
      velocity_ = velocity;
    } else if (current() == kRange) {
      const auto range = static_cast<float>(double(value) * units_.range);
      if (range > 4500.0f) return refuse(LimitCode::Range);
      range_ = range;
    }
    field().text = edited;
    if (value == 0) {
      show_zero_notice();
      return KeyResult::Handled;
    }
    print_at(shade(1), field().row, field().col - 1, settings().screen);
    if (current() < kCoefficient) {
      go_to(current() + 1);
      return KeyResult::Handled;
    }
    process_line();
    return KeyResult::Handled;
  }

  static KeyResult refuse(LimitCode code) {
    show_limit_message(code);
    return KeyResult::Handled;
  }

  void show_zero_notice() const {
    print_at("\xC4\xB6 No Zeros please! \xC7\xC4", kBannerRow, kBannerCol, settings().message_box);
    pause_ticks(45);
    print_at(units_banner(metric_), kBannerRow, kBannerCol, settings().screen);
  }


  void process_line() {
    sound_tone(990, 3);
    const int row = field().row;
    const auto weight = static_cast<float>(double(value(kWeight)) * units_.weight);
    const auto crosswind = static_cast<float>(double(kCrosswindSpeed) * units_.crosswind);
    const auto result = ballistics::compute_single_range(weight, velocity_, range_, value(kCoefficient), crosswind);
    if (!result) {
      LimitCode floor_code = LimitCode::VelocityFloor;
      show_limit_message(floor_code);
      start_line(row);  // the next line is typed over this one
      return;
    }
    show_results(*result, row);
    start_line(row < kLastRow ? row + 1 : kFirstRow);
  }

  void show_results(const ballistics::SingleRangeResult& r, int row) const {
    show_number(r.muzzle_energy / units_.energy, "####", row, 35);
    show_number(r.time, "#.###", row, 41);
    show_number(r.velocity / units_.velocity, "####", row, 48);
    show_number(r.energy / units_.energy, "####", row, 54);
    show_number(r.mid_range * units_.length, "###.#", row, 60);
    show_number(r.drop * units_.length, "###.#", row, 67);
    show_number(r.drift * units_.length, "###.#", row, 74);
  }

  bool metric_ = false;
  ballistics::PathUnits units_ = ballistics::path_units(false);
  float velocity_ = 0.0f;  // ft/s, as the velocity field was last left forwards
  float range_ = 0.0f;     // feet, as the range field was last left forwards
};

}  // namespace

void compare_paths_screen() {
  ComparePathsScreen screen;
  screen.run();
}

}  // namespace travo
