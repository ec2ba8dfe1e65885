#include "screens/stats/result_display.h"

#include "toolkit/keyboard.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {

namespace {
constexpr int kRefusalAttr = 0x4E;  // yellow on red whatever the colour settings
}

// The cells under a calculation's figures are the Screen colour's fill, so the figures written
// in it look as if the colours were kept.
void draw_row(const calculations::ShownRow& pieces, int row) {
  for (const calculations::Piece& piece : pieces) print_at(piece.text, row, piece.col, settings().screen);
}

void draw_probability_lines(const calculations::ProbabilityLines& lines) {
  draw_row({lines.probability}, calculations::kProbabilityRow);
  draw_row({lines.confidence}, calculations::kConfidenceRow);
}

void show_too_many_entries() {
  const int box = settings().message_box;
  draw_box(12, 21, 14, 59, kSingleBox, box);
  print_at(calculations::kTooManyEntries, 13, 22, box);
}

void show_t_refusal(const calculations::Refusal& refusal) {
  draw_box(12, 17, 14, 63, kDoubleBox, kRefusalAttr);
  print_at(refusal.message, 13, 18, kRefusalAttr);
  pause_ticks(60);
}

void draw_result_box() {
  const int screen = settings().screen;
  draw_box(16, 5, 22, 76, kSingleBox, screen);
  fill_area(17, 6, 21, 75, screen, 178);  // ▓
}

}  // namespace travo
