// A small program for the terminal tests: draws a known screen through the toolkit, then shows
// the code of every key typed (and whether Alt was held) until q ends it; b sounds a tone.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "toolkit/keyboard.h"
#include "toolkit/context.h"
#include "toolkit/screen.h"

namespace {

using namespace travo;

constexpr int kFirstKeyRow = 14;
constexpr int kKeyRows = 8;

void draw_demo_screen() {
  set_text_colour(7, 1);
  clear_screen();
  set_border(1);
  draw_box(1, 1, 24, 80, kSingleBox, 0x1F);
  fill_area(2, 2, 23, 79, 0x17, 176);  // ░
  print_at("\xB4 Console demo \xC3", 1, 32, 0x1E);
  draw_box(3, 6, 11, 50, kDoubleBox, 0x4F);
  clear_area(4, 7, 10, 49, 0x4F);
  print_at("Box \xDA\xC4\xBF \xC9\xCD\xBB \xC0\xC4\xD9 \xC8\xCD\xBC \xC5 \xCE", 4, 8, 0x4F);
  print_at("Shades \xB0\xB1\xB2\xDB \x10 \x11 \x1E \x1F \x01 \x02", 5, 8, 0x4E);
  print_at("Text caf\x82 \x81" "ber \xAB \xE3 \xF8 \xF1 \xF3 \xF2 \x9C", 6, 8, 0x4F);
  print_at("Blink", 7, 8, 0xCF);
  print_at("Press keys; q ends.", 9, 8, 0x4F);
  clear_area(kFirstKeyRow - 1, 4, kFirstKeyRow + kKeyRows, 40, 0x1F);
  print_at(" F1 Help  Esc Leave ", 25, 1, 0x70);
  locate(9, 27);
  show_cursor(true);
  set_cursor_shape(platform::CursorShape::Underline);
}

void show_key(int count, int code, bool alt) {
  const std::string line = "Key " + std::to_string(count) + ": " + std::to_string(code) + (alt ? " alt" : "");
  const int row = kFirstKeyRow + (count - 1) % kKeyRows;
  clear_area(row, 4, row, 40, 0x1F);
  print_at(line, row, 5, 0x1F);
  // The cursor shows the shape of insert mode after Ins, as an editor would.
  if (code == key::kIns) set_cursor_shape(platform::CursorShape::HalfBlock);
}

}  // namespace

int main() {
  install_console(platform::make_console_from_environment("console_demo"));
  if (const char* pid_file = std::getenv("CONSOLE_DEMO_PID_FILE")) {
    if (std::FILE* out = std::fopen(pid_file, "w")) {
      std::fprintf(out, "%d\n", static_cast<int>(getpid()));
      std::fclose(out);
    }
  }
  draw_demo_screen();
  for (int count = 1;; ++count) {
    const int code = get_key();
    show_key(count, code, alt_held());
    if (code == 'b') sound_tone(440, 2);
    if (code == 'q') break;
  }
  console().finish(screen_buffer());
  return 0;
}
