#pragma once
// A chart as figures on axes, before it is drawn: panels stacked one above the other, sharing
// the horizontal quantity, each with its lines, dots, error bars, texts and shaded spans. The SVG
// writer and the terminal plot draw the same chart, so both show the figures the tables show.
#include <optional>
#include <string>
#include <vector>

namespace travo::charts {

struct Point {
  double x = 0.0;
  double y = 0.0;
};

// Told apart without colour: a chart must read when printed in black and white.
enum class Dash { Solid, Dashed, Dotted, DashDot, LongDash };
enum class Mark { Dot, Circle, Square, FilledSquare, Triangle, FilledTriangle, Diamond, FilledDiamond, Cross };

struct Line {
  std::string name;  // in the legend; empty: none
  std::vector<Point> points;
  Dash dash = Dash::Solid;
  std::optional<Mark> mark;  // drawn at each point (in the SVG)
  double width = 1.5;        // of the stroke, in the SVG
};

struct Dots {
  std::string name;
  std::vector<Point> points;
  Mark mark = Mark::Dot;
  // Dots that share an x with a bar stand beside it: columns to the right of x in the terminal,
  // units of the drawing to the right in the SVG.
  int terminal_offset = 0;
  double svg_offset = 0.0;
};

// A mean with its spread: a mark at y, a bar from low to high.
struct ErrorBar {
  double x = 0.0;
  double y = 0.0;
  double low = 0.0;
  double high = 0.0;
};

// A text above or below a point of the chart; line 0 is the nearest, line 1 the next out.
struct Note {
  double x = 0.0;
  double y = 0.0;
  std::string text;
  bool above = true;
  int line = 0;
};

// A shaded span of the horizontal axis.
struct Band {
  double from = 0.0;
  double to = 0.0;
};

struct Axis {
  std::string title;  // with its unit: "Velocity (f/s)"
  std::optional<double> min;  // the range the figures cover, unless given
  std::optional<double> max;
};

struct Panel {
  Axis y;
  std::string bars_name;   // the legend's words for the error bars and for the bands; empty: none
  std::string bands_name;
  std::vector<Band> bands;
  std::vector<Line> lines;
  std::vector<Dots> dots;
  std::vector<ErrorBar> bars;
  std::vector<Note> notes;
};

struct Chart {
  std::string title;
  Axis x;
  std::vector<Panel> panels;
  std::vector<std::string> caption;  // lines under the chart (and its legend): what its marks mean
};

// Where an axis runs and the round values it is marked at (1, 2 or 5 times a power of ten).
struct Scale {
  double min = 0.0;
  double max = 1.0;
  std::vector<double> ticks;
};
// The axis from low to high, or, rounded out, from the round value at or below low to the one at
// or above high.
Scale nice_scale(double low, double high, int most_ticks, bool round_out);
// The scale of an axis over the figures it covers: its own range when it has one, else rounded out.
Scale axis_scale(const Axis& axis, double low, double high, int most_ticks);

// The least distance between two different values, how far apart marks at them stand; values all
// alike: a twentieth of their size, at least 0.1.
double least_spacing(std::vector<double> values);
// The axis over low to high with room below and above for notes, as fractions of the span; a span
// of none is taken as 1% of high, at least 1.
void set_range_with_room(Axis& axis, double low, double high, double room_below, double room_above);

// The range the figures of every panel cover horizontally, and those of this panel vertically.
struct Extent {
  double x_min, x_max, y_min, y_max;
};
Extent panel_extent(const Chart& chart, const Panel& panel);

// A tick value as a label: no more decimals than the step between ticks needs.
std::string tick_label(double value, double step);

// The characters of a UTF-8 text, each taken as one column wide.
std::size_t character_count(const std::string& text);

}  // namespace travo::charts
