#pragma once
// The plotting area of a terminal chart: each cell a text character or a pattern of braille dots
// (two by four a cell), or in plain ASCII one point a cell; cells may be shaded.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "charts/terminal_plot.h"

namespace travo::charts {

inline std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// One panel's plotting area: each cell a text character or a pattern of braille dots.
class Canvas {
 public:
  Canvas(int cols, int rows, Glyphs glyphs) : cols_(cols), rows_(rows), glyphs_(glyphs),
      text_(static_cast<std::size_t>(cols * rows), 0), dots_(static_cast<std::size_t>(cols * rows), 0) {}

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  int dot_cols() const { return cols_ * (unicode() ? 2 : 1); }
  int dot_rows() const { return rows_ * (unicode() ? 4 : 1); }
  bool unicode() const { return glyphs_ == Glyphs::Unicode; }

  // A point of the dot grid; in ASCII the cell shows the line's own character.
  void dot(int x, int y, char ascii) {
    if (x < 0 || y < 0 || x >= dot_cols() || y >= dot_rows()) return;
    if (!unicode()) {
      if (!text_[index(x, y)]) text_[index(x, y)] = static_cast<unsigned char>(ascii);
      return;
    }
    static constexpr std::uint8_t kBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    dots_[index(x / 2, y / 4)] |= kBits[y % 4][x % 2];
  }

  void text(int col, int row, char32_t c) {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
    text_[index(col, row)] = c;
  }

  void shade(int col, int row) {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
    shaded_.push_back(index(col, row));
  }

  std::string row(int r) const {
    std::string out;
    for (int c = 0; c < cols_; ++c) {
      const std::size_t i = index(c, r);
      if (text_[i]) {
        out += utf8(text_[i]);
      } else if (dots_[i]) {
        out += utf8(0x2800 + dots_[i]);
      } else if (std::find(shaded_.begin(), shaded_.end(), i) != shaded_.end()) {
        out += unicode() ? utf8(0x2591) : std::string(".");
      } else {
        out += ' ';
      }
    }
    return out;
  }

 private:
  std::size_t index(int col, int row) const { return static_cast<std::size_t>(row * cols_ + col); }

  int cols_, rows_;
  Glyphs glyphs_;
  std::vector<char32_t> text_;
  std::vector<std::uint8_t> dots_;
  std::vector<std::size_t> shaded_;
};

// The first `width` characters of a UTF-8 text.
inline std::string clipped(const std::string& text, int width) {
  int n = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n++ == width) return text.substr(0, i);
  return text;
}

inline std::string padded_left(const std::string& text, int width) {
  return text.size() >= static_cast<std::size_t>(width) ? text : std::string(width - text.size(), ' ') + text;
}

// The rows of the plotting area, each after its tick label (right-aligned before the axis) and
// the vertical axis, marked where a label stands; then the horizontal axis under them.
inline std::vector<std::string> framed_rows(const Canvas& canvas, const std::vector<std::string>& labels, int label_width) {
  std::vector<std::string> out;
  const bool unicode = canvas.unicode();
  for (int r = 0; r < canvas.rows(); ++r) {
    const std::string& label = labels[static_cast<std::size_t>(r)];
    out.push_back(padded_left(label, label_width - 1) + " " + (unicode ? (label.empty() ? "│" : "┤") : (label.empty() ? "|" : "+")) +
                  canvas.row(r));
  }
  std::string axis = std::string(static_cast<std::size_t>(label_width), ' ') + (unicode ? "└" : "+");
  for (int c = 0; c < canvas.cols(); ++c) axis += unicode ? "─" : "-";
  out.push_back(axis);
  return out;
}

}  // namespace travo::charts
