#pragma once
// The keys of a result screen: F3 the calculator, F9 save the screen, F10 start the calculation
// again, Esc back to the menu; other keys do nothing unless the screen says otherwise.
#include <functional>

namespace travo {

enum class ResultEnd { Redo, Leave };

struct ResultKeys {
  int calculator_row = 2;
  int calculator_col = 3;
  std::function<void()> after_calculator;  // e.g. draw the results again
  std::function<void()> after_save;
  std::function<void()> on_other_key;
};

// Reads keys (type-ahead discarded) until F10 or Esc.
ResultEnd wait_on_result(const ResultKeys& keys);

}  // namespace travo
