#include "forms/entry.h"

#include <algorithm>
#include <cctype>

#include "toolkit/numbers.h"
#include "toolkit/settings.h"
#include "toolkit/context.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

using platform::CursorShape;

// Where the last edit ended, for an edit that resumes there.
struct EditorState {
  int last_edit_col = 0;
};
int& last_edit_col() { return context().part<EditorState>().last_edit_col; }

bool is_blank(char c) { return c == ' ' || c == '\0'; }

int length_to_last_non_blank(const std::string& text) {
  int length = static_cast<int>(text.size());
  while (length > 0 && is_blank(text[static_cast<std::size_t>(length - 1)])) --length;
  return length;
}

class FieldEditor {
 public:
  FieldEditor(std::string& text, bool numeric, bool upper, int row, int col)
      : text_(text), original_(text), numeric_(numeric), upper_(upper), row_(row), col_(col),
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
    if (numeric_ && !(std::isdigit(static_cast<unsigned char>(ch)) || ch == '.')) return 0;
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
  bool numeric_;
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
  const int width = static_cast<int>(text.size());
  const CursorShape shape_before = cursor_shape();
  const int mode = exit_key;
  if (mode == kEditResume || mode == kEditResumeAtColumn) {
    read_screen_text(row, col, text);
  } else if (upper) {
    upper_case(text);
  }
  FieldEditor editor(text, numeric, upper, row, col);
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

void draw_standard_frame() {
  clear_screen();
  draw_box(1, 1, 24, 80, kSingleBox, settings().screen);
  print_at("\xB4 <Esc = Main Menu> \xC3", 1, 30, kKeepAttr);
  fill_area(2, 2, 23, 79, settings().screen, 176);
}

void draw_key_line(std::string_view line) { print_at(line, 25, 1, settings().bottom_line); }

std::string common_key_line() {
  return " F1 = Help         F3 = Calculator      "
         "   F9 = Save Screen         F10 = Redo  ";
}

EntryHooks& entry_hooks() { return context().part<EntryHooks>(); }

std::string field_marker(int squares) { return "<" + repeat(254, squares) + ">"; }

std::string shade(int n) { return repeat(176, n); }

StandardOutcome standard_key(int code, const StandardKeys& keys) {
  const Settings& s = settings();
  switch (code) {
    case key::kEsc: {
      std::string answer = "N";
      if (yes_no_prompt(answer, " Return to Main Menu? ", s.message_box, 14, 2, 29) == 'Y') {
        clear_screen();
        return StandardOutcome::Leave;
      }
      print_at(shade(23), 2, 29, s.screen);
      return StandardOutcome::Resume;
    }
    case key::kF1:
      if (entry_hooks().show_help) entry_hooks().show_help(keys.help);
      return StandardOutcome::Resume;
    case key::kF3:
      set_numlock(true);
      if (entry_hooks().calculator) entry_hooks().calculator(keys.calculator_row, keys.calculator_col);
      set_numlock(false);
      return StandardOutcome::Resume;
    case key::kF9:
      sound_tone(360, 3);
      if (entry_hooks().save_screen) entry_hooks().save_screen();
      return StandardOutcome::Resume;
    case key::kF10: {
      std::string answer = "N";
      if (yes_no_prompt(answer, keys.redo.text, s.message_box, 14, 2, keys.redo.col) == 'Y') {
        clear_screen();
        return StandardOutcome::Restart;
      }
      print_at(shade(keys.redo.erase_length), 2, keys.redo.erase_col, s.screen);
      return StandardOutcome::Resume;
    }
    default:
      return StandardOutcome::NotStandard;
  }
}

void EntryScreen::go_to(int index) {
  current_ = index;
  window_ = field().text;
}

bool EntryScreen::begin() {
  start();
  if (leaving_) return false;
  go_to(current_);
  return true;
}

void EntryScreen::run() {
  if (!begin()) return;
  for (;;) {
    show_marker();
    EntryField& f = field();
    std::string text = padded(window_, f.width);
    int length = 0;
    int exit_key = kEditFresh;
    edit_field(text, length, exit_key, f.numeric, f.upper, settings().screen, settings().screen, f.row, f.col);
    window_ = trimmed_right(text);
    switch (standard_key(exit_key, keys_)) {
      case StandardOutcome::Leave: return;
      case StandardOutcome::Restart:
        if (!begin()) return;
        continue;
      case StandardOutcome::Resume: continue;
      case StandardOutcome::NotStandard: break;
    }
    const std::string edited = window_;
    switch (on_key(exit_key, edited)) {
      case KeyResult::Leave: return;
      case KeyResult::Beep: sound_tone(440, 4); break;
      case KeyResult::Handled: break;
      case KeyResult::Restart:
        if (!begin()) return;
        break;
    }
  }
}

float field_value(const EntryField& field) { return static_cast<float>(text_to_number(field.text)); }

void draw_labelled_fields(const std::vector<EntryField>& fields, const std::vector<std::string>& labels,
                          int label_col, const std::vector<std::string>& unit_labels, int unit_col) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const EntryField& f = fields[i];
    if (i < labels.size()) print_at(labels[i], f.row, label_col, kKeepAttr);
    if (i < unit_labels.size()) print_at(unit_labels[i], f.row, unit_col, kKeepAttr);
    print_at(padded(f.text, f.width), f.row, f.col, settings().screen);
  }
}

std::vector<EntryField> field_column(int count, int first_row, int col, int width) {
  std::vector<EntryField> fields(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    EntryField& f = fields[static_cast<std::size_t>(i)];
    f.row = first_row + 2 * i;
    f.col = col;
    f.width = width;
  }
  return fields;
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
