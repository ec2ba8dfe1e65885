#pragma once
// A ladder: strings of shots at stepped charges (or seating depths), with each step's figures,
// the gain from the step before, whether the strings can show it, the line over every shot and
// the longest flat run, as the command prints and charts them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/refusal.h"
#include "calculations/shown.h"
#include "engines/stats/ladder.h"
#include "numbers/units.h"

namespace travo::calculations {

enum class SteppedQuantity { Charge, Depth };

struct LadderEntries {
  UnitSystem units = UnitSystem::Us;
  SteppedQuantity by = SteppedQuantity::Charge;
  std::vector<double> charges;                 // one a step, in gr./gm. or in./mm.
  std::vector<std::vector<double>> strings;    // the velocities of each step, f/s or m/s
};

// One step as shown: every figure a text, empty where the step has none.
struct LadderRow {
  std::string charge, entries, mean, sample_sd, es, t_ci95_low, t_ci95_high, sd_ci95_low, sd_ci95_high, delta, per_unit,
      p_previous;
  bool flat = false;
};

struct LadderResult {
  stats::LadderAnalysis analysis;  // the figures the rows and the charts show
  std::vector<LadderRow> rows;
  std::string slope, slope_ci95_low, slope_ci95_high, intercept;  // empty without a line
  std::string velocity_unit;  // "f/s" or "m/s"
  std::string step_unit;      // "gr.", "gm.", "in." or "mm."
  std::string velocity_symbol, step_symbol;  // the same by their symbols, as the data name them
  std::string step_name;      // "charge" or "depth"
};

// The steps as a data table: a column for each figure of a step, its key and what it is measured
// in, in the order of ladder_row_figures.
enum class LadderUnit { None, Step, Velocity, VelocityPerStep };
struct LadderColumn {
  std::string_view key;
  LadderUnit unit = LadderUnit::None;
  bool flag = false;  // "true" or "false"
};
inline constexpr std::array<LadderColumn, 13> kLadderColumns{{
    {"charge", LadderUnit::Step},
    {"entries"},
    {"mean", LadderUnit::Velocity},
    {"sample_sd", LadderUnit::Velocity},
    {"es", LadderUnit::Velocity},
    {"t_ci95_low", LadderUnit::Velocity},
    {"t_ci95_high", LadderUnit::Velocity},
    {"sd_ci95_low", LadderUnit::Velocity},
    {"sd_ci95_high", LadderUnit::Velocity},
    {"delta", LadderUnit::Velocity},
    {"per_unit", LadderUnit::VelocityPerStep},
    {"p_previous"},
    {"flat", LadderUnit::None, true},
}};
// A step's figures in the columns' order.
std::vector<std::string> ladder_row_figures(const LadderRow& row);
// A column's unit in the result's units: "gr.", "f/s", "f/s per gr.", or none; and as the data
// name it: "gr", "ft/s", "ft/s per gr".
std::string ladder_unit(const LadderResult& result, LadderUnit unit);
std::string ladder_symbol(const LadderResult& result, LadderUnit unit);
// The line over every shot (slope, its 95% interval, intercept) and the longest run of flat steps
// (its first and last charge and how many steps), each figure empty where the ladder has none.
std::vector<NamedFigure> ladder_fit_figures(const LadderResult& result);
std::vector<NamedFigure> ladder_flat_run_figures(const LadderResult& result);

// The charges of a ladder from "40.0,40.5,41" or "START:STEP" for the given number of steps;
// none when the text is neither.
std::optional<std::vector<double>> ladder_charges(const std::string& text, std::size_t steps);

// Refused: no step, charges that do not match the strings one for one, or a string without shots.
Outcome<LadderResult, std::string> ladder(const LadderEntries& entries);

// A figure as the ladder shows it: d decimals, no "-0".
std::string ladder_figure(double value, int decimals);

}  // namespace travo::calculations
