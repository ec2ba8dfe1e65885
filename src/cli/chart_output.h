#pragma once
// Where the charts of the commands go: an SVG file the user names, or the terminal in the
// characters its locale can show.
#include <string>

#include "charts/terminal_plot.h"

namespace travo::cli {

// Writes the chart to path whole, as write_file_whole writes a file: a regular file is replaced,
// a missing one made; anything else (a directory, a FIFO, a device) is refused before a byte is
// written; option names the option in the refusal ("--svg").
void write_chart_file(const std::string& option, const std::string& path, const std::string& content);

// Braille and box characters when the locale's character set (LC_ALL, LC_CTYPE, LANG) is UTF-8,
// plain ASCII otherwise. The program's own locale is left as it was.
charts::Glyphs locale_glyphs();

}  // namespace travo::cli
