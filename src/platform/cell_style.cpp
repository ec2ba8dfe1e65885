#include "platform/cell_style.h"

#include <array>

namespace travo::platform {
namespace {

// Text colours are numbered blue 1, green 2, red 4; terminals number red 1, green 2, blue 4.
constexpr std::array<int, 8> kCursesColour = {0, 4, 2, 6, 1, 5, 3, 7};

// Perceived lightness of a text colour, in thousandths.
int lightness(int colour) {
  const int blue = colour & 1 ? 110 : 0;
  const int green = colour & 2 ? 590 : 0;
  const int red = colour & 4 ? 300 : 0;
  return blue + green + red + (colour & 8 ? 500 : 0);
}

// The text colours as RGB, for direct-colour terminals (black stays 0, an ANSI colour there).
constexpr std::array<int, 16> kRgbColour = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                            0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                            0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

}  // namespace

int terminal_colour(int text_colour, int colours) {
  text_colour &= 0x0F;
  if (colours > 256) return kRgbColour[static_cast<std::size_t>(text_colour)];
  const int dark = kCursesColour[static_cast<std::size_t>(text_colour & 7)];
  return colours >= 16 && (text_colour & 8) ? dark + 8 : dark;
}

CellStyle colour_style(std::uint8_t attr, int colours) {
  CellStyle style;
  const int foreground = attr & 0x0F;
  style.foreground = terminal_colour(foreground, colours);
  style.background = terminal_colour((attr >> 4) & 7, colours);
  style.bold = colours < 16 && (foreground & 8) != 0;
  style.blink = (attr & 0x80) != 0;
  return style;
}

CellStyle mono_style(std::uint8_t attr) {
  CellStyle style;
  const int foreground = attr & 0x0F;
  const int background = (attr >> 4) & 7;
  style.blink = (attr & 0x80) != 0;
  if (foreground == background) {
    style.hidden = true;
    return style;
  }
  style.reverse = lightness(background) > lightness(foreground);
  style.bold = (foreground & 8) != 0;
  return style;
}

}  // namespace travo::platform
