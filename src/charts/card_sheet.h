#pragma once
// A range card to print, as a self-contained SVG document in millimetres: a page (the title, every
// condition the card was computed for, and its table), or a card for a scope cap of about
// 50 x 90 mm (the title, a few words of conditions, and the range with the clicks). Black on
// white with grey bands, so that it reads when printed in black and white.
#include <cstddef>
#include <string>
#include <vector>

namespace travo::charts {

struct CardSheet {
  std::string title;
  std::vector<std::string> conditions;  // a line each, under the title
  std::vector<std::string> headings;    // the table's columns
  std::vector<std::string> units;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> marks;       // a short mark at the end of a row, or empty
  std::vector<std::string> legend_lines;  // under the table: what its columns and marks mean
};

// The most rows a scope-cap card holds and still reads.
inline constexpr std::size_t kMaxCapRows = 36;

std::string card_page_svg(const CardSheet& sheet);
std::string card_cap_svg(const CardSheet& sheet);

}  // namespace travo::charts
