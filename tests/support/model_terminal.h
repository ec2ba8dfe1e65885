#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/cell_style.h"

namespace travo::test {

// A terminal of the xterm kind reduced to what the console's output and tmux's captures use:
// cursor addressing and steps, backspace, carriage return and new line (to the start of the next
// row, as a capture separates its rows), SGR colours and marks, UTF-8 characters, the wait to
// wrap. What it does not know fails the test.
class ModelTerminal {
 public:
  struct Cell {
    std::string text = " ";
    platform::CellStyle style{-1, -1};
    bool written = false;
  };
  ModelTerminal(int rows, int cols) : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}

  void feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      const unsigned char byte = static_cast<unsigned char>(bytes[i]);
      if (byte == 0x1b) {
        i = escape(bytes, i);
      } else if (byte == '\b') {
        col_ = std::max(0, col_ - 1), wrap_ = false, ++i;
      } else if (byte == '\r') {
        col_ = 0, wrap_ = false, ++i;
      } else if (byte == '\n') {
        col_ = 0, wrap_ = false, ++i;
        row_ = std::min(row_ + 1, rows_ - 1);
      } else {
        std::size_t length = byte < 0x80 ? 1 : byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : 2;
        print(bytes.substr(i, length));
        i += length;
      }
    }
  }
  const Cell& at(int row, int col) const { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
  int row() const { return row_; }
  int col() const { return col_; }
  bool cursor_visible() const { return cursor_visible_; }

 private:
  void print(const std::string& text) {
    if (wrap_) {
      col_ = 0, wrap_ = false;
      wrap_to_next_row();
    }
    cells_[static_cast<std::size_t>(row_ * cols_ + col_)] = {text, pen_, true};
    if (col_ + 1 < cols_) ++col_; else wrap_ = true;
  }
  void wrap_to_next_row() {
    if (row_ + 1 >= rows_) ADD_FAILURE() << "the terminal would scroll";
    row_ = std::min(row_ + 1, rows_ - 1);
  }
  std::size_t escape(const std::string& bytes, std::size_t i) {
    if (bytes.compare(i, 3, "\x1b(B") == 0) return i + 3;
    if (i + 1 >= bytes.size() || bytes[i + 1] != '[') {
      ADD_FAILURE() << "an escape the model does not know at " << i;
      return bytes.size();
    }
    std::size_t end = i + 2;
    while (end < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[end])) || bytes[end] == ';' || bytes[end] == '?')) ++end;
    const std::string text = bytes.substr(i + 2, end - i - 2);
    std::vector<int> numbers;
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t next = std::min(text.find(';', at), text.size());
      const std::string part = text.substr(at, next - at);
      numbers.push_back(part.empty() || part[0] == '?' ? (part.size() > 1 ? std::stoi(part.substr(1)) : 0) : std::stoi(part));
      at = next + 1;
    }
    control(bytes[end], text.rfind('?', 0) == 0, numbers);
    return end + 1;
  }
  void control(char final, bool private_mode, const std::vector<int>& n) {
    const int first = n.empty() ? 0 : n[0];
    const int count = std::max(1, first);
    wrap_ = false;
    switch (final) {
      case 'H': row_ = std::max(1, first) - 1, col_ = n.size() > 1 ? std::max(1, n[1]) - 1 : 0; break;
      case 'G': col_ = count - 1; break;
      case 'd': row_ = count - 1; break;
      case 'C': col_ = std::min(cols_ - 1, col_ + count); break;
      case 'D': col_ = std::max(0, col_ - count); break;
      case 'A': row_ = std::max(0, row_ - count); break;
      case 'B': row_ = std::min(rows_ - 1, row_ + count); break;
      case 'm': sgr(n); break;
      case 'h': if (private_mode && first == 25) cursor_visible_ = true; break;
      case 'l': if (private_mode && first == 25) cursor_visible_ = false; break;
      default: ADD_FAILURE() << "a control the model does not know: " << final;
    }
  }
  void sgr(const std::vector<int>& n) {
    for (std::size_t k = 0; k < n.size(); ++k) {
      const int p = n[k];
      if (p == 0) pen_ = platform::CellStyle{-1, -1};
      else if (p == 1) pen_.bold = true;
      else if (p == 5) pen_.blink = true;
      else if (p == 7) pen_.reverse = true;
      else if (p == 22) pen_.bold = false;
      else if (p == 25) pen_.blink = false;
      else if (p == 27) pen_.reverse = false;
      else if (p == 39) pen_.foreground = -1;
      else if (p == 49) pen_.background = -1;
      else if (p >= 30 && p <= 37) pen_.foreground = p - 30;
      else if (p >= 90 && p <= 97) pen_.foreground = p - 90 + 8;
      else if (p >= 40 && p <= 47) pen_.background = p - 40;
      else if (p >= 100 && p <= 107) pen_.background = p - 100 + 8;
      else if ((p == 38 || p == 48) && k + 2 < n.size() && n[k + 1] == 5) {
        (p == 38 ? pen_.foreground : pen_.background) = n[k + 2];
        k += 2;
      } else {
        ADD_FAILURE() << "an SGR parameter the model does not know: " << p;
      }
    }
  }

  int rows_, cols_;
  std::vector<Cell> cells_;
  int row_ = 0, col_ = 0;
  bool wrap_ = false;
  bool cursor_visible_ = true;
  platform::CellStyle pen_{-1, -1};
};

// Whether the model's cell shows the text as `want` has it (a blank shows only its background,
// or its foreground in reverse).
inline bool shows(const ModelTerminal::Cell& shown, const std::string& text, const platform::CellStyle& want) {
  const platform::CellStyle& have = shown.style;
  if (shown.text != text || have.reverse != want.reverse) return false;
  if (text == " ") return want.reverse ? have.foreground == want.foreground : have.background == want.background;
  return have.foreground == want.foreground && have.background == want.background && have.bold == want.bold &&
         have.blink == want.blink;
}

}  // namespace travo::test
