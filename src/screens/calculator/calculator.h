#pragma once
// The pop-up adding machine every entry screen opens with F3: a window of 18 rows by 22 columns
// with a tape of the entries and running totals, which it can also print.

namespace travo {

// Opens the calculator with its top-left corner at (row, col) in the colour given, runs it until
// Esc or Q closes it, and puts back the cells it covered and the cursor as they were. The caller
// switches Num Lock on around it so that the keypad types digits and operators.
void calculator(int row, int col, int colour);

}  // namespace travo
