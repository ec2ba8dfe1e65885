#pragma once
// A group on its target, drawn to one scale across and up: each shot with its number, the shots
// left out apart, the aim point, the group's centre, its mean-radius circle and the two shots
// whose distance is its extreme spread. As a self-contained SVG (black and white: shapes and
// dashes, no colour) or in the terminal (braille or ASCII).
#include <optional>
#include <string>
#include <vector>

#include "charts/chart.h"
#include "charts/terminal_plot.h"

namespace travo::charts {

struct TargetShot {
  Point at;           // x right and y up from the aim point, in the chart's unit
  std::string label;  // its number (or the target's id)
};

// The words of the legend (a terminal plot names its glyphs there too).
struct TargetNames {
  std::string shots = "shots";
  std::string left_out = "left out";
  std::string aim = "aim point";
  std::string centre = "centre";
  std::string mean_radius = "mean radius";
  std::string es = "extreme spread";
};

struct TargetChart {
  std::string title;
  std::string unit;  // as the scale names it: "in."
  std::vector<TargetShot> shots;     // those of the group
  std::vector<TargetShot> left_out;  // drawn apart, not in the figures
  std::optional<Point> centre;
  std::optional<double> mean_radius;
  std::optional<std::pair<Point, Point>> es;
  TargetNames names;
  std::vector<std::string> caption;  // lines under the target: its figures
};

// The square the target is drawn in, with equal steps across and up: the round step and both
// axes' ends, each a whole number of steps, covering every point and the circle.
struct TargetScale {
  double step = 1.0;
  Scale x, y;
};
TargetScale target_scale(const TargetChart& chart, int most_ticks);

std::string target_svg(const TargetChart& chart);

// The lines of the plot, without line ends: 80 columns at most.
std::vector<std::string> target_terminal(const TargetChart& chart, Glyphs glyphs);

}  // namespace travo::charts
