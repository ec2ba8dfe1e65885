#include "forms/result_screen.h"

#include "forms/standard_keys.h"
#include "toolkit/keyboard.h"

namespace travo {

ResultEnd wait_on_result(const ResultKeys& keys) {
  for (;;) {
    switch (get_key()) {
      case key::kEsc: return ResultEnd::Leave;
      case key::kF10: return ResultEnd::Redo;
      case key::kF3:
        open_calculator(keys.calculator_row, keys.calculator_col);
        if (keys.after_calculator) keys.after_calculator();
        break;
      case key::kF9:
        save_screen_now();
        if (keys.after_save) keys.after_save();
        break;
      default:
        if (keys.on_other_key) keys.on_other_key();
        break;
    }
  }
}

}  // namespace travo
