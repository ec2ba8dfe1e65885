#pragma once
// Pieces the ballistics entry screens share: their notices, result numbers, the atmospheric
// factor's default text and the boat-tail question.
#include <string>
#include <string_view>

#include "forms/entry.h"

namespace travo {

// The current atmospheric factor as the text of its entry window (at most 6 characters).
std::string factor_text();

// A double-framed box in the Message Box colour with its text, shown for 45 ticks and then
// shaded over again in the Screen colour.
void show_boxed_notice(int r1, int c1, int r2, int c2, std::string_view text, int text_row, int text_col);

// A number through its picture, literals and digits in one attribute (the Screen colour unless given).
void show_number(double value, std::string_view picture, int row, int col);
void show_number(double value, std::string_view picture, int row, int col, int attr);

// The two short tones that announce a computed result.
void sound_result_tones();

// A boat-tail question: the prompt with its marker, the blank after the answer, and where the
// shade that replaces the marker goes once the question is answered.
struct BoatTailQuestion {
  std::string prompt;
  int row = 0;
  int col = 0;
  int blank_col = 0;
  int marker_col = 0;
  int marker_length = 0;
};

enum class BoatTailAnswer { No, Yes, Leave, Restart };

// Asks until a key answers it. Esc, F1, F3 and F10 are the standard keys and ask again, unless
// Esc or F10 was answered yes, or F3 was pressed and restart_after_calculator holds. Any other
// key (F9 included) answers: Y is yes, everything else no.
BoatTailAnswer ask_boat_tail(const BoatTailQuestion& question, const StandardKeys& keys,
                             bool restart_after_calculator);

}  // namespace travo
