#include <benchmark/benchmark.h>

#include "engines/ballistics/trajectory.h"

namespace {

using travo::ballistics::BulletPathInput;

BulletPathInput reference_input() {
  BulletPathInput input;
  input.atmos_factor = 1.0f;
  input.intervals = 9;
  input.interval = 300.0f;
  input.sight_height = 1.5f;
  input.weight = 150.0f;
  input.muzzle_velocity = 2800.0f;
  input.bc = 0.4f;
  input.crosswind = 10.0f;
  return input;
}

// A full table: ten range points, each walked from the muzzle.
void BM_BulletPathNineIntervals(benchmark::State& state) {
  BulletPathInput input = reference_input();
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    auto table = travo::ballistics::compute_bullet_path(input);
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_BulletPathNineIntervals);

void BM_SingleRange300Yards(benchmark::State& state) {
  float weight = 150.0f;
  float velocity = 2800.0f;
  float range = 900.0f;
  float bc = 0.4f;
  float wind = 10.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(weight);
    benchmark::DoNotOptimize(velocity);
    benchmark::DoNotOptimize(range);
    benchmark::DoNotOptimize(bc);
    benchmark::DoNotOptimize(wind);
    auto result = travo::ballistics::compute_single_range(weight, velocity, range, bc, wind);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_SingleRange300Yards);

}  // namespace
