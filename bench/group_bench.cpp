#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engines/stats/group.h"

namespace {

using travo::stats::Impact;

// A round group as a rifle shoots it: normal in each direction, the same seed every run.
std::vector<Impact> round_group(int shots) {
  std::mt19937 random(1000);
  std::normal_distribution<double> spread(0.0, 0.4);
  std::vector<Impact> impacts(shots);
  for (Impact& i : impacts) i = {spread(random), spread(random)};
  return impacts;
}

// The hardest shape for the extreme spread: every shot on the hull.
std::vector<Impact> shots_on_a_circle(int shots) {
  std::vector<Impact> impacts;
  for (int k = 0; k < shots; ++k) {
    const double a = 2.0 * std::numbers::pi * (k * 7 % shots) / shots;
    impacts.push_back({std::cos(a), std::sin(a)});
  }
  return impacts;
}

void BM_GroupFiguresThousandShots(benchmark::State& state) {
  const auto impacts = round_group(1000);
  for (auto _ : state) benchmark::DoNotOptimize(travo::stats::group_figures(impacts));
}
BENCHMARK(BM_GroupFiguresThousandShots)->Unit(benchmark::kMicrosecond);

void BM_GroupExtremeSpread(benchmark::State& state) {
  const auto impacts = round_group(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(travo::stats::extreme_spread(impacts));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GroupExtremeSpread)->RangeMultiplier(10)->Range(10, 100'000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_GroupExtremeSpreadAllOnTheHull(benchmark::State& state) {
  const auto impacts = shots_on_a_circle(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(travo::stats::extreme_spread(impacts));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GroupExtremeSpreadAllOnTheHull)->RangeMultiplier(10)->Range(10, 100'000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
