#include "toolkit/runtime.h"

#include <stdexcept>

namespace travo {
namespace {
std::unique_ptr<platform::Console>& console_slot() {
  static std::unique_ptr<platform::Console> slot;
  return slot;
}
}  // namespace

void install_console(std::unique_ptr<platform::Console> console) { console_slot() = std::move(console); }

platform::Console& console() {
  if (!console_slot()) throw std::logic_error("no console installed");
  return *console_slot();
}

bool console_installed() { return console_slot() != nullptr; }

platform::ScreenBuffer& screen_buffer() {
  static platform::ScreenBuffer screen;
  return screen;
}

void present_screen() { console().present(screen_buffer()); }

}  // namespace travo
