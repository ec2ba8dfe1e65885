#pragma once
// The opening animation and notices, and the closing box with its tune. Each plays only when the
// effects are on (no "/NFA" or "/NRA" on the command line).
#include <array>
#include <string_view>

namespace travo {

// One of the notices shown after the animation, with the tone and pause that follow it.
struct OpeningNotice {
  std::string_view text;  // code page 437
  int width;
  int tone_hz;
  int pause;  // ticks
};

// Authorship, the shooters' association, the terms of the MIT licence, in the order they are shown.
const std::array<OpeningNotice, 3>& opening_notices();

// The tune of the closing box, text by text up to the end marker "leave".
const std::array<std::string_view, 9>& closing_tune();

// Growing double boxes in rising tones, then a widening full-height box, then two smiles.
void opening_animation();
// The three notices and "Press any key to continue..", until a key is taken.
void opening_screens();
// "Bye-Bye" and the closing tune.
void closing_sequence();

}  // namespace travo
