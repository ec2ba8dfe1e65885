// Drawing a whole screen of cells the way the screens do: frame, fill, texts and a message box.
#include <benchmark/benchmark.h>

#include "platform/headless_console.h"
#include "toolkit/context.h"
#include "toolkit/screen.h"

namespace {

void draw_full_screen() {
  travo::clear_screen();
  travo::draw_box(1, 1, 24, 80, travo::kSingleBox, 0x70);
  travo::fill_area(2, 2, 23, 79, 0x70, 176);
  for (int row = 3; row <= 21; row += 2) travo::print_at("VELOCITY   2800   2567   2344   2132   1934", row, 2, -1);
  travo::print_at(" F1 = Help    F3 = Calculator    F5 = Process    F9 = Save Screen    F10 = Redo ", 25, 1, 0x70);
}

void BM_DrawFullScreen(benchmark::State& state) {
  for (auto _ : state) {
    draw_full_screen();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_DrawFullScreen);

void BM_FillEveryCell(benchmark::State& state) {
  for (auto _ : state) {
    travo::fill_area(1, 1, 25, 80, 0x1F, 176);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_FillEveryCell);

void BM_DumpScreen(benchmark::State& state) {
  draw_full_screen();
  for (auto _ : state) benchmark::DoNotOptimize(travo::platform::dump_screen(travo::screen_buffer()));
}
BENCHMARK(BM_DumpScreen);

}  // namespace
