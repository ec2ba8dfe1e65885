#pragma once
// A ladder: strings of shots at stepped charges (or seating depths), with each step's figures,
// the gain from the step before, whether the strings can show it, the line over every shot and
// the longest flat run, as the command prints and charts them. A step is measured by its
// velocities, by the height of its impacts on the target, or by the size of its group.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/refusal.h"
#include "calculations/shown.h"
#include "calculations/stats/string_entries.h"
#include "chronograph/chronograph.h"
#include "engines/stats/ladder.h"
#include "numbers/units.h"

namespace travo::calculations {

enum class SteppedQuantity { Charge, Depth };

// The ladder's own entry: what a step is measured by (velocity, vertical or group).
StringEntryTable ladder_measure_entries();
// The measure the text names; none for a word that names none.
std::optional<stats::LadderMeasure> ladder_measure(const std::optional<std::string>& text);
std::string_view ladder_measure_name(stats::LadderMeasure measure);

struct LadderEntries {
  UnitSystem units = UnitSystem::Us;
  SteppedQuantity by = SteppedQuantity::Charge;
  std::vector<double> charges;                 // one a step, in gr./gm. or in./mm.
  std::vector<std::vector<double>> strings;    // the velocities of each step, f/s or m/s
  stats::LadderMeasure measure = stats::LadderMeasure::Velocity;
  std::vector<std::vector<stats::Impact>> impacts;  // by vertical and group: each step's, in in. or cm.
};

// The impacts of a string as a step takes them, in the unit system's length: those of its group
// (no sighter, no hidden shot, rows with an impact), angles turned to lengths at the distance on
// its title line. Refused: angles without a distance.
Outcome<std::vector<stats::Impact>, std::string> step_impacts(const chronograph::Series& series, UnitSystem units);

// One step as shown: every figure a text, empty where the step has none. By vertical the figures
// of the impacts' heights; by group its sigma with its interval and its mean radius, the change of
// sigma as delta and the F test's p.
struct LadderRow {
  std::string charge, entries, mean, sample_sd, es, t_ci95_low, t_ci95_high, sd_ci95_low, sd_ci95_high, delta, per_unit,
      p_previous;
  bool flat = false;
  std::string sigma, sigma_ci95_low, sigma_ci95_high, mean_radius;
};

struct LadderResult {
  stats::LadderAnalysis analysis;  // the figures the rows and the charts show
  std::vector<LadderRow> rows;
  std::string slope, slope_ci95_low, slope_ci95_high, intercept;  // empty without a line
  std::string velocity_unit;  // "f/s" or "m/s"
  std::string step_unit;      // "gr.", "gm.", "in." or "mm."
  std::string velocity_symbol, step_symbol;  // the same by their symbols, as the data name them
  std::string step_name;      // "charge" or "depth"
  stats::LadderMeasure measure = stats::LadderMeasure::Velocity;
  std::string measure_unit;   // what the figures are in: the velocity's unit, or the length's (in. or cm.)
  std::string measure_symbol; // the length's by its symbol (in or cm); empty by velocity
};

// The steps as a data table: a column for each figure of a step, its key and what it is measured
// in, in the order of ladder_row_figures.
enum class LadderUnit { None, Step, Velocity, VelocityPerStep };
struct LadderColumn {
  std::string_view key;
  LadderUnit unit = LadderUnit::None;
  bool flag = false;  // "true" or "false"
};
// By velocity and by vertical.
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
// By group.
inline constexpr std::array<LadderColumn, 11> kLadderGroupColumns{{
    {"charge", LadderUnit::Step},
    {"entries"},
    {"sigma", LadderUnit::Velocity},
    {"sigma_ci95_low", LadderUnit::Velocity},
    {"sigma_ci95_high", LadderUnit::Velocity},
    {"mean_radius", LadderUnit::Velocity},
    {"es", LadderUnit::Velocity},
    {"delta", LadderUnit::Velocity},
    {"per_unit", LadderUnit::VelocityPerStep},
    {"p_previous"},
    {"flat", LadderUnit::None, true},
}};
// The columns of the measure.
std::span<const LadderColumn> ladder_columns(stats::LadderMeasure measure);
// A step's figures in the columns' order (by velocity and vertical; by group with kLadderGroupColumns).
std::vector<std::string> ladder_row_figures(const LadderRow& row, stats::LadderMeasure measure = stats::LadderMeasure::Velocity);
// A column's unit as the data name it: "gr", "ft/s" (or by vertical and group "in"), "ft/s per gr",
// or none.
std::string ladder_symbol(const LadderResult& result, LadderUnit unit);
// The line over every shot (slope, its 95% interval, intercept) and the longest run of flat steps
// (its first and last charge and how many steps), each figure empty where the ladder has none.
std::vector<NamedFigure> ladder_fit_figures(const LadderResult& result);
std::vector<NamedFigure> ladder_flat_run_figures(const LadderResult& result);

// The charges of a ladder from "40.0,40.5,41" or "START:STEP" for the given number of steps;
// none when the text is neither, or its step is 0.
std::optional<std::vector<double>> ladder_charges(const std::string& text, std::size_t steps);

// Refused: no step, charges that do not match the strings one for one, or a string without shots
// (by vertical and group, without an impact).
Outcome<LadderResult, std::string> ladder(const LadderEntries& entries);

// A figure as the ladder shows it: d decimals, no "-0".
std::string ladder_figure(double value, int decimals);

}  // namespace travo::calculations
