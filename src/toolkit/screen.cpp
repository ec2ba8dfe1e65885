#include "toolkit/screen.h"

#include <algorithm>
#include <array>

#include "codepage/cp437_literal.h"
#include "numbers/number_text.h"
#include "toolkit/context.h"

namespace travo {
namespace {

using platform::Cell;
using platform::kCols;
using platform::kRows;

struct BoxChars {
  unsigned char horizontal, vertical, top_left, top_right, bottom_left, bottom_right;
};

constexpr std::array<BoxChars, 4> kBoxStyles = {{
    {196, 179, 218, 191, 192, 217},
    {205, 186, 201, 187, 200, 188},
    {205, 179, 213, 184, 212, 190},
    {196, 186, 214, 183, 211, 189},
}};

BoxChars box_chars(int style) {
  if (style >= 1 && style <= 4) return kBoxStyles[static_cast<std::size_t>(style - 1)];
  const auto ch = static_cast<unsigned char>(style & 0xFF);
  return {ch, ch, ch, ch, ch, ch};
}

bool keeps(int attr) { return attr == kKeepAttr; }

bool on_screen(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }

void put(int row, int col, unsigned char ch, int attr) {
  if (!on_screen(row, col)) return;
  Cell& cell = screen_buffer().at(row, col);
  cell.ch = ch;
  if (!keeps(attr)) cell.attr = static_cast<std::uint8_t>(attr & 0xFF);
}

template <typename F>
void for_each_cell(int r1, int c1, int r2, int c2, F&& action) {
  for (int row = std::max(r1, 1); row <= std::min(r2, kRows); ++row)
    for (int col = std::max(c1, 1); col <= std::min(c2, kCols); ++col) action(screen_buffer().at(row, col));
}


}  // namespace

void print_at(std::string_view text, int row, int col, int attr) {
  // A text longer than the rest of the row runs on at column 1 of the next row.
  int index = (row - 1) * kCols + (col - 1);
  for (unsigned char ch : text) {
    if (index >= kRows * kCols) break;
    if (index >= 0) put(index / kCols + 1, index % kCols + 1, ch, attr);
    ++index;
  }
}

void print_here(std::string_view text, int attr) {
  const auto& cursor = screen_buffer().cursor;
  print_at(text, cursor.row, cursor.col, attr);
}

void draw_box(int r1, int c1, int r2, int c2, int style, int attr) {
  const BoxChars box = box_chars(style);
  auto horizontal_line = [&](int row, unsigned char left, unsigned char right) {
    put(row, c1, left, attr);
    for (int col = c1 + 1; col < c2; ++col) put(row, col, box.horizontal, attr);
    put(row, c2, right, attr);
  };
  horizontal_line(r1, box.top_left, box.top_right);
  for (int row = r1 + 1; row < r2; ++row) {
    put(row, c1, box.vertical, attr);
    put(row, c2, box.vertical, attr);
  }
  horizontal_line(r2, box.bottom_left, box.bottom_right);
}

void fill_area(int r1, int c1, int r2, int c2, int attr, unsigned char ch) {
  for_each_cell(r1, c1, r2, c2, [&](Cell& cell) {
    cell.ch = ch;
    if (!keeps(attr)) cell.attr = static_cast<std::uint8_t>(attr & 0xFF);
  });
}

void clear_area(int r1, int c1, int r2, int c2, int attr) { fill_area(r1, c1, r2, c2, attr, ' '); }

void paint_area(int r1, int c1, int r2, int c2, int attr) {
  // No keeping value here: -1 paints attribute 255 like any other.
  for_each_cell(r1, c1, r2, c2, [&](Cell& cell) { cell.attr = static_cast<std::uint8_t>(attr & 0xFF); });
}

SavedArea save_area(int r1, int c1, int r2, int c2) {
  SavedArea saved;
  for_each_cell(r1, c1, r2, c2, [&](Cell& cell) { saved.cells.push_back(cell); });
  return saved;
}

void restore_area(int r1, int c1, int r2, int c2, const SavedArea& saved) {
  std::size_t next = 0;
  for_each_cell(r1, c1, r2, c2, [&](Cell& cell) {
    if (next < saved.cells.size()) cell = saved.cells[next++];
  });
}

void read_screen_text(int row, int col, std::string& text) {
  int index = (row - 1) * kCols + (col - 1);
  for (char& ch : text) {
    if (index >= 0 && index < kRows * kCols) ch = static_cast<char>(screen_buffer().cells[static_cast<std::size_t>(index)].ch);
    ++index;
  }
}

void scroll_area_up(int r1, int c1, int r2, int c2, int lines) {
  if (lines <= 0) return;
  for (int row = r1; row <= r2; ++row) {
    for (int col = c1; col <= c2; ++col) {
      if (!on_screen(row, col)) continue;
      Cell& cell = screen_buffer().at(row, col);
      if (row + lines <= r2 && on_screen(row + lines, col)) cell = screen_buffer().at(row + lines, col);
      else cell.ch = ' ';
    }
  }
}

void clear_screen() {
  fill_area(1, 1, kRows, kCols, context().text_colour, ' ');
  locate(1, 1);
}

void set_border(int colour) { screen_buffer().border = colour & 0x0F; }

void set_text_colour(int foreground, int background) {
  context().text_colour = (foreground & 0x0F) | ((background & 0x07) << 4) | (foreground >= 16 ? 0x80 : 0);
}

int text_colour() { return context().text_colour; }

void locate(std::optional<int> row, std::optional<int> col) {
  auto& cursor = screen_buffer().cursor;
  if (row) cursor.row = std::clamp(*row, 1, kRows);
  if (col) cursor.col = std::clamp(*col, 1, kCols);
}

void show_cursor(bool on) { screen_buffer().cursor.visible = on; }

void set_cursor_shape(platform::CursorShape shape) { screen_buffer().cursor.shape = shape; }

platform::CursorShape cursor_shape() { return screen_buffer().cursor.shape; }

int cursor_row() { return screen_buffer().cursor.row; }

int cursor_col() { return screen_buffer().cursor.col; }

int display_kind() {
  int& kind = context().display_kind;
  if (kind == 0) kind = console().display_kind();
  return kind;
}

std::string message_with_path(const std::function<std::string(const std::string&)>& text_with,
                              const std::string& path, int width, int max_lines) {
  std::string text = text_with(path);
  for (std::size_t kept = path.size();
       kept > 0 && message_box_lines(text, width).size() > static_cast<std::size_t>(max_lines);) {
    --kept;
    const std::size_t front = (kept + 1) / 2;
    text = text_with(path.substr(0, front) + "..." + path.substr(path.size() - (kept - front)));
  }
  return text;
}

std::vector<std::string> message_box_lines(std::string_view text, int width) {
  std::vector<std::string> lines;
  const int length = static_cast<int>(text.size());
  auto at = [&](int pos) { return text[static_cast<std::size_t>(pos - 1)]; };
  int p = 1;
  int q = 0;
  do {
    while (p <= length && at(p) == ' ') ++p;
    q = p + width;
    while (q <= length && at(q) != ' ' && q > p) --q;
    const bool word_too_long = q == p;
    if (word_too_long) q = p + width;  // a word wider than the box is cut at the box's edge
    lines.emplace_back(text.substr(static_cast<std::size_t>(std::min(p - 1, length)),
                                   static_cast<std::size_t>(q - p)));
    p = word_too_long ? q : q + 1;
  } while (q < length && static_cast<int>(lines.size()) < 23);
  return lines;
}

void message_box(std::string_view text, int width, int text_attr, int shadow_attr) {
  if (text.empty()) {
    if (context().shown_box) {
      restore_area(context().shown_box->top, 1, context().shown_box->bottom + 1, kCols, context().shown_box->saved);
      context().shown_box.reset();
    }
    return;
  }
  const int top = cursor_row();
  const std::vector<std::string> lines = message_box_lines(text, width);
  const int n = static_cast<int>(lines.size());
  const int bottom = std::min(top + n + 1, 24);
  context().shown_box = ShownBox{top, bottom, save_area(top, 1, bottom + 1, kCols)};

  const int left = 40 - (width + 4) / 2;
  print_at("╔"_cp + repeat(205, width + 2) + "╗"_cp, top, left, text_attr);
  for (int i = 1; i <= n; ++i) {
    print_at("║"_cp + repeat(' ', width + 2) + "║"_cp, top + i, left, text_attr);
    print_at(lines[static_cast<std::size_t>(i - 1)], top + i, left + 2, text_attr);
  }
  print_at("╚"_cp + repeat(205, width + 2) + "╝"_cp, top + n + 1, left, text_attr);
  paint_area(top + 1, left + width + 4, top + n + 1, left + width + 5, shadow_attr);
  paint_area(top + n + 2, left + 2, top + n + 2, left + width + 5, shadow_attr);
}

unsigned char screen_char(int row, int col) { return screen_buffer().at(row, col).ch; }

int screen_attr(int row, int col) { return screen_buffer().at(row, col).attr; }

std::string repeat(unsigned char ch, int n) {
  return std::string(static_cast<std::size_t>(std::max(n, 0)), static_cast<char>(ch));
}

void print_number_at(std::string_view number_text, std::string_view picture, int text_attr, int digit_attr,
                     int row, int col) {
  const std::optional<PicturePieces> pieces = picture_pieces(number_text, picture);
  if (!pieces) return;
  print_at(pieces->before, row, col, text_attr);
  print_at(pieces->after, row, col + pieces->field_end, text_attr);
  // A number wider than the field runs on to the left over the cells before it.
  print_at(pieces->cells, row, col + pieces->field_end - static_cast<int>(pieces->cells.size()), digit_attr);
}

}  // namespace travo
