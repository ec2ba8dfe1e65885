#pragma once
// How an attribute byte looks on a terminal: colours from the terminal's palette, or the
// normal / reverse / bold of a monochrome one.
#include <cstdint>

namespace travo::platform {

struct CellStyle {
  int foreground = 7;  // palette indices of the terminal (setaf and setab numbers)
  int background = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool hidden = false;  // same colour on same colour: the cell shows a blank
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// The terminal colour of one of the 16 text colours for a terminal of `colours` colours: RGB on a
// direct-colour terminal, the terminal's own 16 otherwise (their sequences are a third as long as
// those of the 256-colour cube, which matters on every key), or its 8 (the bright half folds onto
// the dark half).
int terminal_colour(int text_colour, int colours);

// A colour terminal: bright foregrounds need bold when the terminal has only 8 colours.
CellStyle colour_style(std::uint8_t attr, int colours);

// A monochrome terminal: reverse where the background is the lighter colour, bold for bright
// foregrounds, blink from bit 7.
CellStyle mono_style(std::uint8_t attr);

}  // namespace travo::platform
