#include "forms/limit_message.h"

#include <string_view>

#include "toolkit/settings.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

struct LimitLine {
  std::string_view text;
  int col;
};

LimitLine limit_line(LimitCode code) {
  switch (code) {
    case LimitCode::Intervals: return {" The maximum Number of Intervals is 9 ", 21};
    case LimitCode::Range: return {" The maximum range is 1500 yds / 1350 mtr. ", 18};
    case LimitCode::Angle: return {" The maximum angle allowed is 89\xF8. ", 24};
    case LimitCode::MuzzleVelocity: return {" The minimum Muzzle Velocity is 400 f/s or 122 m/s. ", 14};
    case LimitCode::VelocityFloor:
      return {" A bullet velocity of less than 200 f/s or 61 m/s has been calculated ", 5};
    case LimitCode::None: break;
  }
  return {"", 0};
}

}  // namespace

void show_limit_message(LimitCode& code) {
  print_at(" The Program Limits have been exceeded. ", 22, 20, settings().message_box);
  if (const LimitLine line = limit_line(code); !line.text.empty())
    print_at(line.text, 23, line.col, settings().message_box);
  pause_ticks(60);
  code = LimitCode::None;
  fill_area(22, 5, 23, 75, settings().screen, 176);
}

}  // namespace travo
