#pragma once
// Drawing straight into the 80 x 25 text cells. Rows and columns count from 1; texts are code
// page 437 bytes; attributes travel as ints of which the low byte counts, and kKeepAttr keeps the
// cells' attributes wherever an operation allows it.
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "toolkit/context.h"

namespace travo {

// Keeping the colours is no attribute: a colour from TRAVO.INI is any 16-bit value painted as its
// low byte (255 and -1 paint 0xFF), so the keeping value lies outside every 16-bit one.
inline constexpr int kKeepAttr = std::numeric_limits<int>::min();

enum BoxStyle { kSingleBox = 1, kDoubleBox = 2, kDoubleHorizontalBox = 3, kDoubleVerticalBox = 4 };


void print_at(std::string_view text, int row, int col, int attr);
void print_here(std::string_view text, int attr);
void draw_box(int r1, int c1, int r2, int c2, int style, int attr);
void fill_area(int r1, int c1, int r2, int c2, int attr, unsigned char ch);
void clear_area(int r1, int c1, int r2, int c2, int attr);
void paint_area(int r1, int c1, int r2, int c2, int attr);
SavedArea save_area(int r1, int c1, int r2, int c2);
void restore_area(int r1, int c1, int r2, int c2, const SavedArea& saved);
void read_screen_text(int row, int col, std::string& text);
void scroll_area_up(int r1, int c1, int r2, int c2, int lines);
void clear_screen();
void set_border(int colour);
void set_text_colour(int foreground, int background);
int text_colour();
void locate(std::optional<int> row, std::optional<int> col = std::nullopt);
void show_cursor(bool on);
void set_cursor_shape(platform::CursorShape shape);
platform::CursorShape cursor_shape();
int cursor_row();
int cursor_col();
int display_kind();
void message_box(std::string_view text, int width, int text_attr, int shadow_attr);

// The lines a message breaks into for a box of the given width.
std::vector<std::string> message_box_lines(std::string_view text, int width);

// A message naming a path, text_with(path), with the path's middle left out ("/home/.../travo")
// as far as needed for its box of the given width to break into at most max_lines lines.
std::string message_with_path(const std::function<std::string(const std::string&)>& text_with,
                              const std::string& path, int width, int max_lines);

// Writes the picture at (row, column): literals in text_attr, the formatted number in digit_attr.
void print_number_at(std::string_view number_text, std::string_view picture, int text_attr, int digit_attr,
                     int row, int col);

// What a cell holds, for drawing code that reads the screen back.
unsigned char screen_char(int row, int col);
int screen_attr(int row, int col);

// A text of n copies of one character.
std::string repeat(unsigned char ch, int n);

}  // namespace travo
