#include "screens/stats/number_window.h"

#include "forms/field_editor.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {

std::string right_aligned(std::string text) {
  const auto width = std::size_t(kNumberWindowWidth);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

void hide_text_cursor() {
  locate(1, 1);
  show_cursor(false);
}

WindowEdit edit_number_window(std::string& text, int row, int col) {
  WindowEdit edit;
  for (;;) {
    text = right_aligned(text);
    int key = kEditFresh;
    edit_field(text, edit.length, key, FieldChars::Digits, false, settings().screen, settings().screen, row, col);
    hide_text_cursor();
    edit.key = key;
    if (edit.length < kNumberWindowWidth) return edit;
    text.resize(std::size_t(kNumberWindowWidth - 1));
    sound_tone(440, 4);
  }
}

}  // namespace travo
