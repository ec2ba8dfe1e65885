#pragma once
// Everything one run of a program has, each part by name: the console, the screen it draws into,
// the settings, the error record and exit status, and the records the layers above keep for the
// whole run (the field editor's, the music player's, the shell's, the screens'). A test starts
// from a clean run with reset_context().
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/keys.h"
#include "toolkit/settings.h"

namespace travo {

struct SavedArea {
  std::vector<platform::Cell> cells;
};

// The box message_box shows, with what it covers.
struct ShownBox {
  int top = 0;
  int bottom = 0;
  SavedArea saved;
};

// The records of the layers above the toolkit, each defined by its own layer.
struct FormsState;    // forms/forms_state.h
struct MusicState;    // music/music.h
struct ShellState;    // shell/shell_state.h
struct ScreensState;  // screens/screens_state.h

// A layer's record, held here without the toolkit knowing what is in it: the layer that defines
// it makes it, with its defaults, when it first asks for it, and it goes with the context.
template <typename Record>
class LayerRecord {
 public:
  Record& get() {
    if (!record_) record_ = Owned(new Record(), [](Record* made) { delete made; });
    return *record_;
  }

 private:
  using Owned = std::unique_ptr<Record, void (*)(Record*)>;
  Owned record_{nullptr, nullptr};
};

class Context {
 public:
  std::unique_ptr<platform::Console> console;
  platform::ScreenBuffer screen{};
  Settings settings{};

  int text_colour = 0x07;         // what clear_screen blanks with
  int display_kind = 0;           // of the console installed; 0 until asked
  std::optional<ShownBox> shown_box;
  std::deque<platform::KeyCode> stuffed_keys;  // the program's own keyboard buffer
  std::optional<std::string> files_directory;  // where TRAVO keeps its files, once found
  int error = 0;                  // the error record of the file and system services
  int exit_status = 0;            // what the program returns, however it ends

  LayerRecord<FormsState> forms;
  LayerRecord<MusicState> music;
  LayerRecord<ShellState> shell;
  LayerRecord<ScreensState> screens;
};

namespace detail {
// The context of the run; null until the first one is made. Every drawing reaches it, cell by
// cell, so the way there is a plain pointer that the compiler can keep at hand.
inline constinit Context* current_context = nullptr;
Context& first_context();
}  // namespace detail

inline Context& context() {
  if (!detail::current_context) [[unlikely]]
    return detail::first_context();
  return *detail::current_context;
}

// A fresh context in place of the current one (tests; each program has one for its run).
void reset_context();

void install_console(std::unique_ptr<platform::Console> console);
platform::Console& console();
inline platform::ScreenBuffer& screen_buffer() { return context().screen; }

// Sends what was drawn to the display; called before every keyboard read and every pause.
void present_screen();

}  // namespace travo
