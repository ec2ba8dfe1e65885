#pragma once
// The console on a real terminal: the sequences of its terminfo description, raw key bytes.
#include <memory>
#include <string>

#include "platform/console.h"
#include "platform/tone_log.h"

namespace travo::platform {

// display_kind 0 means: tell it from the terminal (3 in colour, 1 in monochrome).
// program is the name its messages begin with.
std::unique_ptr<Console> make_terminal_console(const std::string& program, int display_kind, ToneLog tones);

}  // namespace travo::platform
