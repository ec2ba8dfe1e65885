#include "calculations/shown.h"

#include "codepage/text.h"
#include "numbers/entry.h"
#include "numbers/number_text.h"

namespace travo::calculations {

std::string shown(double value, std::string_view picture) {
  return picture_text(number_to_text(static_cast<float>(value)), picture);
}

Piece placed_at(std::string text, int width, int col) {
  const int longer = static_cast<int>(text.size()) - width;
  return {std::move(text), longer > 0 ? col - longer : col};
}

Piece shown_at(double value, std::string_view picture, int col) {
  return placed_at(shown(value, picture), static_cast<int>(picture.size()), col);
}

ShownFigure shown_figure(double value, std::string_view picture, int col) {
  auto pieces = picture_pieces(number_to_text(static_cast<float>(value)), picture);
  if (!pieces) return {value, placed_at({}, static_cast<int>(picture.size()), col), {}};
  std::string text = picture_text(*pieces);
  return {value, placed_at(std::move(text), static_cast<int>(picture.size()), col), std::move(pieces->cells)};
}

ShownFigure fixed_figure(double value, std::string text, int width, int col, std::string figure) {
  return {value, placed_at(std::move(text), width, col), std::move(figure)};
}

std::string result_unit_name(const ResultDef& result, UnitSystem system) {
  return result.quantity ? unit_name(unit_of(*result.quantity, system)) : std::string(result.data_unit);
}

std::string result_symbol(const ResultDef& result, UnitSystem system) {
  if (result.quantity) return std::string(unit_of(*result.quantity, system).symbol);
  return std::string(result.symbol.empty() ? result.data_unit : result.symbol);
}

std::string squared_unit(std::string_view symbol) {
  const auto slash = symbol.find('/');
  if (slash == std::string_view::npos) return std::string(symbol) + "²";
  return std::string(symbol.substr(0, slash)) + "²/" + std::string(symbol.substr(slash + 1)) + "²";
}

std::string data_value(std::string_view shown) {
  std::string value = trim_text(shown);
  if (value.starts_with('.')) value.insert(0, "0");
  if (value.starts_with("-.")) value.insert(1, "0");
  return value;
}

std::string figure_text(double value) { return data_value(number_to_text(static_cast<float>(value))); }

std::string factor_entry_text(float factor) { return left_text(trim_text(number_to_text(factor)), 6); }

}  // namespace travo::calculations
