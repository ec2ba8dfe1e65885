#pragma once
// The bytes that bring a terminal from what it shows to what it should show: only the cells that
// changed, the shortest cursor moves between them, and only the attributes that change; the
// changed cells go out row by row, or colour by colour where that is shorter. Pure: it writes
// nothing itself; the console sends each update in one write.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/cell_style.h"
#include "platform/terminal_capabilities.h"
#include "platform/terminal_glyphs.h"

namespace travo::platform {

// A cell of the whole terminal: a code page 437 byte and how it looks. A colour of -1 is the
// terminal's own (a monochrome terminal has no other).
struct TerminalCell {
  std::uint8_t code = ' ';
  CellStyle style{-1, -1};
  friend bool operator==(const TerminalCell&, const TerminalCell&) = default;
};

// The whole terminal as it should look; rows and columns count from 0.
struct TerminalFrame {
  int rows = 0;
  int cols = 0;
  std::vector<TerminalCell> cells;  // rows * cols, row by row
  int cursor_row = 0;
  int cursor_col = 0;
  bool cursor_visible = false;

  TerminalFrame(int row_count, int col_count)
      : rows(row_count), cols(col_count), cells(static_cast<std::size_t>(row_count * col_count)) {}
  TerminalCell& at(int row, int col) { return cells[static_cast<std::size_t>(row * cols + col)]; }
  const TerminalCell& at(int row, int col) const { return cells[static_cast<std::size_t>(row * cols + col)]; }
};

class TerminalOutput {
 public:
  TerminalOutput(TerminalCapabilities capabilities, std::array<Glyph, 256> glyphs);

  // What the terminal shows, its attributes and its cursor are unknown (at the start, after the
  // terminal was given away, after a resize): the next update paints every cell.
  void forget();

  // The bytes that make the terminal show the frame. Nothing when nothing changed.
  std::string update(const TerminalFrame& frame);

 private:
  // The attributes the terminal writes with now.
  struct Pen {
    CellStyle style{-1, -1};
    bool line_drawing = false;
    bool known = false;
  };
  struct Position {
    int row = 0;
    int col = 0;
    bool known = false;
  };
  // What the terminal shows and how it stands: an update is tried on a copy of it.
  struct Shown {
    std::vector<TerminalCell> cells;
    bool cells_known = false;
    Pen pen;
    Position position;
    int cursor_visible = -1;  // -1 unknown
  };

  bool is_blank(const TerminalCell& cell) const;
  bool writes_as(const CellStyle& have, const TerminalCell& cell) const;
  bool pen_fits(const TerminalCell& cell) const;
  void set_pen(std::string& out, const TerminalCell& cell);
  void reset_pen(std::string& out);
  std::string move_to(const TerminalFrame& frame, int row, int col) const;
  std::string along_row(const TerminalFrame& frame, int row, int from, int col) const;
  std::string between_rows(int row) const;
  std::string rewrite_up_to(const TerminalFrame& frame, int row, int from, int col) const;
  void write_cell(std::string& out, const TerminalFrame& frame, int row, int col);
  std::vector<int> by_colour(const TerminalFrame& frame, const std::vector<int>& changed) const;
  std::string draw(const TerminalFrame& frame, const std::vector<int>& cells);

  static constexpr std::size_t kColourSequences = 16;  // the colours the screens use
  std::string colour_sequence(const std::array<std::string, kColourSequences>& sequences,
                              const std::string& capability, int colour) const;

  TerminalCapabilities caps_;
  std::array<Glyph, 256> glyphs_;
  std::array<std::string, kColourSequences> foregrounds_, backgrounds_;
  int rows_ = 0;
  int cols_ = 0;
  Shown shown_;
};

}  // namespace travo::platform
