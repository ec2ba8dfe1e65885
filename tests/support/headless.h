#pragma once
// Screen tests in the test process itself: a headless console with a key script that throws
// KeyScriptEnded when it runs out, and a fresh screen.
#include <string>
#include <string_view>

#include "platform/headless_console.h"
#include "platform/key_script.h"
#include "toolkit/context.h"

namespace travo::test {

// A fresh program context with a headless console that types `script`; the screen is cleared to
// 0x07 blanks.
void use_headless_console(std::string_view script, int display_kind = 3, const std::string& tone_log = {});

// The text of n cells from (row, col) as UTF-8, code page 437 shown as Unicode.
std::string screen_text(int row, int col, int n);
// The whole row.
std::string screen_row(int row);

}  // namespace travo::test
