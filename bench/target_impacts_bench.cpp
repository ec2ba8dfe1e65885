// A target's archive of 100,000 shots read for its impacts, and the groups of all its strings.
#include <benchmark/benchmark.h>

#include <string>

#include "calculations/stats/group.h"
#include "chronograph/chronograph.h"

namespace {

// 10,000 strings of ten shots at 600 yd, each with its title line, header, summary rows and size.
const std::string& archive() {
  static const std::string text = [] {
    std::string t = "Target Archived Data (generated Jun 1 2024)\r\nExported 10000 strings\r\n\r\n";
    for (int s = 0; s < 10'000; ++s) {
      t += "Jun 1 2024,A shooter,6.5 rifle,600y,4.23 inch\r\n\r\n"
           ",time,id,tags,score,x (mm),y (mm),x (inch),y (inch),x (moa),y (moa),x (mil),y (mil),v (m/s),v (fps)\r\n";
      for (int i = 1; i <= 10; ++i) {
        const int k = s * 10 + i;
        const double x = ((k * 37) % 101 - 50) / 25.0, y = ((k * 53) % 97 - 48) / 25.0;
        char row[200];
        std::snprintf(row, sizeof row, ",9:%02d:00 am,%d,,X,%.0f,%.0f,%.2f,%.2f,%.2f,%.2f,%.2f,%.2f,%.1f,%d\r\n", i, i, x * 25.4,
                      y * 25.4, x, y, x / 6.283, y / 6.283, x / 21.6, y / 21.6, 810.0 + i, 2657 + i);
        t += row;
      }
      t += ",,,,avg:,0,0,0,0,0,0,0,0,815.5,2662\r\n,,,,SD:,20,20,0.8,0.8,0.1,0.1,0.04,0.04,3.0,10\r\n\r\n";
    }
    return t;
  }();
  return text;
}

void BM_TargetArchiveReadForImpacts(benchmark::State& state) {
  for (auto _ : state) {
    auto result = travo::chronograph::read_chronograph(archive(), {.impacts = true});
    if (!result.ok()) state.SkipWithError(result.error().reason.c_str());
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(archive().size()));
}
BENCHMARK(BM_TargetArchiveReadForImpacts)->Unit(benchmark::kMillisecond);

void BM_GroupsOfEveryString(benchmark::State& state) {
  const auto read = travo::chronograph::read_chronograph(archive(), {.impacts = true});
  const travo::calculations::StringEntryTexts texts(4);
  for (auto _ : state) benchmark::DoNotOptimize(travo::calculations::group(read.reading().series, texts, travo::UnitSystem::Us));
}
BENCHMARK(BM_GroupsOfEveryString)->Unit(benchmark::kMillisecond);

}  // namespace
