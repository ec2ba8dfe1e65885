#include "charts/svg.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

#include "codepage/utf8.h"

namespace travo::charts {
namespace {

constexpr double kWidth = 800;
constexpr double kLeft = 90;
constexpr double kRight = 30;
constexpr double kTop = 50;
constexpr double kPanelHeight = 340;
constexpr double kPanelGap = 60;
constexpr double kLegendTop = 70;   // below the last panel: its tick labels and axis title first
constexpr double kLegendRow = 18;
constexpr double kCaptionRow = 16;
constexpr double kBottom = 16;
constexpr double kCharWidth = 6.6;  // of the 12-unit sans-serif, near enough to lay out the legend
constexpr int kMostTicks = 8;

const char* dash_array(Dash dash) {
  switch (dash) {
    case Dash::Solid: return nullptr;
    case Dash::Dashed: return "8 4";
    case Dash::Dotted: return "2 3";
    case Dash::DashDot: return "9 3 2 3";
    case Dash::LongDash: return "16 5";
  }
  return nullptr;
}

// Maps figures to the drawing of one panel.
struct Frame {
  Scale x, y;
  double left, right, top, bottom;
  double px(double v) const { return left + (v - x.min) / (x.max - x.min) * (right - left); }
  double py(double v) const { return bottom - (v - y.min) / (y.max - y.min) * (bottom - top); }
};

// One entry of the legend: a sample of what it names, then the name.
struct LegendItem {
  enum class Kind { Band, Bar, Dots, Line } kind;
  std::string name;
  Dash dash = Dash::Solid;
  std::optional<Mark> mark;
  double width = 1.5;
};

std::vector<LegendItem> legend_items(const Chart& chart) {
  std::vector<LegendItem> items;
  const auto add = [&](LegendItem item) {
    if (item.name.empty()) return;
    for (const LegendItem& known : items)
      if (known.name == item.name) return;
    items.push_back(std::move(item));
  };
  for (const Panel& p : chart.panels) {
    if (!p.bands.empty()) add({LegendItem::Kind::Band, p.bands_name});
    if (!p.bars.empty()) add({LegendItem::Kind::Bar, p.bars_name});
    for (const Dots& d : p.dots) add({LegendItem::Kind::Dots, d.name, Dash::Solid, d.mark});
    for (const Line& l : p.lines) add({LegendItem::Kind::Line, l.name, l.dash, l.mark, l.width});
  }
  return items;
}

constexpr double kSampleWidth = 30;

double item_width(const LegendItem& item) { return kSampleWidth + 6 + kCharWidth * double(character_count(item.name)) + 20; }

// The row of each legend item, filled from the left and wrapped at the right edge.
std::vector<int> legend_rows(const std::vector<LegendItem>& items) {
  std::vector<int> rows;
  double x = kLeft;
  int row = 0;
  for (const LegendItem& item : items) {
    if (x > kLeft && x + item_width(item) > kWidth - kRight) {
      ++row;
      x = kLeft;
    }
    rows.push_back(row);
    x += item_width(item);
  }
  return rows;
}

class Writer {
 public:
  explicit Writer(const Chart& chart) : chart_(chart), items_(legend_items(chart)), rows_(legend_rows(items_)) {}

  std::string document() {
    const double legend_height = rows_.empty() ? 0.0 : kLegendRow * double(rows_.back() + 1);
    const double panels_bottom = kTop + double(chart_.panels.size()) * (kPanelHeight + kPanelGap) - kPanelGap;
    const double caption_top = panels_bottom + kLegendTop + legend_height;
    const double height = caption_top + kCaptionRow * double(chart_.caption.size()) + kBottom;
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << svg_number(kWidth) << ' ' << svg_number(height)
         << "\" width=\"" << svg_number(kWidth) << "\" height=\"" << svg_number(height)
         << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
         << "<title>" << xml_text(chart_.title) << "</title>\n"
         << "<rect x=\"0\" y=\"0\" width=\"" << svg_number(kWidth) << "\" height=\"" << svg_number(height)
         << "\" fill=\"white\"/>\n"
         << "<text x=\"" << svg_number(kWidth / 2) << "\" y=\"28\" text-anchor=\"middle\" font-size=\"16\" font-weight=\"bold\">"
         << xml_text(chart_.title) << "</text>\n";
    for (std::size_t i = 0; i < chart_.panels.size(); ++i) panel(chart_.panels[i], i);
    legend(panels_bottom + kLegendTop);
    caption(caption_top + 12);
    out_ << "</svg>\n";
    return out_.str();
  }

 private:
  void panel(const Panel& p, std::size_t index) {
    const Extent e = panel_extent(chart_, p);
    Frame f{axis_scale(chart_.x, e.x_min, e.x_max, kMostTicks), axis_scale(p.y, e.y_min, e.y_max, kMostTicks), kLeft,
            kWidth - kRight, kTop + double(index) * (kPanelHeight + kPanelGap), 0};
    f.bottom = f.top + kPanelHeight;
    const bool last = index + 1 == chart_.panels.size();
    out_ << "<g>\n";
    for (const Band& b : p.bands) band(f.px(b.from), f.top, f.px(b.to) - f.px(b.from), f.bottom - f.top);
    axes(f, p, last);
    for (const Line& l : p.lines) line(f, l);
    for (const ErrorBar& b : p.bars) bar(f.px(b.x), f.py(b.y), f.py(b.low), f.py(b.high));
    for (const Dots& d : p.dots)
      for (const Point& q : d.points) mark(d.mark, f.px(q.x) + d.svg_offset, f.py(q.y));
    // Notes are edged in white so that they read where a line passes under them.
    for (const Note& n : p.notes)
      out_ << "<text x=\"" << svg_number(f.px(n.x)) << "\" y=\"" << svg_number(f.py(n.y) + (n.above ? -9 - 14 * n.line : 18 + 14 * n.line))
           << "\" text-anchor=\"middle\" stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\">" << xml_text(n.text)
           << "</text>\n";
    out_ << "</g>\n";
  }

  void band(double x, double y, double width, double height) {
    out_ << "<rect x=\"" << svg_number(x) << "\" y=\"" << svg_number(y) << "\" width=\"" << svg_number(width) << "\" height=\""
         << svg_number(height) << "\" fill=\"#e4e4e4\" stroke=\"#9a9a9a\" stroke-dasharray=\"4 3\"/>\n";
  }

  void caption(double y) {
    for (const std::string& text : chart_.caption) {
      out_ << "<text x=\"" << svg_number(kLeft) << "\" y=\"" << svg_number(y) << "\">" << xml_text(text) << "</text>\n";
      y += kCaptionRow;
    }
  }

  void axes(const Frame& f, const Panel& p, bool last) {
    const double x_step = f.x.ticks.size() > 1 ? f.x.ticks[1] - f.x.ticks[0] : 1.0;
    const double y_step = f.y.ticks.size() > 1 ? f.y.ticks[1] - f.y.ticks[0] : 1.0;
    for (const double t : f.y.ticks) {
      out_ << "<line x1=\"" << svg_number(f.left) << "\" y1=\"" << svg_number(f.py(t)) << "\" x2=\"" << svg_number(f.right)
           << "\" y2=\"" << svg_number(f.py(t)) << "\" stroke=\"#cccccc\" stroke-width=\"0.5\"/>\n"
           << "<text x=\"" << svg_number(f.left - 6) << "\" y=\"" << svg_number(f.py(t) + 4) << "\" text-anchor=\"end\">"
           << xml_text(tick_label(t, y_step)) << "</text>\n";
    }
    for (const double t : f.x.ticks) {
      out_ << "<line x1=\"" << svg_number(f.px(t)) << "\" y1=\"" << svg_number(f.bottom) << "\" x2=\"" << svg_number(f.px(t))
           << "\" y2=\"" << svg_number(f.bottom + 5) << "\" stroke=\"black\"/>\n"
           << "<text x=\"" << svg_number(f.px(t)) << "\" y=\"" << svg_number(f.bottom + 18) << "\" text-anchor=\"middle\">"
           << xml_text(tick_label(t, x_step)) << "</text>\n";
    }
    out_ << "<rect x=\"" << svg_number(f.left) << "\" y=\"" << svg_number(f.top) << "\" width=\"" << svg_number(f.right - f.left)
         << "\" height=\"" << svg_number(f.bottom - f.top) << "\" fill=\"none\" stroke=\"black\"/>\n";
    const double middle = (f.top + f.bottom) / 2;
    out_ << "<text x=\"18\" y=\"" << svg_number(middle) << "\" text-anchor=\"middle\" transform=\"rotate(-90 18 "
         << svg_number(middle) << ")\">" << xml_text(p.y.title) << "</text>\n";
    if (last)
      out_ << "<text x=\"" << svg_number((f.left + f.right) / 2) << "\" y=\"" << svg_number(f.bottom + 44)
           << "\" text-anchor=\"middle\">" << xml_text(chart_.x.title) << "</text>\n";
  }

  void stroke(const Line& l) {
    out_ << " fill=\"none\" stroke=\"black\" stroke-width=\"" << svg_number(l.width) << '"';
    if (const char* dashes = dash_array(l.dash)) out_ << " stroke-dasharray=\"" << dashes << '"';
  }

  void line(const Frame& f, const Line& l) {
    if (l.points.empty()) return;
    out_ << "<polyline";
    stroke(l);
    out_ << " points=\"";
    for (std::size_t i = 0; i < l.points.size(); ++i)
      out_ << (i ? " " : "") << svg_number(f.px(l.points[i].x)) << ',' << svg_number(f.py(l.points[i].y));
    out_ << "\"/>\n";
    if (l.mark)
      for (const Point& q : l.points) mark(*l.mark, f.px(q.x), f.py(q.y));
  }

  void bar(double x, double y, double low, double high) {
    out_ << "<line x1=\"" << svg_number(x) << "\" y1=\"" << svg_number(low) << "\" x2=\"" << svg_number(x) << "\" y2=\""
         << svg_number(high) << "\" stroke=\"black\" stroke-width=\"1.5\"/>\n";
    for (const double v : {low, high})
      out_ << "<line x1=\"" << svg_number(x - 6) << "\" y1=\"" << svg_number(v) << "\" x2=\"" << svg_number(x + 6)
           << "\" y2=\"" << svg_number(v) << "\" stroke=\"black\" stroke-width=\"1.5\"/>\n";
    out_ << "<rect x=\"" << svg_number(x - 4) << "\" y=\"" << svg_number(y - 4)
         << "\" width=\"8\" height=\"8\" fill=\"white\" stroke=\"black\" stroke-width=\"1.5\"/>\n";
  }

  // A mark centred on (x, y), open or filled: told apart by shape, not colour.
  void mark(Mark m, double x, double y) {
    const auto paint = [](bool filled) {
      return filled ? std::string(" fill=\"black\" stroke=\"black\"") : std::string(" fill=\"white\" stroke=\"black\" stroke-width=\"1.2\"");
    };
    const auto polygon = [&](std::initializer_list<Point> corners, bool filled) {
      out_ << "<polygon points=\"";
      bool first = true;
      for (const Point& c : corners) {
        out_ << (first ? "" : " ") << svg_number(x + c.x) << ',' << svg_number(y + c.y);
        first = false;
      }
      out_ << '"' << paint(filled) << "/>\n";
    };
    switch (m) {
      case Mark::Dot:
        out_ << "<circle cx=\"" << svg_number(x) << "\" cy=\"" << svg_number(y) << "\" r=\"2.5\" fill=\"black\"/>\n";
        break;
      case Mark::Circle:
        out_ << "<circle cx=\"" << svg_number(x) << "\" cy=\"" << svg_number(y) << "\" r=\"4\"" << paint(false) << "/>\n";
        break;
      case Mark::Square:
      case Mark::FilledSquare:
        out_ << "<rect x=\"" << svg_number(x - 3.5) << "\" y=\"" << svg_number(y - 3.5) << "\" width=\"7\" height=\"7\""
             << paint(m == Mark::FilledSquare) << "/>\n";
        break;
      case Mark::Triangle:
      case Mark::FilledTriangle: polygon({{0, -5}, {4.5, 3.5}, {-4.5, 3.5}}, m == Mark::FilledTriangle); break;
      case Mark::Diamond:
      case Mark::FilledDiamond: polygon({{0, -5}, {5, 0}, {0, 5}, {-5, 0}}, m == Mark::FilledDiamond); break;
      case Mark::Cross:
        out_ << "<path d=\"M" << svg_number(x - 4) << ' ' << svg_number(y - 4) << "L" << svg_number(x + 4) << ' ' << svg_number(y + 4) << "M"
             << svg_number(x - 4) << ' ' << svg_number(y + 4) << "L" << svg_number(x + 4) << ' ' << svg_number(y - 4)
             << "\" stroke=\"black\" stroke-width=\"1.5\"/>\n";
        break;
    }
  }

  // The legend under the chart, a row at a time: each item a sample and its name.
  void legend(double top) {
    double x = kLeft;
    int row = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const LegendItem& item = items_[i];
      if (rows_[i] != row) {
        row = rows_[i];
        x = kLeft;
      }
      const double y = top + kLegendRow * double(row);
      sample(item, x, y - 4);
      out_ << "<text x=\"" << svg_number(x + kSampleWidth + 6) << "\" y=\"" << svg_number(y) << "\">" << xml_text(item.name)
           << "</text>\n";
      x += item_width(item);
    }
  }

  void sample(const LegendItem& item, double x, double y) {
    switch (item.kind) {
      case LegendItem::Kind::Band: band(x, y - 6, kSampleWidth, 12); break;
      case LegendItem::Kind::Bar: bar(x + kSampleWidth / 2, y, y + 7, y - 7); break;
      case LegendItem::Kind::Dots: mark(item.mark.value_or(Mark::Dot), x + kSampleWidth / 2, y); break;
      case LegendItem::Kind::Line: {
        Line l;
        l.dash = item.dash;
        l.width = item.width;
        out_ << "<line x1=\"" << svg_number(x) << "\" y1=\"" << svg_number(y) << "\" x2=\"" << svg_number(x + kSampleWidth)
             << "\" y2=\"" << svg_number(y) << '"';
        stroke(l);
        out_ << "/>\n";
        if (item.mark) mark(*item.mark, x + kSampleWidth / 2, y);
        break;
      }
    }
  }

  const Chart& chart_;
  std::vector<LegendItem> items_;
  std::vector<int> rows_;
  std::ostringstream out_;
};

}  // namespace

std::string svg_number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

std::string xml_text(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = codepage::utf8_sequence_length(text, i);
    if (n == 0) {  // not UTF-8: the replacement character keeps the document well formed
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    if (n > 1) {
      out.append(text, i, n);
      i += n;
      continue;
    }
    const char c = text[i++];
    // XML has no place for the other control characters.
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') continue;
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string to_svg(const Chart& chart) { return Writer(chart).document(); }

}  // namespace travo::charts
