#include "charts/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace travo::charts {
namespace {

struct Range {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void add(double v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
  bool empty() const { return low > high; }
};

void add_panel_x(Range& x, const Panel& p) {
  for (const Band& b : p.bands) {
    x.add(b.from);
    x.add(b.to);
  }
  for (const Line& l : p.lines)
    for (const Point& q : l.points) x.add(q.x);
  for (const Dots& d : p.dots)
    for (const Point& q : d.points) x.add(q.x);
  for (const ErrorBar& b : p.bars) x.add(b.x);
}

void add_panel_y(Range& y, const Panel& p) {
  for (const Line& l : p.lines)
    for (const Point& q : l.points) y.add(q.y);
  for (const Dots& d : p.dots)
    for (const Point& q : d.points) y.add(q.y);
  for (const ErrorBar& b : p.bars) {
    y.add(b.low);
    y.add(b.high);
  }
}

}  // namespace

Scale nice_scale(double low, double high, int most_ticks, bool round_out) {
  if (!(high > low)) {
    const double pad = low == 0.0 ? 1.0 : std::fabs(low) * 0.05;
    low -= pad;
    high += pad;
  }
  const double rough = (high - low) / std::max(1, most_ticks - 1);
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = power;
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    step = factor * power;
    if (step >= rough) break;
  }
  Scale scale{low, high, {}};
  const double first = std::ceil(low / step - 1e-9) * step;
  const double last = std::floor(high / step + 1e-9) * step;
  if (round_out) {
    scale.min = std::min(low, std::floor(low / step + 1e-9) * step);
    scale.max = std::max(high, std::ceil(high / step - 1e-9) * step);
  }
  const double from = round_out ? scale.min : first;
  const double to = round_out ? scale.max : last;
  for (int k = 0; from + k * step <= to + step * 1e-6; ++k) {
    const double t = from + k * step;
    scale.ticks.push_back(std::fabs(t) < step * 1e-9 ? 0.0 : t);
  }
  return scale;
}

Scale axis_scale(const Axis& axis, double low, double high, int most_ticks) {
  const bool given = axis.min.has_value() && axis.max.has_value();
  return nice_scale(axis.min.value_or(low), axis.max.value_or(high), most_ticks, !given);
}

double least_spacing(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  double spacing = 0.0;
  for (std::size_t k = 1; k < values.size(); ++k)
    if (const double gap = values[k] - values[k - 1]; gap > 0.0 && (spacing == 0.0 || gap < spacing)) spacing = gap;
  if (spacing == 0.0 && !values.empty()) spacing = std::max(std::fabs(values.front()) * 0.05, 0.1);
  return spacing;
}

void set_range_with_room(Axis& axis, double low, double high, double room_below, double room_above) {
  const double span = high > low ? high - low : std::max(std::fabs(high) * 0.01, 1.0);
  axis.min = low - room_below * span;
  axis.max = high + room_above * span;
}

Extent panel_extent(const Chart& chart, const Panel& panel) {
  Range x, y;
  for (const Panel& p : chart.panels) add_panel_x(x, p);
  add_panel_y(y, panel);
  if (x.empty()) x = {0.0, 1.0};
  if (y.empty()) y = {0.0, 1.0};
  return {x.low, x.high, y.low, y.high};
}

std::size_t character_count(const std::string& text) {
  std::size_t n = 0;
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::string tick_label(double value, double step) {
  int decimals = 0;
  while (decimals < 6 && std::fabs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-6)
    ++decimals;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s(text);
  if (s.starts_with('-') && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);  // no "-0"
  return s;
}

}  // namespace travo::charts
