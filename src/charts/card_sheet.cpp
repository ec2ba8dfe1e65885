/*
 * Draws a card sheet as an SVG document in two forms: a page of fixed width that grows taller with
 * its rows, and a small card of fixed size whose rows shrink to fit. Both work out the column
 * edges and positions first, then add shapes to a Drawing, which wraps them into the document at
 * the end. No font is measured: widths are estimated from character counts. SVG paints in document
 * order, so whatever lies behind a text must be added before it.
 */
#include "charts/card_sheet.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "charts/chart.h"
#include "charts/svg.h"

namespace travo::charts {
namespace {

// The width of a text in a sans-serif font, as a share of the font's size: digits and most
// letters are about half an em; enough for a column never to run into the next.
constexpr double kCharacterWidth = 0.56;
constexpr const char* kBand = "#e6e6e6";

// Writes a length with at most two decimals: 3.50 gives "3.5" and 8.00 gives "8". The point is
// always there when the zeros are stripped, so 100.00 stops at "100." and does not shrink to "1".
std::string mm(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// Ten characters at size 3.3 count as 10 * 0.56 * 3.3 = 18.48 mm.
double text_width(const std::string& text, double size) {
  return static_cast<double>(character_count(text)) * kCharacterWidth * size;
}

// Gathers the elements in the order of the calls. The size is fixed at construction, so a caller
// must know the full height before it draws anything.
class Drawing {
 public:
  Drawing(double width, double height) : width_(width), height_(height) {}

  // y is the baseline, not the top of the letters as in band; x is the start, middle or end of the
  // text, as the anchor says.
  void text(double x, double y, const std::string& content, double size, const char* anchor = "start",
            bool bold = false) {
    body_ << "<text x=\"" << mm(x) << "\" y=\"" << mm(y) << "\" font-size=\"" << mm(size) << '"';
    if (std::string(anchor) != "start") body_ << " text-anchor=\"" << anchor << '"';
    if (bold) body_ << " font-weight=\"bold\"";
    body_ << '>' << xml_text(content) << "</text>\n";
  }
  void band(double x, double y, double w, double h) {
    body_ << "<rect x=\"" << mm(x) << "\" y=\"" << mm(y) << "\" width=\"" << mm(w) << "\" height=\"" << mm(h)
          << "\" fill=\"" << kBand << "\"/>\n";
  }
  void rule(double x1, double y, double x2, double thickness, const char* colour = "black") {
    body_ << "<line x1=\"" << mm(x1) << "\" y1=\"" << mm(y) << "\" x2=\"" << mm(x2) << "\" y2=\"" << mm(y)
          << "\" stroke=\"" << colour << "\" stroke-width=\"" << mm(thickness) << "\"/>\n";
  }
  // The inset counts on both sides: 0.6 on a card of 50 by 90 leaves a dashed frame of 48.8 by
  // 88.8.
  void outline(double inset, double radius) {
    body_ << "<rect x=\"" << mm(inset) << "\" y=\"" << mm(inset) << "\" width=\"" << mm(width_ - 2 * inset)
          << "\" height=\"" << mm(height_ - 2 * inset) << "\" rx=\"" << mm(radius)
          << "\" fill=\"none\" stroke=\"black\" stroke-width=\"0.3\" stroke-dasharray=\"1.5 1\"/>\n";
  }
  std::string document(const std::string& title) const {
    std::ostringstream out;
    // The viewBox repeats the size in mm, so one drawing unit is one millimetre and font sizes are
    // in mm too.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << mm(width_) << "mm\" height=\"" << mm(height_)
        << "mm\" viewBox=\"0 0 " << mm(width_) << ' ' << mm(height_) << "\" font-family=\"sans-serif\">\n"
        << "<title>" << xml_text(title) << "</title>\n"
        << "<rect width=\"" << mm(width_) << "\" height=\"" << mm(height_) << "\" fill=\"white\"/>\n"
        << body_.str() << "</svg>\n";
    return out.str();
  }

 private:
  double width_, height_;
  std::ostringstream body_;
};

// The right edge of each column, for a table of a font size starting at x, gap apart; the first
// column (the range) right-aligned like the rest.
std::vector<double> column_edges(const CardSheet& sheet, double x, double size, double gap) {
  // The headings set the number of columns; further cells in the units or in a row are ignored.
  std::vector<double> widths(sheet.headings.size(), 0.0);
  const auto widen = [&](const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) widths[c] = std::max(widths[c], text_width(cells[c], size));
  };
  widen(sheet.headings);
  widen(sheet.units);
  for (const auto& row : sheet.rows) widen(row);
  std::vector<double> edges;
  for (const double w : widths) {
    // Widths 10 and 6 from x = 10 with a gap of 4 give the edges 20 and 30.
    x += w;
    edges.push_back(x);
    x += gap;
  }
  return edges;
}

void draw_cells(Drawing& d, const std::vector<std::string>& cells, const std::vector<double>& edges, double y,
                double size, bool bold) {
  for (std::size_t c = 0; c < cells.size() && c < edges.size(); ++c) d.text(edges[c], y, cells[c], size, "end", bold);
}

}  // namespace

std::string card_page_svg(const CardSheet& sheet) {
  constexpr double kWidth = 190.0, kMargin = 8.0;
  constexpr double kTitle = 6.0, kCondition = 3.0, kTable = 3.3, kRow = 5.0;
  // A first layout at full size, to learn how wide the table comes out.
  std::vector<double> edges = column_edges(sheet, kMargin + 2.0, kTable, 4.0);
  // A table wider than the page is drawn narrower: the gaps first.
  double right = edges.empty() ? kMargin : edges.back() + 6.0;
  double size = kTable;
  if (right > kWidth - kMargin) {
    // Font and gaps shrink by the same factor. The 8.0 stands for the 2 mm before the table and
    // the 6 mm after it, which do not shrink. With right at 208 the factor is 166 / 200 = 0.83,
    // the size 2.74 and the gap 3.32.
    size = kTable * (kWidth - 2 * kMargin - 8.0) / (right - kMargin);
    edges = column_edges(sheet, kMargin + 2.0, size, 4.0 * size / kTable);
    // There is an edge to read here: without columns right is just the margin and this branch is
    // not entered.
    right = edges.back() + 6.0;
  }
  // These sums must match the steps of the drawing below, 1.35 times the font size for each
  // condition or legend line; otherwise the table overlaps the lines or the page ends too early.
  const double table_top = kMargin + kTitle + 3.0 + static_cast<double>(sheet.conditions.size()) * kCondition * 1.35 + 3.0;
  const double rows_top = table_top + 2.0 * kRow;
  const double height = rows_top + static_cast<double>(sheet.rows.size()) * kRow + 1.5 +
                        static_cast<double>(sheet.legend_lines.size()) * kCondition * 1.35 + kMargin;
  Drawing d(kWidth, height);
  d.text(kMargin, kMargin + kTitle, sheet.title, kTitle, "start", true);
  double y = kMargin + kTitle + 3.0;
  for (const std::string& line : sheet.conditions) {
    y += kCondition * 1.35;
    // A line that goes on the one before it (given with blanks in front) is indented.
    const std::size_t text = line.find_first_not_of(' ');
    // A line of blanks alone draws nothing visible but still takes up its height.
    d.text(kMargin + (text > 0 && text != std::string::npos ? 4.0 : 0.0), y,
           text == std::string::npos ? std::string() : line.substr(text), kCondition);
  }
  const double left = kMargin, width = right - kMargin;
  draw_cells(d, sheet.headings, edges, table_top + kRow * 0.75, size, true);
  draw_cells(d, sheet.units, edges, table_top + kRow * 1.65, size * 0.85, false);
  d.rule(left, rows_top, left + width, 0.35);
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    const double top = rows_top + static_cast<double>(r) * kRow;
    // The band comes before the cells, or it would cover them.
    if (r % 2 == 1) d.band(left, top, width, kRow);
    draw_cells(d, sheet.rows[r], edges, top + kRow * 0.72, size, false);
    // There may be fewer marks than rows. The mark starts inside the 6 mm kept free after the last
    // column.
    if (r < sheet.marks.size() && !sheet.marks[r].empty()) d.text(edges.back() + 2.5, top + kRow * 0.72, sheet.marks[r], size, "start", true);
  }
  const double bottom = rows_top + static_cast<double>(sheet.rows.size()) * kRow;
  d.rule(left, bottom, left + width, 0.35);
  double legend_y = bottom + 1.5;
  for (const std::string& line : sheet.legend_lines) {
    legend_y += kCondition * 1.35;
    d.text(kMargin, legend_y, line, kCondition);
  }
  return d.document(sheet.title);
}

std::string card_cap_svg(const CardSheet& sheet) {
  constexpr double kWidth = 50.0, kHeight = 90.0, kInset = 0.6, kMargin = 3.0;
  constexpr double kTitle = 3.4, kCondition = 2.1;
  Drawing d(kWidth, kHeight);
  d.outline(kInset, 3.0);
  // The title in a smaller font where it is long, and cut short only below the smallest.
  constexpr double kSmallestTitle = 2.4, kBold = 1.12;
  const double room = kWidth - 2 * kMargin;
  std::string title = sheet.title;
  double title_size = kTitle;
  // Width grows in proportion to size, so the room divided by the width at size 1 is the size that
  // just fits. 24 characters get 44 / 15.05 = 2.92; 30 would need 2.34, are held at 2.4 and are
  // still too wide, which leaves the rest to the loop.
  if (text_width(title, kTitle) * kBold > room) title_size = std::max(kSmallestTitle, room / (text_width(title, 1.0) * kBold));
  while (title.size() > 1 && text_width(title, title_size) * kBold > room) {
    title.pop_back();
    while (!title.empty() && (static_cast<unsigned char>(title.back()) & 0xC0) == 0x80) title.pop_back();
  }
  d.text(kWidth / 2, kMargin + kTitle, title, title_size, "middle", true);
  double y = kMargin + kTitle + 0.8;
  for (const std::string& line : sheet.conditions) {
    y += kCondition * 1.25;
    d.text(kWidth / 2, y, line, kCondition, "middle");
  }
  const double table_top = y + 1.5;
  const double bottom_room = kMargin + 2.2 * static_cast<double>(sheet.legend_lines.size());
  const double rows = static_cast<double>(sheet.rows.size()) + 1.6;
  // The extra 1.6 rows hold the headings and units. With 66 mm left, 10 rows would get 5.69 each
  // and are capped at 4.6, while 20 rows get 3.06, which brings the font down to 2.38.
  const double row = std::min(4.6, (kHeight - bottom_room - table_top) / std::max(rows, 1.0));
  const double size = std::min(3.4, row * 0.78);
  // Three columns spread over the card.
  const double inner = kWidth - 2 * kMargin;
  std::vector<double> edges;
  // Equal shares whatever the cells hold, each edge 2 mm short of its share's end: three columns
  // end at 15.67, 30.33 and 45.
  for (std::size_t c = 0; c < sheet.headings.size(); ++c)
    edges.push_back(kMargin + inner * static_cast<double>(c + 1) / static_cast<double>(sheet.headings.size()) - 2.0);
  draw_cells(d, sheet.headings, edges, table_top + row * 0.8, size, true);
  draw_cells(d, sheet.units, edges, table_top + row * 1.5, size * 0.7, false);
  const double rows_top = table_top + row * 1.6 + 0.3;
  d.rule(kMargin, rows_top, kWidth - kMargin, 0.25);
  for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
    const double top = rows_top + static_cast<double>(r) * row;
    if (r % 2 == 1) d.band(kMargin, top, inner, row);
    draw_cells(d, sheet.rows[r], edges, top + row * 0.76, size, false);
    // The mark ends at 46.8, to the right of the last column's edge.
    if (r < sheet.marks.size() && !sheet.marks[r].empty()) d.text(kWidth - kMargin - 0.2, top + row * 0.76, sheet.marks[r], size * 0.8, "end");
  }
  // Placed from the bottom up, the last line at 87 mm and the one before it at 84.8, so the legend
  // keeps its place however many rows there are.
  for (std::size_t k = 0; k < sheet.legend_lines.size(); ++k)
    d.text(kWidth / 2, kHeight - kMargin - 2.2 * static_cast<double>(sheet.legend_lines.size() - 1 - k),
           sheet.legend_lines[k], 1.7, "middle");
  return d.document(sheet.title);
}

}  // namespace travo::charts
