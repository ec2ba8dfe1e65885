#pragma once
// A boxed one-line window that asks for a name (a file's): the prompt, then the window, edited
// until Enter gives its text or Esc gives none. The box stands over whatever the screen shows,
// which is given back as it was when the answer is in.
#include <cstddef>
#include <optional>
#include <string>

namespace travo {

// How the window takes its name.
enum class NameField {
  // As many characters as the window shows, edited as any entry window.
  Window,
  // A path as long as the system takes one: the window scrolls over it (◄ and ► beside it while
  // the name runs on past an edge), a character that would make it too long is refused with the
  // 440 Hz tone, and keys without meaning sound it too.
  Path,
};

struct NameWindow {
  int row = 11;    // the box's top edge; the prompt and window are on the row below
  int left = 4;    // the box's left and right edges
  int right = 77;
  std::string prompt;  // code page 437, written from the column after the left edge
  std::string text;    // what the window offers when it opens
  NameField field = NameField::Window;
};

// The longest name a Path window takes, in bytes of the name as the system has it (UTF-8): the
// system's limit on a path, its terminating NUL aside.
std::size_t longest_path_name();

// The text typed, blanks trimmed at both ends; none after Esc or for a blank window. In a Window
// field other keys that end an edit leave the text as it is and the edit goes on, as in the
// screen save's window.
std::optional<std::string> ask_name(const NameWindow& window);

}  // namespace travo
