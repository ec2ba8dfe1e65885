#pragma once
// The console on a real terminal, through ncursesw.
#include <memory>

#include "platform/console.h"
#include "platform/tone_log.h"

namespace travo::platform {

// display_kind 0 means: tell it from the terminal (3 in colour, 1 in monochrome).
std::unique_ptr<Console> make_terminal_console(int display_kind, ToneLog tones);

}  // namespace travo::platform
