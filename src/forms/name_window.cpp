#include "forms/name_window.h"

#include <algorithm>
#include <climits>

#include "codepage/cp437.h"
#include "forms/field_editor.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

using platform::CursorShape;

constexpr char kMoreLeft = '\x11';   // ◄
constexpr char kMoreRight = '\x10';  // ►

std::string trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// The box in the Message Box colour, its prompt, and the window in the Screen colour.
void draw_name_window(const NameWindow& w, int window_col, int width) {
  const int box = settings().message_box;
  draw_box(w.row, w.left, w.row + 2, w.right, kDoubleBox, box);
  clear_area(w.row + 1, w.left + 1, w.row + 1, w.right - 1, box);
  print_at(w.prompt, w.row + 1, w.left + 1, box);
  print_at(std::string(static_cast<std::size_t>(width), ' '), w.row + 1, window_col, settings().screen);
}

// The name as many characters as the window shows, edited by the entry windows' editor.
std::pair<std::string, KeyCode> edit_in_window(const NameWindow& w, int window_col, int width) {
  std::string text = padded(w.text.substr(0, static_cast<std::size_t>(width)), width);
  int key = 0;
  for (;;) {
    int length = 0;
    key = kEditFresh;
    const int colour = settings().screen;
    edit_field(text, length, key, false, false, colour, colour, w.row + 1, window_col);
    if (key == key::kEnter || key == key::kEsc) break;
  }
  return {text, key};
}

// A name longer than its window: the window shows the part around the cursor, which may stand
// one place past the last character to add more. Typing overwrites, or inserts after Ins. The
// name offered stands highlighted, the cursor after it: the first character typed replaces it
// whole, an editing key keeps it to be edited.
class PathField {
 public:
  PathField(std::string text, int row, int col, int width)
      : text_(std::move(text)), original_(text_), row_(row), col_(col), width_(width),
        cursor_(text_.size()), offered_(!text_.empty()) {}

  // Edits until Enter or Esc, which it returns.
  KeyCode edit() {
    const CursorShape shape_before = cursor_shape();
    set_cursor_shape(CursorShape::Underline);
    show_cursor(true);
    KeyCode key = 0;
    for (;;) {
      draw();
      key = wait_key();
      if (key == key::kEnter || key == key::kEsc) break;
      if (!take(key)) sound_tone(440, 4);
    }
    set_cursor_shape(shape_before);
    return key;
  }

  const std::string& text() const { return text_; }

 private:
  // One key; false for a key refused or without meaning here.
  bool take(KeyCode key) {
    if (key >= 32 && key <= 255) {
      if (offered_) replace_offer();
      return type(static_cast<char>(key));
    }
    // An editing key keeps the name offered, to be edited.
    if (!edit_key(key)) return false;
    offered_ = false;
    return true;
  }

  // An editing key; false for one without meaning here.
  bool edit_key(KeyCode key) {
    switch (key) {
      case key::kBackspace:
        if (cursor_ > 0) text_.erase(--cursor_, 1);
        return true;
      case key::kDel:
        if (cursor_ < text_.size()) text_.erase(cursor_, 1);
        return true;
      case key::kLeft:
        if (cursor_ > 0) --cursor_;
        return true;
      case key::kRight:
        if (cursor_ < text_.size()) ++cursor_;
        return true;
      case key::kHome: cursor_ = 0; return true;
      case key::kEnd: cursor_ = text_.size(); return true;
      case key::kIns:
        insert_ = !insert_;
        set_cursor_shape(insert_ ? CursorShape::HalfBlock : CursorShape::Underline);
        return true;
      case key::kAltC:
        text_.clear();
        cursor_ = 0;
        return true;
      case key::kAltR:
        text_ = original_;
        cursor_ = std::min(cursor_, text_.size());
        return true;
      default: return false;
    }
  }

  void replace_offer() {
    text_.clear();
    cursor_ = 0;
    first_ = 0;
    offered_ = false;
  }

  // The character at the cursor; refused when the name would grow past what the system takes.
  bool type(char ch) {
    std::string typed = text_;
    if (insert_ || cursor_ == typed.size()) {
      typed.insert(cursor_, 1, ch);
    } else {
      typed[cursor_] = ch;
    }
    if (codepage::cp437_to_utf8(typed).size() > longest_path_name()) return false;
    text_ = std::move(typed);
    ++cursor_;
    return true;
  }

  // The window scrolled so that the cursor stays inside it, ◄ and ► where the name runs on.
  void draw() {
    const auto width = static_cast<std::size_t>(width_);
    first_ = std::clamp(first_, cursor_ >= width ? cursor_ - width + 1 : 0, cursor_);
    print_at(padded(std::string_view(text_).substr(std::min(first_, text_.size())), width_), row_, col_,
             settings().screen);
    if (offered_) {
      const int shown = static_cast<int>(std::min(text_.size() - first_, width));
      paint_area(row_, col_, row_, col_ + shown - 1, settings().menu_highlight);
    }
    const int box = settings().message_box;
    print_at(std::string(1, first_ > 0 ? kMoreLeft : ' '), row_, col_ - 1, box);
    print_at(std::string(1, first_ + width < text_.size() ? kMoreRight : ' '), row_, col_ + width_, box);
    locate(row_, col_ + static_cast<int>(cursor_ - first_));
  }

  std::string text_;
  const std::string original_;
  int row_;
  int col_;
  int width_;
  std::size_t cursor_;
  std::size_t first_ = 0;  // the first character the window shows
  bool offered_;           // the name offered stands, not yet typed over or kept
  bool insert_ = false;
};

}  // namespace

std::size_t longest_path_name() { return PATH_MAX - 1; }

std::optional<std::string> ask_name(const NameWindow& w) {
  const int window_col = w.left + 1 + static_cast<int>(w.prompt.size());
  const int width = w.right - 1 - window_col;  // one blank before the right edge
  const SavedArea under = save_area(w.row, w.left, w.row + 2, w.right);
  const platform::Cursor cursor = screen_buffer().cursor;
  draw_name_window(w, window_col, width);
  std::string text;
  KeyCode key = 0;
  if (w.field == NameField::Path) {
    PathField field(w.text, w.row + 1, window_col, width);
    key = field.edit();
    text = field.text();
  } else {
    std::tie(text, key) = edit_in_window(w, window_col, width);
  }
  restore_area(w.row, w.left, w.row + 2, w.right, under);
  screen_buffer().cursor = cursor;
  const std::string name = trimmed(text);
  if (key == key::kEsc || name.empty()) return std::nullopt;
  return name;
}

}  // namespace travo
