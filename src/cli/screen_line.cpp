#include "cli/screen_line.h"

#include "cli/command_context.h"

namespace travo::cli {

ScreenLine& ScreenLine::put(std::string_view text, int col) {
  const auto at = static_cast<std::size_t>(col - 2);
  if (cells_.size() < at + text.size()) cells_.resize(at + text.size(), ' ');
  cells_.replace(at, text.size(), text);
  return *this;
}

ScreenLine& ScreenLine::put_piece(const calculations::Piece& piece) {
  const std::string_view text = piece.text;
  if (piece.col < 2) return put(text.substr(std::min(text.size(), static_cast<std::size_t>(2 - piece.col))), 2);
  return put(text, piece.col);
}

std::string ScreenLine::text() const {
  const auto end = cells_.find_last_not_of(' ');
  return utf8(end == std::string::npos ? std::string() : cells_.substr(0, end + 1));
}

}  // namespace travo::cli
