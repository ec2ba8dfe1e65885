#include "screens/ballistics/limit_message.h"

#include "toolkit/keyboard.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {

void show_limit_message(const calculations::LimitRefusal& refusal) {
  const calculations::LimitLine& line = refusal.line;
  print_at(calculations::kLimitsExceeded, 22, 20, settings().message_box);
  if (!line.text.empty()) print_at(line.text, 23, line.col, settings().message_box);
  pause_ticks(60);
  fill_area(22, 5, 23, 75, settings().screen, 176);
}

}  // namespace travo
