#pragma once
// The console the program runs on and the one screen it draws into.
#include <memory>

#include "platform/console.h"

namespace travo {

void install_console(std::unique_ptr<platform::Console> console);
platform::Console& console();
bool console_installed();
platform::ScreenBuffer& screen_buffer();

// Sends what was drawn to the display; called before every keyboard read and every pause.
void present_screen();

}  // namespace travo
