#pragma once
// The texts a calculation's shown rows make on a screen row, for comparing with what the screen
// shows inside its frame.
#include <string>

#include "calculations/ballistics/bullet_path.h"
#include "calculations/shown.h"
#include "codepage/cp437.h"

namespace travo::test {

// The pieces written from column 2 on (inside the frame), in UTF-8, trailing blanks removed.
inline std::string row_text(const calculations::ShownRow& row) {
  std::string cells;
  for (const calculations::Piece& piece : row) {
    const auto start = static_cast<std::size_t>(piece.col - 2);
    if (cells.size() < start + piece.text.size()) cells.resize(start + piece.text.size(), ' ');
    cells.replace(start, piece.text.size(), piece.text);
  }
  cells.erase(cells.find_last_not_of(' ') + 1);
  return codepage::cp437_to_utf8(cells);
}

// A line of the trajectory table as the result screen writes it: the label at column 2, each
// cell at its range point's column.
inline std::string line_text(const calculations::TableLine& line) {
  calculations::ShownRow row{{line.label, 2}};
  for (std::size_t i = 0; i < line.cells.size(); ++i)
    row.push_back(line.cells[i].text);
  return row_text(row);
}

// Each piece as "column:text", to compare a row piece by piece.
inline std::vector<std::string> placed_texts(const calculations::ShownRow& row) {
  std::vector<std::string> texts;
  for (const calculations::Piece& piece : row) texts.push_back(std::to_string(piece.col) + ":" + piece.text);
  return texts;
}

}  // namespace travo::test
