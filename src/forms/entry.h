#pragma once
// The data-entry conventions every calculation screen shares: the field editor, the one-key
// question, the standard frame and keys, and the loop that edits one field at a time.
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/help_topic.h"

namespace travo {

// How an edit begins: drawn afresh, or resumed where the last edit ended, or at a given column.
inline constexpr int kEditFresh = 0;
inline constexpr int kEditResume = 1;
inline constexpr int kEditResumeAtColumn = 2;

// Edits the window of text.size() cells at (row, col). exit_key holds the start mode on entry
// and the key that ended the edit on return; text is then what the window shows and length the
// count up to its last non-blank. With kEditResumeAtColumn, resume_col is where editing resumes.
void edit_field(std::string& text, int& length, int& exit_key, bool numeric, bool upper, int done_attr,
                int edit_attr, int row, int col, int resume_col = 0);

// Asks with one keystroke; the answer character (the caller passes "N") becomes Y or N when one
// of them is typed. Returns the key: 89 (Y) means yes.
int yes_no_prompt(std::string& answer, std::string_view prompt, int prompt_attr, int answer_attr, int row, int col);

// The standard frame: cleared screen, single frame, "┤ <Esc = Main Menu> ├", ░ fill.
void draw_standard_frame();
// The common key line, or a screen's own, on row 25.
void draw_key_line(std::string_view line);
std::string common_key_line();

// Where F1, F3 and F9 lead; the help pages, the calculator and the screen capture fill them in.
struct EntryHooks {
  void (*show_help)(HelpTopic topic) = nullptr;
  void (*calculator)(int row, int col) = nullptr;
  void (*save_screen)() = nullptr;
};
EntryHooks& entry_hooks();

struct RedoQuestion {
  std::string text = "Redo all entries? ";
  int col = 31;
  int erase_col = 31;  // where the ░ that remove the question begin
  int erase_length = 19;
};
inline RedoQuestion redo_this_procedure() { return {" Redo this procedure? ", 29, 29, 23}; }

// What a screen says about its standard keys.
struct StandardKeys {
  HelpTopic help;
  int calculator_row = 3;
  int calculator_col = 56;
  RedoQuestion redo{};
};

enum class StandardOutcome {
  NotStandard,  // the key is the screen's to handle
  Resume,       // handled; go on with the same field
  Leave,        // Esc answered yes: back to the menu
  Restart,      // F10 answered yes: start over with empty entries
};

// Esc, F1, F3, F9 and F10 as every entry screen treats them.
StandardOutcome standard_key(int key, const StandardKeys& keys);

// "<■■■>" and its kin: the current-field marker.
std::string field_marker(int squares);
// n cells of ░.
std::string shade(int n);

struct EntryField {
  int row = 0;
  int col = 0;
  int width = 6;
  std::string text;  // as last stored, trailing blanks removed
  bool numeric = true;
  bool upper = false;
};

// The value of a field's stored text, in single precision.
float field_value(const EntryField& field);

// Each field's label and unit label on its row, and its window with the stored text.
void draw_labelled_fields(const std::vector<EntryField>& fields, const std::vector<std::string>& labels,
                          int label_col, const std::vector<std::string>& unit_labels, int unit_col);

// Empty fields in one column, on every other row from first_row.
std::vector<EntryField> field_column(int count, int first_row, int col, int width = 6);

// The loop of an entry screen: each pass shows the marker, edits the current field and hands
// the key that ended the edit to the standard keys or to the screen. A screen states its fields,
// layout, validation and its own keys by filling in the hooks.
class EntryScreen {
 public:
  virtual ~EntryScreen() = default;
  // Runs until the user returns to the menu.
  void run();

 protected:
  enum class KeyResult {
    Handled,  // the screen acted on it; the current field (possibly moved) is edited next
    Beep,     // a key without meaning: 440 Hz, the same field again with its text as typed
    Leave,    // back to the menu
    Restart,  // the screen starts over with its defaults
  };

  explicit EntryScreen(StandardKeys keys) : keys_(std::move(keys)) {}

  // Defaults into the fields and everything drawn: at the start and after F10 and Y. A screen
  // that asks questions while it starts may call leave() there to go back to the menu.
  virtual void start() = 0;
  void leave() { leaving_ = true; }
  virtual void show_marker() {}
  // A key the standard keys did not take; edited is what the window shows, trimmed.
  virtual KeyResult on_key(int key, const std::string& edited) = 0;

  EntryField& field() { return fields_[static_cast<std::size_t>(current_)]; }
  // Moves to a field; its window is then drawn from its stored text. Until the next move the
  // field is edited again with its text as typed.
  void go_to(int index);
  int current() const { return current_; }
  // The value of field `index` as stored.
  float value(int index) const { return field_value(fields_[static_cast<std::size_t>(index)]); }

  std::vector<EntryField> fields_;
  StandardKeys keys_;

 private:
  // Starts (or starts over); false when the screen left from start().
  bool begin();

  int current_ = 0;
  std::string window_;  // what the current field's window shows
  bool leaving_ = false;
};

// The window's text padded with blanks to its width.
std::string padded(std::string_view text, int width);
// Without trailing blanks.
std::string trimmed_right(std::string_view text);

}  // namespace travo
