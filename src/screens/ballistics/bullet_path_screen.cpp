// "Bullet Path": nine entries, checked against the program limits, then the trajectory table.
#include <vector>
#include <cmath>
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
#include "toolkit/system.h"

namespace travo {
namespace {


constexpr int kFieldCount = 9;
constexpr int kFieldCol = 50;
constexpr int kMarkerCol = 44;
constexpr int kAngleField = 4;  // 0-based: the only field where 0 is allowed

enum FieldIndex { kFactor, kIntervals, kInterval, kSightHeight, kAngle, kWeight, kVelocity, kCoefficient, kCrosswind };

int field_row(int index) { return 4 + 2 * index; }

// The result table in the chosen units, then its own keys. Returns true for F10 (start again).
bool show_results(const ballistics::BulletPathInput& in, const ballistics::BulletPathTable& table,
                  const ballistics::PathUnits& u, bool metric) {
  const int screen = settings().screen;
  show_cursor(false);  // nothing is typed on the table
  clear_area(1, 1, 25, 80, screen);
  draw_box(1, 1, 24, 80, kSingleBox, screen);
  print_at("\xB6 <Esc = Main Menu> \xC7", 1, 30, kKeepAttr);
  print_at(shade(78), 2, 2, kKeepAttr);
  print_at(shade(78), 23, 2, kKeepAttr);
  show_number(settings().atmos_factor, " Atmospheric Correction = #.### ", 3, 2);
  show_number(in.sight_height * u.length, " Sight height = #.# ", 3, 35);
  print_at(metric ? "cm " : "in ", 3, 55, kKeepAttr);
  show_number(in.angle, "Angle of fire = ##\xF8", 3, 60);
  show_number(in.weight / u.weight, metric ? "Bullet weight = ##.#" : "Bullet weight = ###", 4, 2);
  print_at(u.weight_label, 4, metric ? 22 : 21, kKeepAttr);
  show_number(in.bc, "  Ballistic Coefficient = #.###", 4, 27);
  show_number(in.crosswind / u.crosswind, "  Crosswind = ## ", 4, 60);
  print_at(metric ? "kph" : "mph", 4, 77, kKeepAttr);
  const std::string rule = "\xC6" + repeat(205, 78) + "\xB5";
  print_at(rule, 5, 1, kKeepAttr);
  print_at(rule, 7, 1, kKeepAttr);

  print_at("RANGE    MUZZLE", 6, 2, kKeepAttr);
  print_at("VELOCITY ", 8, 2, kKeepAttr);
  print_at("ENERGY   ", 9, 2, kKeepAttr);
  print_at("TIME      0.000", 10, 2, kKeepAttr);
  print_at("MID-RANGE   0.0", 11, 2, kKeepAttr);
  print_at("DRIFT       0.0", 12, 2, kKeepAttr);
  print_at("PATH    0", 13, 2, kKeepAttr);
  const int n = table.intervals;
  for (int i = 0; i <= n; ++i) {
    const auto& p = table.points[static_cast<std::size_t>(i)];
    const int col = 7 * i + 11;
    // The 0.5 ft/s step is added back before converting, so the muzzle shows the entered velocity.
    show_number((p.velocity + 0.5) / u.velocity, "  ####", 8, col);
    show_number(p.energy / u.energy, "  ####", 9, col);
    show_number(p.bore_line * u.length, "####.#", 13, col);
    if (i == 0) continue;
    show_number(p.range / u.range, "  ####", 6, col);
    show_number(p.time, "##.###", 10, col);
    show_number(p.mid_range * u.length, " ###.#", 11, col);
    show_number(p.drift * u.length, "####.#", 12, col);
  }
  for (int j = 1; j <= n; ++j) {
    show_number(table.points[static_cast<std::size_t>(j)].range / u.range, "PATH ####", 13 + j, 2);
    for (int i = 0; i <= n; ++i)
      show_number(table.path[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] * u.length, "####.#", 13 + j,
                  7 * i + 11);
  }
  draw_key_line("          F3 = Calculator          F9 = Save Screen          F10 = Redo         ");

  for (;;) {
    switch (get_key()) {
      case key::kEsc: return false;
      case key::kF3:
        set_numlock(true);
        if (entry_hooks().calculator) entry_hooks().calculator(2, 3);
        set_numlock(false);
        break;
      case key::kF9:
        sound_tone(360, 3);
        if (entry_hooks().save_screen) entry_hooks().save_screen();
        break;
      case key::kF10: return true;
      default: break;
    }
  }
}

class BulletPathScreen final : public EntryScreen {
 public:
  BulletPathScreen() : EntryScreen(StandardKeys{HelpTopic::BulletPath, 3, 56, RedoQuestion{}}) {}

 private:
  void start() override {
    metric_ = settings().uses_metric();
    units_ = ballistics::path_units(metric_);
    fields_ = field_column(kFieldCount, field_row(0), kFieldCol);
    fields_[kFactor].text = factor_text();
    fields_[kIntervals].text = "9";
    fields_[kAngle].text = "0";
    fields_[kCrosswind].text = "10";
    furthest_ = 0;
    go_to(kFactor);
    draw();
  }

  void draw() {
    draw_standard_frame();
    const std::vector<std::string> labels = {
        " Atmospheric Correction ", " Number of Intervals    ", " Interval Distance      ",
        " Height of Sight        ", " Angle of Fire          ", " Bullet Weight          ",
        " Muzzle Velocity        ", " Ballistic Coefficient  ", " Cross Wind Velocity    "};
    const std::vector<std::string> unit_labels = {
        "", "", units_.range_label, units_.length_label, "  \xF8  ", units_.weight_label,
        units_.velocity_label, "", units_.crosswind_label};
    draw_labelled_fields(fields_, labels, 19, unit_labels, 57);
    draw_key_line(" F1 = Help    F3 = Calculator    F5 = Process    F9 = Save Screen    F10 = Redo ");
  }

  void show_marker() override {
    furthest_ = std::max(furthest_, current() + 1);
    print_at(field_marker(3), field().row, kMarkerCol, kKeepAttr);
  }

  void move_to(int index) { go_to((index + kFieldCount) % kFieldCount); }

  void move_up(const std::string& edited) {
    field().text = edited;
    print_at(shade(12), field().row, kMarkerCol, kKeepAttr);
    move_to(current() - 1);
  }

  KeyResult on_key(int code, const std::string& edited) override {
    if (edited.empty() && code != key::kF5) {
      // A blank field sends the cursor back up, and it no longer counts as reached.
      --furthest_;
      move_up(edited);
      return KeyResult::Handled;
    }
    switch (code) {
      case key::kEnter:
      case key::kDown:
        field().text = edited;
        if (text_to_number(edited) == 0 && current() != kAngleField) {
          show_boxed_notice(21, 20, 23, 60, " No Zeros please ", 22, 32);
          return KeyResult::Handled;
        }
        print_at(shade(5), field().row, kMarkerCol, kKeepAttr);
        move_to(current() + 1);
        return KeyResult::Handled;
      case key::kUp:
        move_up(edited);
        return KeyResult::Handled;
      case key::kF5:
        return process();
      default:
        return KeyResult::Beep;
    }
  }

  // A zero interval, coefficient or factor (stored with Up, which does not check for zero)
  // would divide by zero in the computation: it counts as an entry still to be completed.
  bool entries_complete() const {
    return furthest_ >= kFieldCount && value(kFactor) > 0 && round_to_integer(value(kIntervals)) >= 1 &&
           value(kInterval) > 0 && value(kCoefficient) > 0;
  }

  KeyResult refuse(LimitCode code, int field_index) {
    print_at(shade(5), field().row, kMarkerCol, kKeepAttr);
    show_limit_message(code);
    go_to(field_index);
    return KeyResult::Handled;
  }

  KeyResult process() {
    if (!entries_complete()) {
      show_boxed_notice(21, 14, 23, 65, " All entries must be completed before processing. ", 22, 15);
      return KeyResult::Handled;
    }
    settings().atmos_factor = value(kFactor);
    ballistics::BulletPathInput in;
    in.atmos_factor = settings().atmos_factor;
    const double intervals = round_to_integer(value(kIntervals));
    if (intervals > 9) return refuse(LimitCode::Intervals, kIntervals);
    in.intervals = static_cast<std::int16_t>(intervals);
    in.interval = static_cast<float>(double(value(kInterval)) * units_.range);
    if (in.intervals * in.interval > 4500.0f) return refuse(LimitCode::Range, kInterval);
    in.sight_height = static_cast<float>(double(value(kSightHeight)) / units_.length);
    const double angle = round_to_integer(value(kAngle));
    if (angle > 89) return refuse(LimitCode::Angle, kAngle);
    in.angle = static_cast<int>(angle);
    in.weight = static_cast<float>(double(value(kWeight)) * units_.weight);
    in.muzzle_velocity = static_cast<float>(double(value(kVelocity)) * units_.velocity);
    if (in.muzzle_velocity < 400.0f) return refuse(LimitCode::MuzzleVelocity, kVelocity);
    in.bc = value(kCoefficient);
    in.crosswind = static_cast<float>(double(value(kCrosswind)) * units_.crosswind);

    const auto table = ballistics::compute_bullet_path(in);
    if (!table) {
      LimitCode floor_code = LimitCode::VelocityFloor;
      show_limit_message(floor_code);
      return KeyResult::Leave;
    }
    return show_results(in, *table, units_, metric_) ? KeyResult::Restart : KeyResult::Leave;
  }

  bool metric_ = false;
  ballistics::PathUnits units_ = ballistics::path_units(false);
  int furthest_ = 0;  // the furthest field reached, counted from 1
};

}  // namespace

void bullet_path_screen() {
  BulletPathScreen screen;
  screen.run();
}

}  // namespace travo
