/*
 * Draws a group of shots round an aim point, as an SVG document or as lines of text for a
 * terminal. Both start from target_scale, which gives the two axes the same step and the same
 * number of steps, so the field is square and a circle stays round. SvgWriter maps figures to
 * drawing units with px, py and length; the terminal drawing maps them to dots with TargetMapping
 * and gathers dots into character cells with cell_of. In both, the lines go in first and the marks
 * after them. The figures are measured from the aim point, which is at (0, 0).
 */
#include "charts/target_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "charts/canvas.h"
#include "charts/svg.h"

namespace travo::charts {
namespace {

// Infinite until the first add, so it may be read only after one; bounds_of sees to that by
// starting with the aim point.
struct Bounds {
  double x_min = std::numeric_limits<double>::infinity(), x_max = -std::numeric_limits<double>::infinity();
  double y_min = std::numeric_limits<double>::infinity(), y_max = -std::numeric_limits<double>::infinity();
  void add(double x, double y) {
    x_min = std::min(x_min, x);
    x_max = std::max(x_max, x);
    y_min = std::min(y_min, y);
    y_max = std::max(y_max, y);
  }
};

// The shots of the group, the aim point and the circle: the target is drawn to show them, and
// a shot left out far from them (a sighter) is left off it rather than shrink the group.
Bounds bounds_of(const TargetChart& chart) {
  Bounds b;
  // Added whatever the chart holds, so the aim point is on the target and the bounds are finite
  // even without a shot.
  b.add(0.0, 0.0);
  for (const TargetShot& shot : chart.shots) b.add(shot.at.x, shot.at.y);
  if (chart.centre) {
    // A centre without a radius counts as a single point.
    const double r = chart.mean_radius.value_or(0.0);
    b.add(chart.centre->x - r, chart.centre->y - r);
    b.add(chart.centre->x + r, chart.centre->y + r);
  }
  return b;
}

// An axis of `steps` steps that covers low to high, centred on them.
Scale axis_of(double low, double high, double step, int steps) {
  const double middle = (low + high) / 2.0;
  // The start is rounded to a multiple of the step, so the ticks fall on round values and 0 is one
  // of them. For -1.2 to 2.9 with 6 steps of 1, the middle is 0.85, the start -2.15 is rounded to
  // -2, and the axis runs from -2 to 4.
  double from = std::floor((middle - steps * step / 2.0) / step + 0.5) * step;
  // Rounding moves the start by half a step at most, and target_scale asks for at least a step
  // more than the figures span, so these two shifts matter only to a caller with less to spare.
  if (from > low) from -= step;
  if (from + steps * step < high) from += step;
  Scale scale{from, from + steps * step, {}};
  // Each tick is reckoned from the start rather than from the one before, so rounding errors don't
  // add up; one that misses 0 by a hair is set to 0.
  for (int k = 0; k <= steps; ++k) scale.ticks.push_back(std::fabs(from + k * step) < step * 1e-9 ? 0.0 : from + k * step);
  return scale;
}

// ---- SVG -------------------------------------------------------------------------------------------

constexpr double kWidth = 860;
constexpr double kPlotLeft = 80;
constexpr double kPlotTop = 60;
constexpr double kPlotSize = 500;
constexpr double kLegendLeft = 610;
constexpr double kLegendRow = 24;
constexpr double kCaptionRow = 17;
constexpr int kSvgTicks = 9;

// A title cut to so many characters, an ellipsis where it was cut.
std::string title_fit(const std::string& title, int characters) {
  // One character is held back for the ellipsis. A cut as long as the title means that nothing was
  // removed, and the title is returned as it is.
  const std::string cut = clipped(title, characters - 1);
  return cut.size() < title.size() ? cut + "\u2026" : title;
}

// The scale is worked out once, on construction, and every mapping below reads it. The chart is
// held by reference and must outlive the writer, and document() may run only once, as out_ is not
// cleared.
class SvgWriter {
 public:
  explicit SvgWriter(const TargetChart& chart) : chart_(chart), scale_(target_scale(chart, kSvgTicks)) {}

  std::string document() {
    // The 70 units hold the tick labels, 18 below the plot, and the axis title, 40 below it.
    const double caption_top = kPlotTop + kPlotSize + 70;
    const double height = caption_top + kCaptionRow * double(chart_.caption.size()) + 16;
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << svg_number(kWidth) << ' ' << svg_number(height)
         << "\" width=\"" << svg_number(kWidth) << "\" height=\"" << svg_number(height)
         << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
         << "<title>" << xml_text(chart_.title) << "</title>\n"
         << "<rect x=\"0\" y=\"0\" width=\"" << svg_number(kWidth) << "\" height=\"" << svg_number(height) << "\" fill=\"white\"/>\n"
         << "<text x=\"" << svg_number(kWidth / 2) << "\" y=\"30\" text-anchor=\"middle\" font-size=\"15\" font-weight=\"bold\">"
         << xml_text(title_fit(chart_.title, 96)) << "</text>\n";
    // The order is the layering: the white discs of the shots cover the lines under them, and the
    // centre goes on top so that no shot hides it.
    grid();
    aim();
    circle();
    spread();
    // Only these need the check. The scale was made to cover the counted shots, but not the ones
    // left out, and one beyond the edge would be drawn over the legend or the labels.
    for (const TargetShot& shot : chart_.left_out)
      if (inside(shot.at)) left_out(px(shot.at.x), py(shot.at.y), shot.label);
    for (const TargetShot& shot : chart_.shots) this->shot(px(shot.at.x), py(shot.at.y), shot.label);
    if (chart_.centre) centre(px(chart_.centre->x), py(chart_.centre->y));
    legend();
    double y = caption_top;
    for (const std::string& line : chart_.caption) {
      out_ << "<text x=\"" << svg_number(kPlotLeft) << "\" y=\"" << svg_number(y) << "\">" << xml_text(line) << "</text>\n";
      y += kCaptionRow;
    }
    out_ << "</svg>\n";
    return out_.str();
  }

 private:
  double px(double v) const { return kPlotLeft + (v - scale_.x.min) / (scale_.x.max - scale_.x.min) * kPlotSize; }
  // Turned over, because SVG counts y downward and the figures count it upward.
  double py(double v) const { return kPlotTop + kPlotSize - (v - scale_.y.min) / (scale_.y.max - scale_.y.min) * kPlotSize; }
  // Both axes span the same amount, so the x axis serves for lengths in every direction. On an
  // axis 10 units long, a radius of 1.5 becomes 75.
  double length(double v) const { return v / (scale_.x.max - scale_.x.min) * kPlotSize; }
  // The edges count as inside.
  bool inside(Point p) const { return p.x >= scale_.x.min && p.x <= scale_.x.max && p.y >= scale_.y.min && p.y <= scale_.y.max; }

  void grid() {
    for (const double t : scale_.x.ticks) {
      out_ << "<line x1=\"" << svg_number(px(t)) << "\" y1=\"" << svg_number(kPlotTop) << "\" x2=\"" << svg_number(px(t)) << "\" y2=\""
           << svg_number(kPlotTop + kPlotSize) << "\" stroke=\"#cccccc\" stroke-width=\"0.5\"/>\n"
           << "<text x=\"" << svg_number(px(t)) << "\" y=\"" << svg_number(kPlotTop + kPlotSize + 18)
           << "\" text-anchor=\"middle\">" << xml_text(tick_label(t, scale_.step)) << "</text>\n";
    }
    for (const double t : scale_.y.ticks) {
      out_ << "<line x1=\"" << svg_number(kPlotLeft) << "\" y1=\"" << svg_number(py(t)) << "\" x2=\"" << svg_number(kPlotLeft + kPlotSize)
           << "\" y2=\"" << svg_number(py(t)) << "\" stroke=\"#cccccc\" stroke-width=\"0.5\"/>\n"
           << "<text x=\"" << svg_number(kPlotLeft - 6) << "\" y=\"" << svg_number(py(t) + 4) << "\" text-anchor=\"end\">"
           << xml_text(tick_label(t, scale_.step)) << "</text>\n";
    }
    out_ << "<rect x=\"" << svg_number(kPlotLeft) << "\" y=\"" << svg_number(kPlotTop) << "\" width=\"" << svg_number(kPlotSize)
         << "\" height=\"" << svg_number(kPlotSize) << "\" fill=\"none\" stroke=\"black\"/>\n";
    const double middle = kPlotTop + kPlotSize / 2;
    out_ << "<text x=\"" << svg_number(kPlotLeft + kPlotSize / 2) << "\" y=\"" << svg_number(kPlotTop + kPlotSize + 40)
         << "\" text-anchor=\"middle\">" << xml_text("right (" + chart_.unit + ")") << "</text>\n"
         << "<text x=\"22\" y=\"" << svg_number(middle) << "\" text-anchor=\"middle\" transform=\"rotate(-90 22 " << svg_number(middle)
         << ")\">" << xml_text("up (" + chart_.unit + ")") << "</text>\n";
  }

  // The aim point: a thin cross over the whole target and a ring round its middle.
  void aim_mark(double x, double y, double reach) {
    // H and V take absolute positions, so each stroke runs from one reach before the middle to one
    // reach after it. The legend calls this too, with a shorter reach to fit its row.
    out_ << "<path d=\"M" << svg_number(x - reach) << ' ' << svg_number(y) << "H" << svg_number(x + reach) << "M" << svg_number(x) << ' '
         << svg_number(y - reach) << "V" << svg_number(y + reach) << "\" stroke=\"black\" stroke-width=\"0.8\"/>\n"
         << "<circle cx=\"" << svg_number(x) << "\" cy=\"" << svg_number(y) << "\" r=\"5\" fill=\"none\" stroke=\"black\" stroke-width=\"1.2\"/>\n";
  }
  void aim() {
    // The origin is within the scale, because bounds_of adds it, so these lines cross inside the
    // frame.
    const double x = px(0.0), y = py(0.0);
    out_ << "<path d=\"M" << svg_number(kPlotLeft) << ' ' << svg_number(y) << "H" << svg_number(kPlotLeft + kPlotSize) << "M" << svg_number(x)
         << ' ' << svg_number(kPlotTop) << "V" << svg_number(kPlotTop + kPlotSize)
         << "\" stroke=\"black\" stroke-width=\"0.8\" stroke-dasharray=\"6 4\"/>\n";
    aim_mark(x, y, 12);
  }

  void circle_at(double x, double y, double r) {
    out_ << "<circle cx=\"" << svg_number(x) << "\" cy=\"" << svg_number(y) << "\" r=\"" << svg_number(r)
         << "\" fill=\"none\" stroke=\"black\" stroke-width=\"1.5\" stroke-dasharray=\"8 4\"/>\n";
  }
  void circle() {
    // A radius of 0 has no circle to show and is left out.
    if (chart_.centre && chart_.mean_radius && *chart_.mean_radius > 0.0)
      circle_at(px(chart_.centre->x), py(chart_.centre->y), length(*chart_.mean_radius));
  }

  void segment(double x1, double y1, double x2, double y2) {
    out_ << "<line x1=\"" << svg_number(x1) << "\" y1=\"" << svg_number(y1) << "\" x2=\"" << svg_number(x2) << "\" y2=\"" << svg_number(y2)
         << "\" stroke=\"black\" stroke-width=\"2\"/>\n";
  }
  void spread() {
    // bounds_of does not look at these two ends, so they are sure to lie inside the frame only if
    // they are places of counted shots.
    if (!chart_.es) return;
    segment(px(chart_.es->first.x), py(chart_.es->first.y), px(chart_.es->second.x), py(chart_.es->second.y));
  }

  void shot(double x, double y, const std::string& label) {
    // The disc is filled with white so that the number in it can be read over the grid and the
    // dashed lines; the baseline of the number is set 3.5 lower to centre it.
    out_ << "<circle cx=\"" << svg_number(x) << "\" cy=\"" << svg_number(y)
         << "\" r=\"8\" fill=\"white\" stroke=\"black\" stroke-width=\"1.2\"/>\n";
    if (!label.empty())
      out_ << "<text x=\"" << svg_number(x) << "\" y=\"" << svg_number(y + 3.5) << "\" text-anchor=\"middle\" font-size=\"9\">"
           << xml_text(label) << "</text>\n";
  }

  void left_out(double x, double y, const std::string& label) {
    out_ << "<path d=\"M" << svg_number(x - 5) << ' ' << svg_number(y - 5) << "L" << svg_number(x + 5) << ' ' << svg_number(y + 5) << "M"
         << svg_number(x - 5) << ' ' << svg_number(y + 5) << "L" << svg_number(x + 5) << ' ' << svg_number(y - 5)
         << "\" stroke=\"black\" stroke-width=\"1.5\"/>\n";
    // The label stands to the upper right, clear of the cross, and is edged in white against the
    // lines below it. The legend passes an empty one to get the cross alone.
    if (!label.empty())
      out_ << "<text x=\"" << svg_number(x + 8) << "\" y=\"" << svg_number(y - 6) << "\" font-size=\"10\" stroke=\"white\" "
           << "stroke-width=\"3\" paint-order=\"stroke\">" << xml_text(label) << "</text>\n";
  }

  void centre(double x, double y) {
    // The white edge keeps the black diamond apart from a black line or ring beneath it.
    out_ << "<polygon points=\"" << svg_number(x) << ',' << svg_number(y - 7) << ' ' << svg_number(x + 7) << ',' << svg_number(y) << ' '
         << svg_number(x) << ',' << svg_number(y + 7) << ' ' << svg_number(x - 7) << ',' << svg_number(y)
         << "\" fill=\"black\" stroke=\"white\" stroke-width=\"1\"/>\n";
  }

  void legend_text(double y, const std::string& text) {
    out_ << "<text x=\"" << svg_number(kLegendLeft + 36) << "\" y=\"" << svg_number(y + 4) << "\">" << xml_text(text) << "</text>\n";
  }

  // The legend beside the target, and a bar one step long: the scale in the unit.
  void legend() {
    // y is the middle of the current row. Each optional entry moves it down before drawing, so an
    // absent one leaves no hole in the list.
    double y = kPlotTop + 10;
    const double sample = kLegendLeft + 14;
    shot(sample, y, "1");
    legend_text(y, chart_.names.shots);
    if (!chart_.left_out.empty()) {
      y += kLegendRow;
      left_out(sample, y, "");
      legend_text(y, chart_.names.left_out);
    }
    y += kLegendRow;
    aim_mark(sample, y, 9);
    legend_text(y, chart_.names.aim);
    if (chart_.centre) {
      y += kLegendRow;
      centre(sample, y);
      legend_text(y, chart_.names.centre);
    }
    if (chart_.mean_radius) {
      y += kLegendRow;
      // A whole circle of radius 14 would be taller than a row, so an arc of it stands in, over a
      // chord of 24 and bowed upward.
      out_ << "<path d=\"M" << svg_number(sample - 12) << ' ' << svg_number(y + 6) << "A14 14 0 0 1 " << svg_number(sample + 12) << ' '
           << svg_number(y + 6) << "\" fill=\"none\" stroke=\"black\" stroke-width=\"1.5\" stroke-dasharray=\"8 4\"/>\n";
      legend_text(y, chart_.names.mean_radius);
    }
    if (chart_.es) {
      y += kLegendRow;
      segment(sample - 12, y, sample + 12, y);
      legend_text(y, chart_.names.es);
    }
    y += 2 * kLegendRow;
    // Mapped like the plot itself, so the bar is exactly as long as the distance between two grid
    // lines.
    const double bar = length(scale_.step);
    out_ << "<path d=\"M" << svg_number(kLegendLeft) << ' ' << svg_number(y - 5) << "V" << svg_number(y + 5) << "M" << svg_number(kLegendLeft)
         << ' ' << svg_number(y) << "H" << svg_number(kLegendLeft + bar) << "M" << svg_number(kLegendLeft + bar) << ' ' << svg_number(y - 5)
         << "V" << svg_number(y + 5) << "\" stroke=\"black\" stroke-width=\"1.5\"/>\n"
         << "<text x=\"" << svg_number(kLegendLeft) << "\" y=\"" << svg_number(y + 20) << "\">"
         << xml_text("scale: " + tick_label(scale_.step, scale_.step) + " " + chart_.unit) << "</text>\n";
  }

  const TargetChart& chart_;
  TargetScale scale_;
  std::ostringstream out_;
};

// ---- The terminal ------------------------------------------------------------------------------------

constexpr int kLabelWidth = 8;
constexpr int kTerminalCols = 48;  // braille: 96 dots across and up alike; ASCII: a cell is twice as high as wide
constexpr int kTerminalRows = 24;
constexpr int kTerminalTicks = 6;

struct TargetMapping {
  TargetScale scale;
  int cols, rows;  // of the dot grid
  // One less than the number of dots, so that the ends of the axis fall on the first and last dot,
  // 0 and cols - 1.
  double dx(double v) const { return (v - scale.x.min) / (scale.x.max - scale.x.min) * (cols - 1); }
  // Rows are counted from the top, so y.max maps to row 0.
  double dy(double v) const { return (scale.y.max - v) / (scale.y.max - scale.y.min) * (rows - 1); }
};

void dotted_segment(Canvas& canvas, double x0, double y0, double x1, double y1, int gap_every, char ascii) {
  // At least as many steps as the longer side has dots, so a segment drawn without gaps has no
  // holes. The one added keeps steps above 0, and the division below defined, when both ends are
  // the same.
  const int steps = static_cast<int>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
  for (int k = 0; k <= steps; ++k) {
    // With 3, only samples 0, 3, 6 and so on are drawn; with 0, all of them are.
    if (gap_every > 0 && k % gap_every != 0) continue;
    const double t = double(k) / steps;
    canvas.dot(static_cast<int>(std::lround(x0 + (x1 - x0) * t)), static_cast<int>(std::lround(y0 + (y1 - y0) * t)), ascii);
  }
}

void dotted_circle(Canvas& canvas, const TargetMapping& m, Point centre, double radius, char ascii) {
  const double rx = radius / (m.scale.x.max - m.scale.x.min) * (m.cols - 1);
  // About one point for each dot of the circumference, 6.3 being close to twice pi: a radius of 10
  // dots gives 63 points. Small circles still get 24.
  const int points = std::max(24, static_cast<int>(rx * 6.3));
  // Braille dots stand close together, so every other point is passed over there to keep the
  // circle dotted.
  for (int k = 0; k < points; k += canvas.unicode() ? 2 : 1) {
    const double a = 2.0 * 3.14159265358979 * k / points;
    canvas.dot(static_cast<int>(std::lround(m.dx(centre.x + radius * std::cos(a)))),
               static_cast<int>(std::lround(m.dy(centre.y + radius * std::sin(a)))), ascii);
  }
}

int cell_of(const Canvas& canvas, double dot, bool across) {
  // A braille cell holds 2 dots across and 4 up, while in ASCII a dot is a cell. Dot 95 of 96
  // falls in column 47 across and in row 23 down, the last of each.
  return static_cast<int>(std::lround(dot)) / (canvas.unicode() ? (across ? 2 : 4) : 1);
}

// A label written from its shot's cell on, where its cells are free; else the shot's mark alone.
void put_label(Canvas& canvas, std::vector<std::vector<bool>>& taken, int col, int row, const std::string& label, char32_t mark) {
  // Reads the first row for the width, so taken must have at least one row.
  const int rows = static_cast<int>(taken.size()), cols = static_cast<int>(taken.front().size());
  // A shot that was left out can lie off the field, and is dropped here before taken is indexed.
  if (row < 0 || row >= rows || col < 0 || col >= cols) return;
  const int width = static_cast<int>(label.size());
  // Near the right edge the label moves left until it fits: "12" for column 47 of 48 starts at
  // column 46.
  const int first = std::clamp(col, 0, std::max(0, cols - width));
  // Width is counted in bytes, and the label is written a byte to a cell, so labels have to be
  // plain ASCII. An empty label never has room, which is how a caller asks for the mark alone.
  bool room = width > 0 && first + width <= cols;
  for (int c = first; room && c < first + width; ++c) room = !taken[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
  if (!room) {
    // Written even where the cell is taken, so of several marks on one cell the last one is
    // written over the others.
    canvas.text(col, row, mark);
    taken[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = true;
    return;
  }
  for (int i = 0; i < width; ++i) {
    canvas.text(first + i, row, static_cast<unsigned char>(label[static_cast<std::size_t>(i)]));
    taken[static_cast<std::size_t>(row)][static_cast<std::size_t>(first + i)] = true;
  }
}

std::vector<std::string> terminal_legend(const TargetChart& chart, Glyphs glyphs) {
  // The signs named here have to be kept in step with the ones target_terminal draws, for both
  // sets of glyphs.
  const bool u = glyphs == Glyphs::Unicode;
  std::string line = "12 " + chart.names.shots + " (" + (u ? "•" : "o") + " where numbers would touch)";
  if (!chart.left_out.empty()) line += std::string("  ") + (u ? "×" : "x") + " " + chart.names.left_out;
  std::string second = std::string(u ? "┼" : "+") + " " + chart.names.aim;
  if (chart.centre) second += std::string("  ") + (u ? "◆" : "X") + " " + chart.names.centre;
  if (chart.mean_radius) second += std::string("  ") + (u ? "⠂⠂" : "..") + " " + chart.names.mean_radius;
  if (chart.es) second += std::string("  ") + (u ? "⠤⠤" : "##") + " " + chart.names.es;
  return {line, second};
}

}  // namespace

TargetScale target_scale(const TargetChart& chart, int most_ticks) {
  const Bounds b = bounds_of(chart);
  double span = std::max(b.x_max - b.x_min, b.y_max - b.y_min);
  // With nothing away from the aim point there is no span to divide into steps, so 1 is used.
  if (!(span > 0.0)) span = 1.0;
  span *= 1.15;  // room round the outermost shot
  // Only the step of this scale is used. A span of 4.1 grows to 4.715 with the room added; with 6
  // ticks that gives a step of 1.
  const Scale rough = nice_scale(0.0, span, most_ticks, false);
  const double step = rough.ticks.size() > 1 ? rough.ticks[1] - rough.ticks[0] : span;
  // Enough steps for the span, and one more so that axis_of can shift its start to a round value
  // and still cover the figures: 4.715 with a step of 1 gives 5 + 1 = 6.
  const int steps = static_cast<int>(std::ceil(span / step - 1e-9)) + 1;
  return {step, axis_of(b.x_min, b.x_max, step, steps), axis_of(b.y_min, b.y_max, step, steps)};
}

std::string target_svg(const TargetChart& chart) { return SvgWriter(chart).document(); }

std::vector<std::string> target_terminal(const TargetChart& chart, Glyphs glyphs) {
  const bool unicode = glyphs == Glyphs::Unicode;
  Canvas canvas(kTerminalCols, kTerminalRows, glyphs);
  // The size in dots is asked of the canvas, since it differs between braille and ASCII.
  const TargetMapping m{target_scale(chart, kTerminalTicks), canvas.dot_cols(), canvas.dot_rows()};
  // The aim point's lines, dotted, then the circle, the spread, and the marks over them.
  dotted_segment(canvas, m.dx(0.0), 0, m.dx(0.0), m.rows - 1, unicode ? 3 : 2, ':');
  dotted_segment(canvas, 0, m.dy(0.0), m.cols - 1, m.dy(0.0), unicode ? 3 : 2, '-');
  if (chart.centre && chart.mean_radius && *chart.mean_radius > 0.0) dotted_circle(canvas, m, *chart.centre, *chart.mean_radius, '.');
  if (chart.es)
    dotted_segment(canvas, m.dx(chart.es->first.x), m.dy(chart.es->first.y), m.dx(chart.es->second.x), m.dy(chart.es->second.y),
                   0, '#');
  // One flag for each character cell that already holds a mark or a label, so that put_label
  // doesn't run two numbers together.
  std::vector<std::vector<bool>> taken(static_cast<std::size_t>(kTerminalRows), std::vector<bool>(kTerminalCols, false));
  const auto col = [&](double x) { return cell_of(canvas, m.dx(x), true); };
  const auto row = [&](double y) { return cell_of(canvas, m.dy(y), false); };
  // This cell isn't flagged, so a shot's number may be written over the aim point. The centre's
  // cell below is flagged, and a number that would cross it gives way to the plain mark.
  canvas.text(col(0.0), row(0.0), unicode ? U'┼' : U'+');
  if (chart.centre) {
    canvas.text(col(chart.centre->x), row(chart.centre->y), unicode ? U'◆' : U'X');
    taken[static_cast<std::size_t>(std::clamp(row(chart.centre->y), 0, kTerminalRows - 1))]
         [static_cast<std::size_t>(std::clamp(col(chart.centre->x), 0, kTerminalCols - 1))] = true;
  }
  // These go before the counted shots, whose numbers then keep clear of them.
  for (const TargetShot& shot : chart.left_out) put_label(canvas, taken, col(shot.at.x), row(shot.at.y), "", unicode ? U'×' : U'x');
  for (const TargetShot& shot : chart.shots)
    put_label(canvas, taken, col(shot.at.x), row(shot.at.y), shot.label, unicode ? U'•' : U'o');

  std::vector<std::string> out;
  out.push_back(title_fit(chart.title, 80));
  out.push_back("up (" + chart.unit + ")");
  std::vector<std::string> labels(kTerminalRows);
  for (const double t : m.scale.y.ticks) {
    const int r = row(t);
    if (r >= 0 && r < kTerminalRows) labels[static_cast<std::size_t>(r)] = tick_label(t, m.scale.step);
  }
  for (std::string& line : framed_rows(canvas, labels, kLabelWidth)) out.push_back(std::move(line));
  // Eight columns more than the plot, so that the label of the last tick can run past the right
  // edge.
  std::string ticks(static_cast<std::size_t>(kTerminalCols + 8), ' ');
  int free_from = 0;
  for (const double t : m.scale.x.ticks) {
    const std::string label = tick_label(t, m.scale.step);
    const int first = std::max(0, col(t) - static_cast<int>(label.size()) / 2);
    // A label that would touch the one before it is dropped. "1.5" centred on column 10 fills 9 to
    // 11, and free_from becomes 13, leaving a blank between them.
    if (first < free_from || first + label.size() > ticks.size()) continue;
    ticks.replace(static_cast<std::size_t>(first), label.size(), label);
    free_from = first + static_cast<int>(label.size()) + 1;
  }
  out.push_back(std::string(kLabelWidth + 1, ' ') + ticks);
  out.push_back(std::string(kLabelWidth + 1 + kTerminalCols / 2 - 6, ' ') + "right (" + chart.unit + ")");
  for (std::string& line : terminal_legend(chart, glyphs)) out.push_back(std::move(line));
  for (const std::string& line : chart.caption) out.push_back(line);
  for (std::string& line : out) {
    // Cut first and stripped after, as a cut may leave blanks at the end; this holds for the
    // captions too.
    line = clipped(line, 80);
    while (!line.empty() && line.back() == ' ') line.pop_back();
  }
  return out;
}

}  // namespace travo::charts
