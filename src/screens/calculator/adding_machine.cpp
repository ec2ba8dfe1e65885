#include "screens/calculator/adding_machine.h"

#include <algorithm>
#include <cmath>

#include "numbers/number_text.h"
#include "toolkit/keyboard.h"

namespace travo::calc {
namespace {

constexpr const char* kEntryPicture = "##########.##";
constexpr const char* kTotalPicture = "###########.##";
constexpr const char* kTapeTotalPicture = "###########.## *";
constexpr int kLastCell = kEntryWidth - 1;
constexpr unsigned char kInfinity = 236;  // code page 437
constexpr const char* kTapeInfinity = "\xE2\x88\x9E";  // the same sign for a printer of today

constexpr int kOperatorColumn = 9;
constexpr int kEntryColumn = 12;

std::string double_text(double value) { return number_to_text(value, Precision::Double); }

std::string division_by_zero_text(std::string_view sign) {
  return std::string(static_cast<std::size_t>(kTotalWidth - 1), ' ') + std::string(sign);
}

int last_non_blank(const std::string& cells) {
  const auto at = cells.find_last_not_of(' ');
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

void type_character(EntryCells& entry, char ch) {
  auto& cells = entry.cells;
  const auto at = static_cast<std::size_t>(entry.cursor);
  // In insert mode the cells from the cursor on move one place right; the last one is lost.
  if (entry.insert) cells.insert(at, 1, ch).pop_back();
  else cells[at] = ch;
  entry.cursor = std::min(entry.cursor + 1, kLastCell);
}

void backspace(EntryCells& entry) {
  if (entry.cursor == 0) return;
  auto& cells = entry.cells;
  if (entry.cursor == kLastCell) {
    // A full field keeps its cursor on the last digit typed: that digit goes first.
    if (cells[kLastCell] == ' ') --entry.cursor;
  } else {
    --entry.cursor;
  }
  cells[static_cast<std::size_t>(entry.cursor)] = ' ';
}

void delete_at_cursor(EntryCells& entry) {
  entry.cells.erase(static_cast<std::size_t>(entry.cursor), 1).push_back(' ');
}

int end_position(const std::string& cells) {
  const int last = last_non_blank(cells);
  if (last < 0) return 0;
  return std::min(last + 1, kLastCell);
}

}  // namespace

bool is_operator(int key) { return key == '+' || key == '-' || key == '*' || key == '/' || key == '='; }

Step apply_operator(char op, double total, double x) {
  switch (op) {
    case '+': return {total + x, false};
    case '-': return {total - x, false};
    case '*': return {total * x, false};
    case '/':
      if (x == 0) return {0.0, true};
      return {total / x, false};
    default: return {total, false};
  }
}

bool entry_refused(double x) { return x > kLargestEntry; }

bool total_overflows(double total) { return !(std::fabs(total) <= kLargestTotal); }

std::string entry_text(double x) { return picture_text(double_text(x), kEntryPicture); }

std::string total_text(double total, bool division_by_zero) {
  if (total_overflows(total)) return std::string(static_cast<std::size_t>(kTotalWidth), '%');
  if (division_by_zero) return division_by_zero_text(std::string(1, static_cast<char>(kInfinity)));
  return picture_text(double_text(total), kTotalPicture);
}

bool edit_entry(EntryCells& entry, int key) {
  if ((key >= '0' && key <= '9') || key == '.') {
    type_character(entry, static_cast<char>(key));
    return true;
  }
  switch (key) {
    case key::kBackspace: backspace(entry); return true;
    case key::kDel: delete_at_cursor(entry); return true;
    case key::kLeft: entry.cursor = std::max(entry.cursor - 1, 0); return true;
    case key::kRight: entry.cursor = std::min(entry.cursor + 1, kLastCell); return true;
    case key::kHome: entry.cursor = 0; return true;
    case key::kEnd: entry.cursor = end_position(entry.cells); return true;
    case key::kIns: entry.insert = !entry.insert; return true;
    default: return false;
  }
}

std::string TapeLayout::tab(int column) {
  std::string text;
  if (column_ > column) text = end_line();
  text.append(static_cast<std::size_t>(column - column_), ' ');
  column_ = column;
  return text;
}

std::string TapeLayout::put(std::string_view text, int width) {
  column_ += width;
  return std::string(text);
}

std::string TapeLayout::end_line() {
  column_ = 1;
  return "\n";
}

std::string TapeLayout::pending_operator(char op) {
  std::string text = tab(kOperatorColumn);
  return text + put(std::string(1, op), 1);
}

std::string TapeLayout::entry(double x) {
  const std::string number = entry_text(x);
  std::string text = tab(kEntryColumn);
  text += put(number, static_cast<int>(number.size()));
  text += end_line();
  return text;
}

std::string TapeLayout::total(double value, bool first_row, bool division_by_zero) {
  std::string text = tab(kOperatorColumn);
  text += put(first_row ? "  " : "= ", 2);
  if (division_by_zero) {
    text += put(division_by_zero_text(kTapeInfinity), kTotalWidth);
  } else if (!std::isfinite(value)) {
    // Only a total that grew past every number has no figure to print.
    text += put(std::string(static_cast<std::size_t>(kTotalWidth), '%') + " *", kTotalWidth + 2);
  } else {
    const std::string figure = picture_text(double_text(value), kTapeTotalPicture);
    text += put(figure, static_cast<int>(figure.size()));
  }
  text += end_line();
  return text;
}

std::string TapeLayout::finish() { return column_ > 1 ? end_line() : std::string(); }

}  // namespace travo::calc
