#include "platform/terminal_output.h"

#include <utility>

namespace travo::platform {
namespace {

// One control sequence "ESC [ parameters m" of the Select Graphic Rendition kind: its parameters.
bool sgr_parameters(const std::string& sequence, std::string& parameters) {
  if (sequence.size() < 4 || sequence.compare(0, 2, "\033[") != 0 || sequence.back() != 'm') return false;
  parameters = sequence.substr(2, sequence.size() - 3);
  return parameters.find_first_not_of("0123456789;:") == std::string::npos && !parameters.empty();
}

// Two colour changes in one sequence where both are plain SGR: "ESC[30m ESC[47m" is "ESC[30;47m".
std::string joined(const std::string& first, const std::string& second) {
  std::string a, b;
  if (sgr_parameters(first, a) && sgr_parameters(second, b)) return "\033[" + a + ";" + b + "m";
  return first + second;
}

}  // namespace

TerminalOutput::TerminalOutput(TerminalCapabilities capabilities, std::array<Glyph, 256> glyphs)
    : caps_(std::move(capabilities)), glyphs_(std::move(glyphs)) {}

void TerminalOutput::forget() {
  shown_known_ = false;
  pen_.known = false;
  position_.known = false;
  cursor_visible_ = -1;
}

// A blank shows only its background (its foreground only in reverse).
bool TerminalOutput::is_blank(const TerminalCell& cell) const {
  const Glyph& glyph = glyphs_[cell.code];
  return !glyph.line_drawing && glyph.bytes == " ";
}

// Whether the pen writes the cell as it should look (what a blank does not show may differ).
bool TerminalOutput::pen_fits(const TerminalCell& cell) const {
  if (!pen_.known || glyphs_[cell.code].line_drawing != pen_.line_drawing) return false;
  const CellStyle& want = cell.style;
  const CellStyle& have = pen_.style;
  if (want.reverse != have.reverse) return false;
  if (is_blank(cell)) return want.reverse ? want.foreground == have.foreground : want.background == have.background;
  return want.foreground == have.foreground && want.background == have.background && want.bold == have.bold &&
         want.blink == have.blink;
}

void TerminalOutput::reset_pen(std::string& out) {
  out += caps_.sgr0;
  pen_.style = CellStyle{-1, -1};
  // sgr0 leaves the alternate character set on many terminals, not on all.
  const bool leaves_charset =
      !caps_.rmacs.empty() && caps_.sgr0.find(caps_.rmacs) != std::string::npos;
  if (leaves_charset) {
    pen_.line_drawing = false;
  } else if (!pen_.known) {
    out += caps_.rmacs;
    pen_.line_drawing = false;
  }
  pen_.known = true;
}

// Changes only what the cell needs: an attribute that must go off takes them all off (terminfo has
// no single "off" for bold, blink or reverse), a colour is sent only when it differs.
void TerminalOutput::set_pen(std::string& out, const TerminalCell& cell) {
  const Glyph& glyph = glyphs_[cell.code];
  const CellStyle& want = cell.style;
  const bool blank = is_blank(cell);
  const bool shows_foreground = !blank || want.reverse;
  const bool shows_background = !(blank && want.reverse);
  const bool shows_marks = !blank;  // bold and blink change only the character itself
  if (!pen_fits(cell)) {
    const CellStyle& have = pen_.style;
    const bool off_needed = !pen_.known || (have.reverse && !want.reverse) ||
                            (shows_marks && have.bold && !want.bold) || (shows_marks && have.blink && !want.blink) ||
                            (shows_foreground && want.foreground < 0 && have.foreground >= 0) ||
                            (shows_background && want.background < 0 && have.background >= 0);
    if (off_needed) reset_pen(out);
    CellStyle& pen = pen_.style;
    if (want.reverse && !pen.reverse) out += caps_.rev, pen.reverse = true;
    if (shows_marks && want.bold && !pen.bold) out += caps_.bold, pen.bold = true;
    if (shows_marks && want.blink && !pen.blink) out += caps_.blink, pen.blink = true;
    std::string foreground, background;
    if (shows_foreground && want.foreground >= 0 && want.foreground != pen.foreground) {
      foreground = expand(caps_.setaf, want.foreground);
      pen.foreground = want.foreground;
    }
    if (shows_background && want.background >= 0 && want.background != pen.background) {
      background = expand(caps_.setab, want.background);
      pen.background = want.background;
    }
    out += joined(foreground, background);
  }
  if (glyph.line_drawing != pen_.line_drawing) {
    out += glyph.line_drawing ? caps_.smacs : caps_.rmacs;
    pen_.line_drawing = glyph.line_drawing;
  }
}

// Rewriting the unchanged cells between the cursor and `col` on its row, where the pen already
// writes them as they look: empty when that is not possible.
std::string TerminalOutput::rewrite_up_to(const TerminalFrame& frame, int col) const {
  std::string bytes;
  for (int c = position_.col; c < col; ++c) {
    const TerminalCell& cell = frame.at(position_.row, c);
    if (!pen_fits(cell)) return {};
    bytes += glyphs_[cell.code].bytes;
  }
  return bytes;
}

// The shortest way to the cell: an absolute address, a column or a row of its own, steps right or
// left, a carriage return, or the cells in between written again.
std::string TerminalOutput::move_to(const TerminalFrame& frame, int row, int col) const {
  std::string best = expand(caps_.cup, row, col);
  const auto consider = [&best](std::string candidate) {
    if (!candidate.empty() && candidate.size() < best.size()) best = std::move(candidate);
  };
  if (row == 0 && col == 0) consider(caps_.home);
  if (!position_.known) return best;
  if (position_.row == row) {
    consider(expand(caps_.hpa, col));
    if (col > position_.col) {
      const int steps = col - position_.col;
      consider(steps == 1 && !caps_.cuf1.empty() ? caps_.cuf1 : expand(caps_.cuf, steps));
      consider(rewrite_up_to(frame, col));
    } else {
      std::string left;
      for (int c = col; c < position_.col && !caps_.cub1.empty(); ++c) left += caps_.cub1;
      consider(left);
      if (!caps_.cr.empty()) {
        consider(col == 0 ? caps_.cr : caps_.cr + expand(caps_.cuf, col));
      }
    }
  } else if (position_.col == col) {
    consider(expand(caps_.vpa, row));
  }
  return best;
}

void TerminalOutput::write_cell(std::string& out, const TerminalFrame& frame, int row, int col) {
  const TerminalCell& cell = frame.at(row, col);
  // Where writing the last cell of the last row would scroll the terminal, it is left alone.
  const bool scrolls = caps_.am && !caps_.xenl && row == frame.rows - 1 && col == frame.cols - 1;
  if (!scrolls) {
    if (!position_.known || position_.row != row || position_.col != col) {
      out += move_to(frame, row, col);
      position_ = {row, col, true};
    }
    set_pen(out, cell);
    out += glyphs_[cell.code].bytes;
    // After the last column the terminal's cursor waits to wrap: its place is not to be counted on.
    position_ = {row, col + 1, col + 1 < frame.cols};
  }
  shown_[static_cast<std::size_t>(row * frame.cols + col)] = cell;
}

std::string TerminalOutput::update(const TerminalFrame& frame) {
  if (frame.rows != rows_ || frame.cols != cols_) {
    rows_ = frame.rows;
    cols_ = frame.cols;
    shown_.assign(frame.cells.size(), TerminalCell{});
    forget();
  }
  std::string out;
  if (!frame.cursor_visible && cursor_visible_ != 0) {
    out += caps_.civis;  // first, so that it does not run along with the drawing
    cursor_visible_ = 0;
  }
  for (int row = 0; row < frame.rows; ++row) {
    for (int col = 0; col < frame.cols; ++col) {
      const auto index = static_cast<std::size_t>(row * frame.cols + col);
      if (shown_known_ && shown_[index] == frame.cells[index]) continue;
      write_cell(out, frame, row, col);
    }
  }
  shown_known_ = true;
  if (frame.cursor_visible) {
    if (!position_.known || position_.row != frame.cursor_row || position_.col != frame.cursor_col) {
      out += move_to(frame, frame.cursor_row, frame.cursor_col);
      position_ = {frame.cursor_row, frame.cursor_col, true};
    }
    if (cursor_visible_ != 1) {
      out += caps_.cnorm;
      cursor_visible_ = 1;
    }
  }
  return out;
}

}  // namespace travo::platform
