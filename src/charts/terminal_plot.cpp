#include "charts/terminal_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "charts/canvas.h"

namespace travo::charts {
namespace {

constexpr int kLabelWidth = 8;  // the y labels, right-aligned, then the axis
constexpr int kMostTicks = 6;

char ascii_of(Dash dash) {
  switch (dash) {
    case Dash::Solid: return '#';
    case Dash::Dashed: return '-';
    case Dash::Dotted: return ':';
    case Dash::DashDot: return '~';
    case Dash::LongDash: return '=';
  }
  return '#';
}

struct Mapping {
  Scale x, y;
  int cols, rows;  // of the dot grid
  double dx(double v) const { return (v - x.min) / (x.max - x.min) * (cols - 1); }
  double dy(double v) const { return (y.max - v) / (y.max - y.min) * (rows - 1); }
};

// Whether the kth dot of a line in braille is left out: the pattern of its dashes.
bool gap_at(Dash dash, int k) {
  switch (dash) {
    case Dash::Solid: return false;
    case Dash::Dashed: return k % 6 >= 4;
    case Dash::Dotted: return k % 3 != 0;
    case Dash::DashDot: return k % 9 == 5 || k % 9 >= 7;
    case Dash::LongDash: return k % 10 >= 8;
  }
  return false;
}

void draw_line(Canvas& canvas, const Mapping& m, const Line& line) {
  const char ascii = ascii_of(line.dash);
  for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
    const double x0 = m.dx(line.points[i].x), y0 = m.dy(line.points[i].y);
    const double x1 = m.dx(line.points[i + 1].x), y1 = m.dy(line.points[i + 1].y);
    const int steps = static_cast<int>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
    for (int k = 0; k <= steps; ++k) {
      // Dashed and dotted lines leave gaps along their length.
      if (canvas.unicode() && gap_at(line.dash, k)) continue;
      const double t = double(k) / steps;
      canvas.dot(static_cast<int>(std::lround(x0 + (x1 - x0) * t)), static_cast<int>(std::lround(y0 + (y1 - y0) * t)),
                 ascii);
    }
  }
}

// The text cell a figure falls in.
int cell_col(const Canvas& canvas, const Mapping& m, double x) {
  return static_cast<int>(std::lround(m.dx(x))) / (canvas.unicode() ? 2 : 1);
}
int cell_row(const Canvas& canvas, const Mapping& m, double y) {
  return static_cast<int>(std::lround(m.dy(y))) / (canvas.unicode() ? 4 : 1);
}

// Each note centred on its column, moved inside the plotting area; a note that would touch one
// already written on its row (no blank between them) is left out rather than written over it.
void draw_notes(Canvas& canvas, const Mapping& m, const std::vector<Note>& notes) {
  const int cols = canvas.dot_cols() / (canvas.unicode() ? 2 : 1);
  const int rows = canvas.dot_rows() / (canvas.unicode() ? 4 : 1);
  std::vector<std::vector<bool>> taken(static_cast<std::size_t>(rows), std::vector<bool>(static_cast<std::size_t>(cols), false));
  for (const Note& n : notes) {
    const int row = cell_row(canvas, m, n.y) + (n.above ? -1 - n.line : 1 + n.line);
    const int width = static_cast<int>(n.text.size());
    if (row < 0 || row >= rows || width == 0 || width > cols) continue;
    const int first = std::clamp(cell_col(canvas, m, n.x) - (width - 1) / 2, 0, cols - width);
    auto& used = taken[static_cast<std::size_t>(row)];
    const auto free = [&](int c) { return c < 0 || c >= cols || !used[static_cast<std::size_t>(c)]; };
    bool room = true;
    for (int c = first - 1; c <= first + width; ++c) room = room && free(c);
    if (!room) continue;
    for (int i = 0; i < width; ++i) {
      canvas.text(first + i, row, static_cast<unsigned char>(n.text[static_cast<std::size_t>(i)]));
      used[static_cast<std::size_t>(first + i)] = true;
    }
  }
}

void draw_panel(Canvas& canvas, const Mapping& m, const Panel& p) {
  const int rows = canvas.dot_rows() / (canvas.unicode() ? 4 : 1);
  for (const Band& b : p.bands)
    for (int c = cell_col(canvas, m, b.from); c <= cell_col(canvas, m, b.to); ++c)
      for (int r = 0; r < rows; ++r) canvas.shade(c, r);
  for (const Line& l : p.lines) draw_line(canvas, m, l);
  for (const ErrorBar& b : p.bars) {
    const int col = cell_col(canvas, m, b.x);
    for (int r = cell_row(canvas, m, b.high); r <= cell_row(canvas, m, b.low); ++r)
      canvas.text(col, r, canvas.unicode() ? U'│' : U'|');
    canvas.text(col, cell_row(canvas, m, b.y), canvas.unicode() ? U'■' : U'o');
  }
  for (const Dots& d : p.dots)
    for (const Point& q : d.points) {
      if (canvas.unicode() && d.terminal_offset == 0) {
        canvas.dot(static_cast<int>(std::lround(m.dx(q.x))), static_cast<int>(std::lround(m.dy(q.y))), '*');
      } else {
        canvas.text(cell_col(canvas, m, q.x) + d.terminal_offset, cell_row(canvas, m, q.y),
                    canvas.unicode() ? U'•' : U'*');
      }
    }
  draw_notes(canvas, m, p.notes);
}

std::string centred(const std::string& text, int width) {
  return std::string(static_cast<std::size_t>(std::max(0, (width - static_cast<int>(character_count(text))) / 2)), ' ') + text;
}

// The tick labels of the horizontal axis under the plotting area, each centred on its column.
std::string x_labels(const Scale& x, int cols, Glyphs glyphs) {
  std::string line(static_cast<std::size_t>(cols), ' ');
  const double step = x.ticks.size() > 1 ? x.ticks[1] - x.ticks[0] : 1.0;
  int free_from = 0;
  for (const double t : x.ticks) {
    const std::string label = tick_label(t, step);
    const int col = static_cast<int>(std::lround((t - x.min) / (x.max - x.min) * (cols - 1)));
    const int first = std::clamp(col - static_cast<int>(label.size()) / 2, 0, cols - static_cast<int>(label.size()));
    if (first < free_from) continue;  // no room beside the one before
    line.replace(static_cast<std::size_t>(first), label.size(), label);
    free_from = first + static_cast<int>(label.size()) + 1;
  }
  (void)glyphs;
  return line;
}

}  // namespace

std::vector<std::string> to_terminal(const Chart& chart, Glyphs glyphs, PlotSize size) {
  const bool unicode = glyphs == Glyphs::Unicode;
  const int cols = size.width - kLabelWidth - 1;
  std::vector<std::string> out;
  // The texts of the chart are cut at the width: no line is wider than the terminal.
  out.push_back(centred(clipped(chart.title, size.width), size.width));
  Scale x_scale;
  std::string axis;
  for (const Panel& p : chart.panels) {
    const Extent e = panel_extent(chart, p);
    Canvas canvas(cols, size.panel_rows, glyphs);
    const Mapping m{axis_scale(chart.x, e.x_min, e.x_max, kMostTicks), axis_scale(p.y, e.y_min, e.y_max, kMostTicks),
                    canvas.dot_cols(), canvas.dot_rows()};
    x_scale = m.x;
    draw_panel(canvas, m, p);
    out.push_back(clipped(p.y.title, size.width));
    const double step = m.y.ticks.size() > 1 ? m.y.ticks[1] - m.y.ticks[0] : 1.0;
    std::vector<std::string> labels(static_cast<std::size_t>(size.panel_rows));
    for (const double t : m.y.ticks) {
      const int row = static_cast<int>(std::lround(m.dy(t))) / (unicode ? 4 : 1);
      if (row >= 0 && row < size.panel_rows) labels[static_cast<std::size_t>(row)] = tick_label(t, step);
    }
    std::vector<std::string> rows = framed_rows(canvas, labels, kLabelWidth);
    axis = rows.back();
    rows.pop_back();
    for (std::string& row : rows) out.push_back(std::move(row));
  }
  out.push_back(axis);
  out.push_back(std::string(kLabelWidth + 1, ' ') + x_labels(x_scale, cols, glyphs));
  out.push_back(centred(clipped(chart.x.title, size.width), size.width));
  for (const std::string& line : chart.caption) out.push_back(clipped(line, size.width));
  for (std::string& line : out)
    while (!line.empty() && line.back() == ' ') line.pop_back();
  return out;
}

}  // namespace travo::charts
