#include <benchmark/benchmark.h>

#include "calculations/ballistics/card.h"
#include "calculations/ballistics/card_solution.h"

namespace {

using namespace travo::calculations;
using travo::ballistics::DragFunction;

// The README's card: a 6.5 mm 140 gr G7 0.305 at 2710 ft/s, 100 yd zero, 5000 ft, 10 mph from
// 10 o'clock, a 1:8 twist, fired east at 45 degrees north.
CardInput readme_card(double step_yd, double last_yd) {
  CardInput in;
  in.drag = &travo::ballistics::standard_drag_table(DragFunction::G7);
  in.bc = {{0.0, 0.305}};
  in.weight_gr = 140.0;
  in.muzzle_velocity = 2710.0;
  in.sight_height = 1.5;
  in.air = {travo::ballistics::icao_temperature_f(5000.0),
            travo::ballistics::icao_pressure_inhg(5000.0), 0.0};
  in.zero_range = 300.0;
  in.ranges = *card_ranges(0.0, 3.0 * step_yd, 3.0 * last_yd);
  in.wind_mph = 10.0;
  in.wind_clock = 10.0;
  in.spin = CardSpin{8.0, 1.37, 0.264};
  in.earth = travo::ballistics::EarthRotation{45.0, 90.0};
  return in;
}

void run_card(benchmark::State& state, const CardInput& in) {
  for (auto _ : state) {
    auto card = solve_card(in);
    benchmark::DoNotOptimize(card);
  }
}

// 31 rows with spin drift and the Earth's rotation, the zero search included: every 50 yd to
// 1500 yd, and every 100 yd to 3000 yd (through the speed of sound).
void BM_Card31RowsTo1500Yards(benchmark::State& state) {
  run_card(state, readme_card(50.0, 1500.0));
}
BENCHMARK(BM_Card31RowsTo1500Yards);

void BM_Card31RowsTo3000Yards(benchmark::State& state) {
  run_card(state, readme_card(100.0, 3000.0));
}
BENCHMARK(BM_Card31RowsTo3000Yards);

// The default card: every 100 yd to 1000 yd.
void BM_Card11RowsTo1000Yards(benchmark::State& state) {
  run_card(state, readme_card(100.0, 1000.0));
}
BENCHMARK(BM_Card11RowsTo1000Yards);

void BM_CardZero(benchmark::State& state) {
  const CardInput in = readme_card(100.0, 1000.0);
  for (auto _ : state) {
    auto zero = card_zero(in);
    benchmark::DoNotOptimize(zero);
  }
}
BENCHMARK(BM_CardZero);

void BM_CardPointBlank(benchmark::State& state) {
  const CardInput in = readme_card(100.0, 1000.0);
  for (auto _ : state) {
    auto found = point_blank_range(in, 8.0);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_CardPointBlank);

// Truing the muzzle velocity to 30 MOA at 1000 yd: a zero and a flight for every value tried.
void BM_CardTrueVelocity(benchmark::State& state) {
  const CardInput in = readme_card(100.0, 1000.0);
  for (auto _ : state) {
    auto trued = true_card(in, {3000.0, 30.0, TrueDrop::Unit::Moa}, TrueBy::MuzzleVelocity);
    benchmark::DoNotOptimize(trued);
  }
}
BENCHMARK(BM_CardTrueVelocity);

// The whole calculation of travo card from the entries' texts: read and checked, converted, the
// zero, 31 rows with spin drift and the Earth's rotation, and the result with its texts.
void BM_CardFromEntries31Rows(benchmark::State& state) {
  CardTexts texts;
  texts.units = travo::UnitSystem::Us;
  const std::pair<CardEntry, const char*> given[] = {
      {kCardBc, "0.305"},        {kCardWeight, "140"},       {kCardVelocity, "2710"}, {kCardLength, "1.37"},
      {kCardDiameter, "0.264"},  {kCardTwist, "8"},          {kCardAltitude, "5000"}, {kCardWind, "10"},
      {kCardWindFrom, "10"},     {kCardRanges, "0:50:1500"}, {kCardLatitude, "45"},   {kCardAzimuth, "90"}};
  for (const auto& [entry, text] : given) texts.given[entry] = text;
  for (auto _ : state) {
    auto request = card_request(texts);
    auto card = solve_card_request(*request);
    auto sheet = card_sheet_text(*card);
    benchmark::DoNotOptimize(sheet);
  }
}
BENCHMARK(BM_CardFromEntries31Rows);

}  // namespace
