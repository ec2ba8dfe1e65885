#pragma once
// Bullet Path: nine entries, checked against the program limits, then the trajectory table with
// the path for every zero range, as the result screen shows it.
#include <array>
#include <string>
#include <vector>

#include "calculations/ballistics/program_limits.h"
#include "calculations/entries.h"
#include "calculations/refusal.h"
#include "calculations/shown.h"
#include "numbers/units.h"

namespace travo::calculations {

// The entries in the screen's order, which is their table's.
enum BulletPathEntry {
  kPathFactor,
  kPathIntervals,
  kPathInterval,
  kPathSightHeight,
  kPathAngle,
  kPathWeight,
  kPathVelocity,
  kPathCoefficient,
  kPathCrosswind,
};
// The table of the entries: option, data key, unit, window, default, zero rule, limit, help.
EntryTable bullet_path_entries();

// The engine of the table: the closed form of the screen, or a point-mass trajectory integrated
// over the standard G1 or G7 drag function.
enum class DragModel { ClosedForm, G1, G7 };

// The entries as typed, in the units of their unit system.
struct BulletPathEntries {
  UnitSystem units = UnitSystem::Us;
  float factor = 1.0f;
  float intervals = 9.0f;
  float interval = 0.0f;      // yds or mtr
  float sight_height = 0.0f;  // in. or cm.
  float angle = 0.0f;         // degrees
  float weight = 0.0f;        // gr. or gm.
  float velocity = 0.0f;      // f/s or m/s
  float bc = 0.0f;
  float crosswind = 10.0f;    // mph or kph
  DragModel drag = DragModel::ClosedForm;
};
// The values the windows' texts (in the table's order) stand for.
BulletPathEntries bullet_path_values(UnitSystem units, const EntryTexts& texts);

// One quantity of the table: its label at column 2, its data column and unit (by its symbol), and
// its figure at each range point from the muzzle on, each 6 cells wide at column table_col(i).
struct TableLine {
  std::string label;
  std::string key;
  std::string unit;
  std::vector<ShownFigure> cells;
};
inline int table_col(int point) { return 7 * point + 11; }

struct BulletPathResult {
  std::array<ShownRow, 2> header;  // rows 3 and 4: the factor, sight, angle, weight, coefficient, wind
  // RANGE, VELOCITY, ENERGY, TIME, MID-RANGE, DRIFT, the bore line (the distance below the line of
  // sight with the bore parallel to it), then the path for each zero range.
  std::vector<TableLine> lines;
  // The units of the range and of the lengths (path, drift), as the screens label them.
  Unit range, length;
};

inline constexpr int kPathRangeLine = 0;
inline constexpr int kPathDriftLine = 5;
inline constexpr int kPathBoreLine = 6;  // "PATH    0"; the zero ranges' lines follow

// The result screen from row 3 on as the calculation lays it out, row by row: each text at its
// row and column (the header on rows 3 and 4, the range line on row 6, the other lines from row 8
// on, each its label at column 2 and its figures at their range points' columns), and a rule
// across the frame on rows 5 and 7.
template <typename OnText, typename OnRule>
void lay_out_rows(const BulletPathResult& result, OnText&& text, OnRule&& rule) {
  const auto line = [&](int row, const TableLine& table_line) {
    text(row, Piece{table_line.label, 2});
    for (const ShownFigure& figure : table_line.cells) text(row, figure.text);
  };
  for (int row = 3; row <= 4; ++row)
    for (const Piece& piece : result.header[static_cast<std::size_t>(row - 3)]) text(row, piece);
  rule(5);
  line(6, result.lines[kPathRangeLine]);
  rule(7);
  for (std::size_t i = 1; i < result.lines.size(); ++i) line(static_cast<int>(i) + 7, result.lines[i]);
}

// Every entry must be there and not zero where a division needs it (the factor, the intervals,
// their distance, the coefficient): else the notice that not every entry is complete, at the
// entry that is not. Then the program limits in the screen's order (intervals, range, angle,
// muzzle velocity), the computation, and the velocity floor.
Outcome<BulletPathResult, LimitRefusal> bullet_path(const BulletPathEntries& entries);

}  // namespace travo::calculations
