#pragma once
// The arithmetic, texts and entry editing of the pop-up calculator, free of the screen: an adding
// machine that works left to right with a pending operator, in double precision.
#include <string>
#include <string_view>

namespace travo::calc {

// The largest entry the machine takes.
inline constexpr double kLargestEntry = 10'000'000'000.0;
// The largest total it shows: 9.99E10 as held in single precision.
inline constexpr double kLargestTotal = 99'899'998'208.0;

inline constexpr int kEntryWidth = 13;  // cells of the entry field
inline constexpr int kTotalWidth = 14;  // cells of a total

// The operator keys; Enter stands for '='.
bool is_operator(int key);

struct Step {
  double total = 0;
  bool division_by_zero = false;
};

// The total after the pending operator meets the entry x. Dividing by zero gives 0 and says so;
// '=' does not use x.
Step apply_operator(char op, double total, double x);

bool entry_refused(double x);
// A total too large in size to show (either sign), or no number at all.
bool total_overflows(double total);

// The entry as its row shows it after the entry: "##########.##".
std::string entry_text(double x);

// The 14 cells of a total line: the total as "###########.##", fourteen "%" when it overflows,
// or the infinity sign after a division by zero. Texts are code page 437.
std::string total_text(double total, bool division_by_zero);

// The entry field being typed: its 13 cells, the cursor cell (0-12) and the typing mode.
struct EntryCells {
  std::string cells = std::string(kEntryWidth, ' ');
  int cursor = 0;
  bool insert = true;
};

// Applies an editing key (digits, ".", Backspace, Del, Left, Right, Home, End, Ins); false when
// the key is not one of them and nothing changed.
bool edit_entry(EntryCells& entry, int key);

// The printed tape. Lines are laid out by columns: a pending operator at column 9 without ending
// the line, each entry at column 12 ending it, each total at column 9. Each call gives the text to
// send; the layout follows the printer's column.
class TapeLayout {
 public:
  std::string pending_operator(char op);
  std::string entry(double x);
  // first_row: the first number of a calculation, whose total carries no "=".
  std::string total(double value, bool first_row, bool division_by_zero);
  // Ends a line left open (before the printer is let go).
  std::string finish();

 private:
  // Blanks up to the column, on a new line when the printer is already past it.
  std::string tab(int column);
  std::string put(std::string_view text, int width);
  std::string end_line();

  int column_ = 1;
};

}  // namespace travo::calc
