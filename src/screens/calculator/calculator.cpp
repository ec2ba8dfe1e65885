#include "screens/calculator/calculator.h"

#include <string>

#include "screens/calculator/adding_machine.h"
#include "screens/calculator/printer_output.h"
#include "codepage/cp437_literal.h"
#include "numbers/number_text.h"
#include "toolkit/keyboard.h"
#include "music/music.h"
#include "toolkit/context.h"
#include "toolkit/screen.h"
#include "toolkit/error_record.h"
#include "toolkit/printer.h"

namespace travo {
namespace {

using calc::EntryCells;
using platform::CursorShape;

constexpr int kWindowRows = 18;
constexpr int kWindowCols = 22;
constexpr int kEntryAttr = 0x70;
constexpr int kPrinter = 1;
// How long one look for a key may sleep while the calculator waits for the printer.
constexpr int kPrinterWaitMs = 100;

constexpr const char* kErrorPhrase = "L16N40N36";

// Code page 437: ╡ 181, ╞ 198, ═ 205.
const std::string kTitle = "╡ Calculator ╞"_cp;
const std::string kPrinterOff = "╡ F7 for Printer ╞"_cp;
const std::string kTurnPrinterOn = "╡ Turn printer on ╞"_cp;
const std::string kPrinting = "═════╡ Print ╞═════"_cp;
const std::string kAnotherOrQuit = "╡(A)nother / (Q)uit╞"_cp;

void play_error_phrase() { play_music(travo_music_state(), kErrorPhrase, MusicVariant::Travo); }

bool is_letter(int key, char upper) { return key == upper || key == upper + ('a' - 'A'); }

// Ends the entry: an operator, Enter, the printer switch or closing.
bool ends_entry(int key) { return calc::is_operator(key) || key == key::kEnter || key == key::kF7 || key == key::kEsc; }

class Calculator {
 public:
  Calculator(int row, int col, int colour) : top_(row), left_(col), colour_(colour) {}

  void run() {
    open();
    while (calculate() && another()) start_new_calculation();
    close();
  }

 private:
  struct Entry {
    int key = 0;
    double x = 0;
  };

  int first_row() const { return top_ + 2; }
  int last_entry_row() const { return top_ + 15; }
  int bottom() const { return top_ + kWindowRows - 1; }
  int right() const { return left_ + kWindowCols - 1; }
  int field_col() const { return left_ + 5; }

  void open() {
    saved_cursor_ = screen_buffer().cursor;
    saved_cells_ = save_area(top_, left_, bottom(), right());
    clear_area(top_, left_, bottom(), right(), colour_);
    draw_box(top_, left_, bottom(), right(), kDoubleBox, colour_);
    print_at(kTitle, top_, left_ + 4, colour_);
    show_printer_state();
    show_cursor(true);
  }

  void close() {
    if (printing_) stop_printing();
    restore_area(top_, left_, bottom(), right(), saved_cells_);
    screen_buffer().cursor = saved_cursor_;
  }

  // The bottom border's text; the border is drawn again under it so that nothing of a longer
  // text stays behind.
  void show_bottom_text(const std::string& text, int col) {
    print_at(repeat(205, kWindowCols - 2), bottom(), left_ + 1, colour_);
    print_at(text, bottom(), col, colour_);
  }
  void show_printer_state() { show_bottom_text(printing_ ? kPrinting : kPrinterOff, left_ + 2); }

  // One calculation, left to right with a pending operator; false when Esc closed the calculator.
  bool calculate() {
    for (;;) {
      const Entry entry = enter_number();
      if (entry.key == key::kEsc) return false;
      const char op = entry.key == key::kEnter ? '=' : static_cast<char>(entry.key);
      show_entry(entry.x);
      if (row_ == first_row()) {
        total_ = entry.x;
        show_total(row_, true);
      } else {
        if (pending_ == '=') {
          show_total(row_ + 1, false);
          return true;
        }
        const calc::Step step = calc::apply_operator(pending_, total_, entry.x);
        total_ = step.total;
        division_by_zero_ = step.division_by_zero;
        show_total(row_ + 1, false);
        if (entry.key == key::kEnter) return true;
      }
      pending_ = op;
      next_entry_row();
      print_at(std::string(1, op), row_, left_ + 3, colour_);
      print_tape(tape_.pending_operator(op));
    }
  }

  // The first number's total stands on its own row; then entries and totals alternate, and the
  // tape scrolls by two rows once the entries reach the last entry row.
  void next_entry_row() {
    row_ += row_ == first_row() ? 1 : 2;
    if (row_ > last_entry_row()) {
      scroll_area_up(first_row(), left_ + 1, top_ + 16, right() - 1, 2);
      row_ = last_entry_row();
    }
  }

  // Typing one number; the printer switch starts the entry again with a blank field.
  Entry enter_number() {
    division_by_zero_ = false;
    for (;;) {
      const Entry entry = edit_number();
      if (entry.key != key::kF7) return entry;
      switch_printer();
    }
  }

  Entry edit_number() {
    EntryCells entry;
    draw_field(entry);
    for (;;) {
      // What stands in the cells is the entry.
      read_screen_text(row_, field_col(), entry.cells);
      const int key = wait_key();
      if (calc::edit_entry(entry, key)) {
        draw_field(entry);
        continue;
      }
      if (!ends_entry(key)) continue;
      const double x = text_to_number(entry.cells);
      if (calc::entry_refused(x)) {
        play_error_phrase();
        continue;
      }
      return {key, x};
    }
  }

  // Insert mode shows a thin line, overwrite a block.
  void draw_field(const EntryCells& entry) {
    print_at(entry.cells, row_, field_col(), kEntryAttr);
    locate(row_, field_col() + entry.cursor);
    set_cursor_shape(entry.insert ? CursorShape::Underline : CursorShape::HalfBlock);
  }

  void show_entry(double x) {
    const std::string text = calc::entry_text(x);
    print_right_aligned(text, row_, field_col() + calc::kEntryWidth);
    paint_area(row_, left_ + 3, row_, right() - 2, colour_);
    print_tape(tape_.entry(x));
  }

  void show_total(int row, bool first) {
    print_at(first ? " " : "=", row, left_ + 3, colour_);
    const std::string text = calc::total_text(total_, division_by_zero_);
    print_right_aligned(text, row, left_ + 4 + calc::kTotalWidth);
    paint_area(row, left_ + 2, row, right() - 2, colour_);
    print_tape(tape_.total(total_, first, division_by_zero_));
    if (calc::total_overflows(total_)) play_error_phrase();
  }

  // A text that ends just before end_col; a wider one runs on to the left.
  void print_right_aligned(const std::string& text, int row, int end_col) {
    print_at(text, row, end_col - static_cast<int>(text.size()), colour_);
  }

  // The end of a calculation: true for another one, false to close.
  bool another() {
    show_bottom_text(kAnotherOrQuit, left_ + 1);
    for (;;) {
      const int key = wait_key();
      if (is_letter(key, 'A')) return true;
      if (is_letter(key, 'Q') || key == key::kEsc) return false;
    }
  }

  void start_new_calculation() {
    clear_area(top_ + 1, left_ + 1, top_ + 16, right() - 1, colour_);
    show_printer_state();
    total_ = 0;
    row_ = first_row();
  }

  void switch_printer() {
    if (printing_) {
      stop_printing();
      show_printer_state();
      return;
    }
    show_bottom_text(kTurnPrinterOn, left_ + 2);
    for (;;) {
      if (printer_ready(kPrinter) && printer_.open()) {
        printing_ = true;
        break;
      }
      if (poll_key_idle(kPrinterWaitMs) != platform::kNoKey) break;  // the key only ends the wait
    }
    show_printer_state();
  }

  void stop_printing() {
    printer_.write(tape_.finish());
    printer_.close();
    printing_ = false;
  }

  // A printer that stops taking the tape is switched off, and the border says so.
  void print_tape(const std::string& text) {
    if (!printing_ || printer_.write(text)) return;
    tape_.finish();  // the next printer starts on a fresh line
    printer_.close();
    printing_ = false;
    show_printer_state();
  }

  const int top_;
  const int left_;
  const int colour_;

  double total_ = 0;
  char pending_ = '=';
  int row_ = top_ + 2;
  bool division_by_zero_ = false;

  bool printing_ = false;
  calc::PrinterOutput printer_;
  calc::TapeLayout tape_;

  platform::Cursor saved_cursor_{};
  SavedArea saved_cells_;
};

}  // namespace

void calculator(int row, int col, int colour) { Calculator(row, col, colour).run(); }

}  // namespace travo
