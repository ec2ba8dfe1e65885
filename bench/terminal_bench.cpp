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

// Each iteration brings the terminal from one frame to the other.
void alternate(benchmark::State& state, TerminalOutput& output, const TerminalFrame& a, const TerminalFrame& b) {
  output.update(a);
  bool at_a = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(output.update(at_a ? b : a));
    at_a = !at_a;
  }
}

void BM_UpdatePullDownWithShadow(benchmark::State& state) {
  TerminalOutput output = xterm_output();
  const TerminalFrame closed = shaded(CellStyle{0, 7});
  TerminalFrame open = closed;
  for (int row = 2; row < 8; ++row) {
    for (int col = 8; col < 26; ++col) open.at(row, col) = {'x', CellStyle{0, 7}};
    open.at(row, 26) = open.at(row, 27) = {176, CellStyle{8, 0}};
  }
  alternate(state, output, closed, open);
}
BENCHMARK(BM_UpdatePullDownWithShadow);

void BM_UpdateWholeScreen(benchmark::State& state) {
  TerminalOutput output = xterm_output();
  const TerminalFrame first = shaded(CellStyle{7, 1});
  TerminalFrame second = shaded(CellStyle{0, 7});
  for (int row = 0; row < 25; row += 2)
    for (int col = 0; col < 80; col += 3) second.at(row, col) = {'5', CellStyle{15, 4}};
  alternate(state, output, first, second);
}
BENCHMARK(BM_UpdateWholeScreen);

}  // namespace
