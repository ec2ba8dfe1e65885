#include "platform/terminal_output.h"

#include <algorithm>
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

// Keeps the shorter of two ways (an empty one is no way at all).
void keep_shorter(std::string& best, std::string candidate) {
  if (!candidate.empty() && (best.empty() || candidate.size() < best.size())) best = std::move(candidate);
}

}  // namespace

TerminalOutput::TerminalOutput(TerminalCapabilities capabilities, std::array<Glyph, 256> glyphs)
    : caps_(std::move(capabilities)), glyphs_(std::move(glyphs)) {
  // Colours change on almost every update: their sequences are expanded once.
  for (int colour = 0; colour < static_cast<int>(kColourSequences); ++colour) {
    foregrounds_[static_cast<std::size_t>(colour)] = expand(caps_.setaf, colour);
    backgrounds_[static_cast<std::size_t>(colour)] = expand(caps_.setab, colour);
  }
}

std::string TerminalOutput::colour_sequence(const std::array<std::string, kColourSequences>& sequences,
                                            const std::string& capability, int colour) const {
  if (colour >= 0 && colour < static_cast<int>(kColourSequences)) return sequences[static_cast<std::size_t>(colour)];
  return expand(capability, colour);
}

void TerminalOutput::forget() {
  shown_.cells_known = false;
  shown_.pen.known = false;
  shown_.position.known = false;
  shown_.cursor_visible = -1;
}

// A blank shows only its background (its foreground only in reverse).
bool TerminalOutput::is_blank(const TerminalCell& cell) const {
  const Glyph& glyph = glyphs_[cell.code];
  return !glyph.line_drawing && glyph.bytes == " ";
}

// Whether writing with `have` makes the cell look as it should (what a blank does not show may
// differ).
bool TerminalOutput::writes_as(const CellStyle& have, const TerminalCell& cell) const {
  const CellStyle& want = cell.style;
  if (want.reverse != have.reverse) return false;
  if (is_blank(cell)) return want.reverse ? want.foreground == have.foreground : want.background == have.background;
  return want.foreground == have.foreground && want.background == have.background && want.bold == have.bold &&
         want.blink == have.blink;
}

bool TerminalOutput::pen_fits(const TerminalCell& cell) const {
  return shown_.pen.known && glyphs_[cell.code].line_drawing == shown_.pen.line_drawing &&
         writes_as(shown_.pen.style, cell);
}

void TerminalOutput::reset_pen(std::string& out) {
  out += caps_.sgr0;
  shown_.pen.style = CellStyle{-1, -1};
  // sgr0 leaves the alternate character set on many terminals, not on all.
  const bool leaves_charset =
      !caps_.rmacs.empty() && caps_.sgr0.find(caps_.rmacs) != std::string::npos;
  if (leaves_charset) {
    shown_.pen.line_drawing = false;
  } else if (!shown_.pen.known) {
    out += caps_.rmacs;
    shown_.pen.line_drawing = false;
  }
  shown_.pen.known = true;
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
    const CellStyle& have = shown_.pen.style;
    const bool off_needed = !shown_.pen.known || (have.reverse && !want.reverse) ||
                            (shows_marks && have.bold && !want.bold) || (shows_marks && have.blink && !want.blink) ||
                            (shows_foreground && want.foreground < 0 && have.foreground >= 0) ||
                            (shows_background && want.background < 0 && have.background >= 0);
    if (off_needed) reset_pen(out);
    CellStyle& pen = shown_.pen.style;
    if (want.reverse && !pen.reverse) out += caps_.rev, pen.reverse = true;
    if (shows_marks && want.bold && !pen.bold) out += caps_.bold, pen.bold = true;
    if (shows_marks && want.blink && !pen.blink) out += caps_.blink, pen.blink = true;
    std::string foreground, background;
    if (shows_foreground && want.foreground >= 0 && want.foreground != pen.foreground) {
      foreground = colour_sequence(foregrounds_, caps_.setaf, want.foreground);
      pen.foreground = want.foreground;
    }
    if (shows_background && want.background >= 0 && want.background != pen.background) {
      background = colour_sequence(backgrounds_, caps_.setab, want.background);
      pen.background = want.background;
    }
    out += joined(foreground, background);
  }
  if (glyph.line_drawing != shown_.pen.line_drawing) {
    out += glyph.line_drawing ? caps_.smacs : caps_.rmacs;
    shown_.pen.line_drawing = glyph.line_drawing;
  }
}

// Rewriting the cells from `from` up to `col` on `row` as they should look, where the pen already
// writes them so: empty when that is not possible.
std::string TerminalOutput::rewrite_up_to(const TerminalFrame& frame, int row, int from, int col) const {
  std::string bytes;
  for (int c = from; c < col; ++c) {
    const TerminalCell& cell = frame.at(row, c);
    if (!pen_fits(cell)) return {};
    bytes += glyphs_[cell.code].bytes;
  }
  return bytes;
}

// The shortest way along the cursor's row from `from` to `col` (on `row`): a column of its own,
// steps right or left, a carriage return, or the cells in between written again.
std::string TerminalOutput::along_row(const TerminalFrame& frame, int row, int from, int col) const {
  if (from == col) return {};
  std::string best = expand(caps_.hpa, col);
  if (col > from) {
    const int steps = col - from;
    keep_shorter(best, steps == 1 && !caps_.cuf1.empty() ? caps_.cuf1 : expand(caps_.cuf, steps));
    keep_shorter(best, rewrite_up_to(frame, row, from, col));
  } else {
    std::string left;
    for (int c = col; c < from && !caps_.cub1.empty(); ++c) left += caps_.cub1;
    keep_shorter(best, left);
    keep_shorter(best, expand(caps_.cub, from - col));
    if (!caps_.cr.empty()) keep_shorter(best, col == 0 ? caps_.cr : caps_.cr + expand(caps_.cuf, col));
  }
  return best;
}

// The shortest way from the cursor's row to `row` in the same column: a row of its own, or steps
// up or down. (cud1 is left out: it is often a line feed, which the terminal driver may turn into
// a carriage return and a line feed.)
std::string TerminalOutput::between_rows(int row) const {
  const int from = shown_.position.row;
  std::string best = expand(caps_.vpa, row);
  if (row > from) keep_shorter(best, expand(caps_.cud, row - from));
  if (row < from) keep_shorter(best, row == from - 1 && !caps_.cuu1.empty() ? caps_.cuu1 : expand(caps_.cuu, from - row));
  return best;
}

// The shortest way to the cell: an absolute address, or a way between the rows and one along the
// row.
std::string TerminalOutput::move_to(const TerminalFrame& frame, int row, int col) const {
  std::string best = expand(caps_.cup, row, col);
  if (row == 0 && col == 0) keep_shorter(best, caps_.home);
  if (!shown_.position.known) return best;
  const int from_col = shown_.position.col;
  if (shown_.position.row == row) {
    keep_shorter(best, along_row(frame, row, from_col, col));
    return best;
  }
  const std::string vertical = between_rows(row);
  const std::string horizontal = along_row(frame, row, from_col, col);
  if (!vertical.empty() && (from_col == col || !horizontal.empty())) keep_shorter(best, vertical + horizontal);
  return best;
}

void TerminalOutput::write_cell(std::string& out, const TerminalFrame& frame, int row, int col) {
  const TerminalCell& cell = frame.at(row, col);
  // Where writing the last cell of the last row would scroll the terminal, it is left alone.
  const bool scrolls = caps_.am && !caps_.xenl && row == frame.rows - 1 && col == frame.cols - 1;
  if (!scrolls) {
    if (!shown_.position.known || shown_.position.row != row || shown_.position.col != col) {
      out += move_to(frame, row, col);
      shown_.position = {row, col, true};
    }
    set_pen(out, cell);
    out += glyphs_[cell.code].bytes;
    // After the last column the terminal's cursor waits to wrap: its place is not to be counted on.
    shown_.position = {row, col + 1, col + 1 < frame.cols};
  }
  shown_.cells[static_cast<std::size_t>(row * frame.cols + col)] = cell;
}

// The changed cells colour by colour: each colour's cells row by row, the colours in the order
// they first come. A blank that follows a changed cell its pen also writes goes along with it.
std::vector<int> TerminalOutput::by_colour(const TerminalFrame& frame, const std::vector<int>& changed) const {
  std::vector<CellStyle> colours;
  std::vector<std::size_t> group(changed.size());
  for (std::size_t i = 0; i < changed.size(); ++i) {
    const int index = changed[i];
    const TerminalCell& cell = frame.cells[static_cast<std::size_t>(index)];
    const bool follows = i > 0 && changed[i - 1] == index - 1 && index % frame.cols != 0;
    if (follows && is_blank(cell) && writes_as(frame.cells[static_cast<std::size_t>(index - 1)].style, cell)) {
      group[i] = group[i - 1];
      continue;
    }
    const auto found = std::find(colours.begin(), colours.end(), cell.style);
    group[i] = static_cast<std::size_t>(found - colours.begin());
    if (found == colours.end()) colours.push_back(cell.style);
  }
  std::vector<std::size_t> order(changed.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&group](std::size_t a, std::size_t b) { return group[a] < group[b]; });
  std::vector<int> cells;
  cells.reserve(changed.size());
  for (std::size_t i : order) cells.push_back(changed[i]);
  return cells;
}

std::string TerminalOutput::update(const TerminalFrame& frame) {
  if (frame.rows != rows_ || frame.cols != cols_) {
    rows_ = frame.rows;
    cols_ = frame.cols;
    shown_.cells.assign(frame.cells.size(), TerminalCell{});
    forget();
  }
  std::vector<int> changed;
  for (std::size_t index = 0; index < frame.cells.size(); ++index) {
    if (!shown_.cells_known || !(shown_.cells[index] == frame.cells[index])) changed.push_back(static_cast<int>(index));
  }
  const Shown before = shown_;
  std::string row_by_row = draw(frame, changed);
  if (!before.cells_known) return row_by_row;  // a first paint goes row by row
  const std::vector<int> colour_order = by_colour(frame, changed);
  if (colour_order == changed) return row_by_row;  // the colours already come in row order
  Shown after_rows = std::move(shown_);
  shown_ = before;
  std::string colour_by_colour = draw(frame, colour_order);
  if (colour_by_colour.size() < row_by_row.size()) return colour_by_colour;
  shown_ = std::move(after_rows);
  return row_by_row;
}

std::string TerminalOutput::draw(const TerminalFrame& frame, const std::vector<int>& cells) {
  std::string out;
  if (!frame.cursor_visible && shown_.cursor_visible != 0) {
    out += caps_.civis;  // first, so that it does not run along with the drawing
    shown_.cursor_visible = 0;
  }
  for (int index : cells) write_cell(out, frame, index / frame.cols, index % frame.cols);
  shown_.cells_known = true;
  if (frame.cursor_visible) {
    if (!shown_.position.known || shown_.position.row != frame.cursor_row || shown_.position.col != frame.cursor_col) {
      out += move_to(frame, frame.cursor_row, frame.cursor_col);
      shown_.position = {frame.cursor_row, frame.cursor_col, true};
    }
    if (shown_.cursor_visible != 1) {
      out += caps_.cnorm;
      shown_.cursor_visible = 1;
    }
  }
  return out;
}

}  // namespace travo::platform
