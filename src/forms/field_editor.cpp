#include "forms/field_editor.h"

#include <algorithm>
#include <cctype>

#include "forms/forms_state.h"
#include "numbers/number_text.h"
#include "toolkit/settings.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

using platform::CursorShape;

int& last_edit_col() { return forms_state().last_edit_col; }

bool is_blank(char c) { return c == ' ' || c == '\0'; }

int length_to_last_non_blank(const std::string& text) {
  int length = static_cast<int>(text.size());
  while (length > 0 && is_blank(text[static_cast<std::size_t>(length - 1)])) --length;
  return length;
}

class FieldEditor {
 public:
  FieldEditor(std::string& text, FieldChars chars, bool upper, int row, int col)
      : text_(text), original_(text), chars_(chars), upper_(upper), row_(row), col_(col),
        width_(static_cast<int>(text.size())) {}

  void draw(int attr) { print_at(text_, row_, col_, attr); }
  void set_cursor(int index) { cursor_ = std::clamp(index, 0, std::max(width_ - 1, 0)); }
  int cursor() const { return cursor_; }

  // One key; returns the exit key when the edit ends, 0 when it goes on.
  int take(int code) {
    if (code >= 32 && code <= 255) return type(static_cast<char>(code));
    switch (code) {
      case key::kBackspace:
        if (cursor_ == 0) return code;
        --cursor_;
        delete_at_cursor();
        return 0;
      case key::kDel: delete_at_cursor(); return 0;
      case key::kLeft:
        if (cursor_ == 0) return code;
        --cursor_;
        return 0;
      case key::kRight:
        if (cursor_ >= width_ - 1) return code;
        ++cursor_;
        return 0;
      case key::kHome: cursor_ = 0; return 0;
      case key::kEnd: cursor_ = end_position(); return 0;
      case key::kIns:
        insert_ = !insert_;
        set_cursor_shape(insert_ ? CursorShape::HalfBlock : CursorShape::Underline);
        return 0;
      case key::kAltC:
        text_.assign(static_cast<std::size_t>(width_), ' ');
        cursor_ = 0;
        redraw();
        return 0;
      case key::kAltR:
        text_ = original_;
        redraw();
        return 0;
      default:
        return code;  // control characters and other extended keys end the edit
    }
  }

 private:
  int type(char ch) {
    if (!accepts(ch)) return 0;
    if (upper_) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const auto at = static_cast<std::size_t>(cursor_);
    if (insert_) {
      text_.insert(at, 1, ch);
      text_.resize(static_cast<std::size_t>(width_));
    } else {
      text_[at] = ch;
    }
    redraw();
    if (cursor_ >= width_ - 1) return static_cast<unsigned char>(ch);
    ++cursor_;
    return 0;
  }

  void delete_at_cursor() {
    text_.erase(static_cast<std::size_t>(cursor_), 1);
    text_.push_back(' ');
    redraw();
  }

  int end_position() const {
    const int length = length_to_last_non_blank(text_);
    return std::min(length, width_ - 1);
  }

  void redraw() { print_at(text_, row_, col_, kKeepAttr); }

  std::string& text_;
  const std::string original_;
  bool accepts(char ch) const { return window_takes(chars_, ch); }

  FieldChars chars_;
  bool upper_;
  int row_;
  int col_;
  int width_;
  int cursor_ = 0;
  bool insert_ = false;
};

void upper_case(std::string& text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

}  // namespace

void edit_field(std::string& text, int& length, int& exit_key, bool numeric, bool upper, int done_attr,
                int edit_attr, int row, int col, int resume_col) {
  edit_field(text, length, exit_key, numeric ? FieldChars::Digits : FieldChars::Any, upper, done_attr, edit_attr, row,
             col, resume_col);
}

void edit_field(std::string& text, int& length, int& exit_key, FieldChars chars, bool upper, int done_attr,
                int edit_attr, int row, int col, int resume_col) {
  const int width = static_cast<int>(text.size());
  const CursorShape shape_before = cursor_shape();
  const int mode = exit_key;
  if (mode == kEditResume || mode == kEditResumeAtColumn) {
    read_screen_text(row, col, text);
  } else if (upper) {
    upper_case(text);
  }
  FieldEditor editor(text, chars, upper, row, col);
  if (mode == kEditResume || mode == kEditResumeAtColumn) {
    paint_area(row, col, row, col + width - 1, edit_attr);
    editor.set_cursor((mode == kEditResume ? last_edit_col() : resume_col) - col);
  } else {
    editor.draw(edit_attr);
  }
  set_cursor_shape(CursorShape::Underline);
  show_cursor(true);
  int ended = 0;
  while (ended == 0) {
    locate(row, col + editor.cursor());
    ended = editor.take(wait_key());
  }
  last_edit_col() = col + editor.cursor();
  exit_key = ended;
  length = length_to_last_non_blank(text);
  paint_area(row, col, row, col + width - 1, done_attr);
  set_cursor_shape(shape_before);
}

int yes_no_prompt(std::string& answer, std::string_view prompt, int prompt_attr, int answer_attr, int row, int col) {
  const CursorShape shape_before = cursor_shape();
  print_at(prompt, row, col, prompt_attr);
  const int answer_col = col + static_cast<int>(prompt.size());
  print_at(answer, row, answer_col, answer_attr);
  locate(row, answer_col);
  set_cursor_shape(CursorShape::Underline);
  show_cursor(true);
  int code = wait_key();
  // The Y key answers yes by its scan code as well (Alt+Y), not only by its letter.
  if (code == platform::extended_key(platform::alt_scan_code('Y'))) code = 'Y';
  if (code > 0) {
    const char letter = static_cast<char>(std::toupper(code));
    if (letter == 'Y' || letter == 'N') {
      answer = std::string(1, letter);
      code = static_cast<unsigned char>(letter);
    }
  }
  print_at(answer, row, answer_col, prompt_attr);
  set_cursor_shape(shape_before);
  return code;
}

std::string padded(std::string_view text, int width) {
  std::string out(text.substr(0, static_cast<std::size_t>(std::max(width, 0))));
  out.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
  return out;
}

std::string trimmed_right(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && is_blank(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

}  // namespace travo
