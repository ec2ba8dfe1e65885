#pragma once
// A saved screen in colour outside the viewer: as text with the terminal's colour sequences, or
// as a self-contained HTML page of its 80 x 25 cells.
#include <string>
#include <string_view>

#include "toolkit/screen_image.h"

namespace travo {

// The colour of each of the 16 text colours as the screen shows it, "#RRGGBB".
std::string_view screen_colour(int index);

// Each row as UTF-8 with SGR sequences for the colours and blinking (bit 7 of the attribute),
// back to the terminal's own colours at the end of every row.
std::string ansi_export(const ScreenCells& cells);

// A page with the cells in a monospace grid, each a span with its foreground and background
// colour; blinking cells carry the class "blink", which CSS makes blink.
std::string html_export(const ScreenCells& cells, std::string_view title);

// show NAME --ansi | --html, show --help and --version: the export on standard output (status
// 0), or one line on standard error (status 2).
int run_viewer_options(std::string_view program, int argc, char** argv);

// Whether the command line holds an option of the form --WORD.
bool has_long_option(int argc, char** argv);

}  // namespace travo
