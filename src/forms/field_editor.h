#pragma once
// The one-line field editor and the one-keystroke question every entry screen uses.
#include <string>
#include <string_view>

#include "numbers/entry.h"
#include "toolkit/keyboard.h"

namespace travo {

// How an edit begins: drawn afresh, or resumed where the last edit ended, or at a given column.
inline constexpr int kEditFresh = 0;
inline constexpr int kEditResume = 1;
inline constexpr int kEditResumeAtColumn = 2;

// Edits the window of text.size() cells at (row, col). exit_key holds the start mode on entry
// and the key that ended the edit on return; text is then what the window shows and length the
// count up to its last non-blank. With kEditResumeAtColumn, resume_col is where editing resumes.
void edit_field(std::string& text, int& length, int& exit_key, FieldChars chars, bool upper, int done_attr,
                int edit_attr, int row, int col, int resume_col = 0);
// The plain forms: numeric takes digits and "." only.
void edit_field(std::string& text, int& length, int& exit_key, bool numeric, bool upper, int done_attr,
                int edit_attr, int row, int col, int resume_col = 0);

// Asks with one keystroke; the answer character (the caller passes "N") becomes Y or N when one
// of them is typed. Returns the key: 89 (Y) means yes.
int yes_no_prompt(std::string& answer, std::string_view prompt, int prompt_attr, int answer_attr, int row, int col);

// The window's text padded with blanks to its width.
std::string padded(std::string_view text, int width);
// Without trailing blanks.
std::string trimmed_right(std::string_view text);

}  // namespace travo
