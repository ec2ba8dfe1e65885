#pragma once
// Everything one run of a program has: the console, the screen it draws into, the settings, the
// error record and exit status, and the records each layer keeps for the whole run (the menu
// state, the entry hooks, ...). A test starts from a clean state with reset_context().
#include <deque>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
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

class Context {
 public:
  std::unique_ptr<platform::Console> console;
  platform::ScreenBuffer screen{};
  Settings settings{};

  int text_colour = 0x07;         // what clear_screen blanks with
  int display_kind = 0;           // of the console installed; 0 until asked
  std::optional<ShownBox> shown_box;
  std::deque<platform::KeyCode> stuffed_keys;  // the program's own keyboard buffer
  int error = 0;                  // the error record of the file and system services
  int exit_status = 0;            // what the program returns, however it ends

  // The record of type T that a layer keeps for the run, made with its defaults on first use.
  template <typename T>
  T& part() {
    auto& slot = parts_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> parts_;
};

Context& context();
// A fresh context in place of the current one (tests; each program has one for its run).
void reset_context();

void install_console(std::unique_ptr<platform::Console> console);
platform::Console& console();
bool console_installed();
platform::ScreenBuffer& screen_buffer();

// Sends what was drawn to the display; called before every keyboard read and every pause.
void present_screen();

}  // namespace travo
