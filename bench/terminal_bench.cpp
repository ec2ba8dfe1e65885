// What one update of the terminal costs to compose: the pull-down case (a small change in two
// colours) and a whole screen that changes (both orders of the cells are tried).
#include <benchmark/benchmark.h>

#include "platform/terminal_capabilities.h"
#include "platform/terminal_glyphs.h"
#include "platform/terminal_output.h"

namespace {

using travo::platform::CellStyle;
using travo::platform::TerminalCell;
using travo::platform::TerminalFrame;
using travo::platform::TerminalOutput;

int one_column(char32_t) { return 1; }

TerminalOutput xterm_output() {
  auto caps = travo::platform::TerminalCapabilities::load("xterm-256color");
  return TerminalOutput(caps.value_or(travo::platform::TerminalCapabilities{}),
                        travo::platform::glyph_table(true, "", one_column));
}

TerminalFrame shaded(CellStyle style) {
  TerminalFrame frame(25, 80);
  for (auto& cell : frame.cells) cell = {176, style};
  return frame;
}

void BM_UpdatePullDownWithShadow(benchmark::State& state) {
  TerminalOutput output = xterm_output();
  const TerminalFrame closed = shaded(CellStyle{0, 7});
  TerminalFrame open = closed;
  for (int row = 2; row < 8; ++row) {
    for (int col = 8; col < 26; ++col) open.at(row, col) = {'x', CellStyle{0, 7}};
    open.at(row, 26) = open.at(row, 27) = {176, CellStyle{8, 0}};
  }
  output.update(closed);
  bool shown = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(output.update(shown ? closed : open));
    shown = !shown;
  }
}
BENCHMARK(BM_UpdatePullDownWithShadow);

void BM_UpdateWholeScreen(benchmark::State& state) {
  TerminalOutput output = xterm_output();
  const TerminalFrame first = shaded(CellStyle{7, 1});
  TerminalFrame second = shaded(CellStyle{0, 7});
  for (int row = 0; row < 25; row += 2)
    for (int col = 0; col < 80; col += 3) second.at(row, col) = {'5', CellStyle{15, 4}};
  output.update(first);
  bool flip = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(output.update(flip ? first : second));
    flip = !flip;
  }
}
BENCHMARK(BM_UpdateWholeScreen);

}  // namespace
