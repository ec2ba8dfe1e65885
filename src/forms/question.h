#pragma once
// A yes/no question asked on an entry screen before its fields (the boat-tail questions): the
// standard keys stay live while it waits.
#include <string>

#include "forms/standard_keys.h"

namespace travo {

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
