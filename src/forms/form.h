#pragma once
// An entry screen declared as a form: a table of its fields (label, place, width, unit, default,
// whether 0 is allowed, what it takes), its marker, help page, calculator place, redo question,
// key line and zero notice. The form draws the frame, labels, units and windows; edits one field
// at a time; answers the standard keys (F1, F3, F9, F10, Esc); moves between fields with the
// blank-field rule; refuses zeros. A screen states what is its own by overriding the hooks: its
// extra layout, a pass before each edit, its own keys and state, and its computation.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/field_editor.h"
#include "forms/notices.h"
#include "forms/standard_keys.h"
#include "numbers/entry.h"
#include "numbers/units.h"
#include "toolkit/screen.h"

namespace travo {

struct EntryField {
  int row = 0;
  int col = 0;
  int width = 6;
  std::string_view label;              // at the form's label column (colours kept); empty: none
  std::optional<Quantity> unit;        // its label at the form's unit column, by unit system
  std::string_view unit_text;          // a fixed unit label instead ("  °  ")
  std::string default_text;            // what the window holds when the screen starts
  bool zero_allowed = false;           // else Enter and Down refuse a value of 0
  FieldChars chars = FieldChars::Digits;
  bool upper = false;
};

// Where a screen puts the window of a calculation's entry, and the label it shows beside it.
struct FieldPlace {
  int row = 0;
  int col = 0;
  std::string_view label;
};
// The field of an entry: its width, unit, default, zero rule and characters come from the
// calculation's table, its place and label from the screen.
EntryField field_of(const EntryDef& entry, const FieldPlace& place);
// The fields of a table's entries, one place each, in the table's order.
std::vector<EntryField> fields_of(std::span<const EntryDef> entries, std::span<const FieldPlace> places);

// The current-field marker: its text, where it stands, and the ░ that replace it when the field is
// left forwards or backwards (backwards often shades the window as well).
struct FieldMarker {
  std::string text;
  int col = 0;         // its column; 0: `offset` columns left of the field's window
  int offset = 0;
  int attr = kKeepAttr;
  int erase_forward = 5;
  int erase_back = 12;
  int erase_attr = kKeepAttr;
};

struct EntryScreen {
  std::vector<EntryField> fields;
  int label_col = 0;                   // 0: the screen draws its own labels
  int unit_col = 0;                    // 0: the screen draws its own unit labels
  FieldMarker marker;
  StandardKeys keys;
  std::string_view key_line;
  BoxedNotice zero_notice;             // " No Zeros please " and where its box stands
  bool wrap = false;                   // Down from the last field goes to the first, Up from the first to the last
  bool draw_windows = true;            // the windows are drawn with the screen (not when they move about)
  std::vector<KeyCode> forward_keys{key::kEnter, key::kDown};
  std::vector<KeyCode> back_keys{key::kUp};
  std::vector<KeyCode> blank_exempt;   // keys a blank window does not turn into a move back (F5)
};

class Form {
 public:
  explicit Form(EntryScreen screen) : screen_(std::move(screen)) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Runs the screen until the user goes back to the menu.
  void run();

 protected:
  enum class KeyResult {
    Handled,  // acted on; the current field (possibly moved) is edited next, after a pass
    Again,    // the same field is edited again with its text as typed, without a pass
    Beep,     // a key without meaning: 440 Hz, then as Again
    Leave,    // back to the menu
    Restart,  // the screen starts over with its defaults
  };

  // --- hooks -----------------------------------------------------------------------------
  // The texts back to their defaults, and what the screen keeps besides (start and F10 + Y).
  virtual void reset() {}
  // The whole screen: the standard frame, layout(), the fields and the key line.
  virtual void draw();
  // The screen's own boxes, labels and fixed texts, drawn after the frame and before the fields.
  virtual void layout() {}
  // After the screen is drawn (questions asked before the fields); Leave or Restart end it.
  virtual KeyResult start() { return KeyResult::Handled; }
  // Before every edit that follows a Handled key (a pass of the screen's computations).
  virtual void before_edit() {}
  // The marker on the current field (the default draws the declared marker).
  virtual void show_marker();
  // After every edit, before the standard keys: for a screen whose rules for a blank or refused
  // window come first. It may turn the key into another (a blank window counts as Up whatever
  // key left it) or answer the edit itself.
  virtual std::optional<KeyResult> after_edit(KeyCode& /*key*/, const std::string& /*edited*/) {
    return std::nullopt;
  }
  // A key that ended an edit and is not a standard key; edited is the window's text, trimmed.
  // The default is the standard navigation, navigate().
  virtual KeyResult on_key(KeyCode key, const std::string& edited) { return navigate(key, edited); }
  // Whether the field may be left forwards with this value (checked before it is stored and
  // before the zero check); a screen shows its own refusal and returns false.
  virtual bool accept_forward(const std::string& /*edited*/) { return true; }
  // Enter or Down on the last field, once stored and accepted (without wrap: the computation).
  virtual KeyResult after_last_field() { return KeyResult::Handled; }
  // Up from the first field (without wrap); the default stays on it.
  virtual KeyResult before_first_field() { return KeyResult::Handled; }
  // After the calculator closed, before the pass that follows; edited is the window's text. A
  // screen whose pass computes stores it here, so that the pass works from what the window shows.
  virtual void after_calculator(const std::string& /*edited*/) {}

  // --- services for the screens ----------------------------------------------------------
  // Blank window: back one field. Forward keys: accept, store, refuse a zero, erase the marker,
  // next field. Back keys: store, erase the marker, previous field. Other keys: Beep.
  KeyResult navigate(KeyCode key, const std::string& edited);
  KeyResult move_forward(const std::string& edited);
  KeyResult move_back(const std::string& edited);

  const EntryScreen& declared() const { return screen_; }
  EntryScreen& declared() { return screen_; }
  int current() const { return current_; }
  int field_count() const { return static_cast<int>(screen_.fields.size()); }
  const EntryField& field(int index) const { return screen_.fields[static_cast<std::size_t>(index)]; }
  // Moves to a field; its window is then drawn from its stored text.
  void go_to(int index);
  // The stored text of a field (as last stored by a move), and its value.
  std::string& text(int index) { return texts_[static_cast<std::size_t>(index)]; }
  const std::string& text(int index) const { return texts_[static_cast<std::size_t>(index)]; }
  const std::vector<std::string>& texts() const { return texts_; }
  float value(int index) const;
  // The field's unit in the current unit system.
  Unit unit(int index) const;
  // What the current window shows (as typed, before it is stored).
  std::string& window() { return window_; }
  void store(const std::string& edited) { text(current_) = edited; }
  // The marker's column on a field, and the ░ that replace it.
  int marker_col(int index) const;
  void erase_marker(int count);
  // A zero the field does not allow: " No Zeros please " where the declaration places it, unless the
  // screen shows its own notice.
  virtual void refuse_zero() { show_boxed_notice(screen_.zero_notice); }
  // Draws a field's window with its stored text in the Screen colour.
  void draw_window(int index);

 private:
  bool begin();
  void edit_current(KeyCode& key);
  // What the loop does after a result: false when the screen is left.
  bool follow(KeyResult result, bool& pass);
  bool is_in(KeyCode key, const std::vector<KeyCode>& keys) const;

  EntryScreen screen_;
  std::vector<std::string> texts_;
  std::string window_;
  int current_ = 0;
};

}  // namespace travo
