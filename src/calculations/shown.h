#pragma once
// Figures as the screens show them: a value written through a picture in its single-precision
// number text, and the texts of a screen row with the columns they stand at.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/units.h"

namespace travo::calculations {

// The value's single-precision number text through the picture (" #.### " gives " 1.234 ").
std::string shown(double value, std::string_view picture);

// A text on a screen row from column col on (code page 437).
struct Piece {
  std::string text;
  int col = 0;
};
using ShownRow = std::vector<Piece>;

// A row of a result screen: the texts at their columns on that row.
struct ShownLine {
  int row = 0;
  ShownRow pieces;
};

// A figure of a result, as its calculation gives it to every caller: the value (in the unit it
// is shown in) for a chart, the text its picture makes placed where the screen writes it, and
// the cells of the picture's number field alone, which the command line prints.
struct ShownFigure {
  double value = 0.0;
  Piece text;
  std::string figure;
};

// A result as the command line names it, declared with its calculation: its CSV column and JSON
// member, its label in the text output, and its unit by unit system (or its one unit's name).
struct ResultDef {
  std::string_view key;
  std::string_view label;
  std::optional<Quantity> quantity;
  std::string_view data_unit;  // its one unit, in the text and the data ("%")
  bool word = false;  // a word ("Mean #1"), not a number
  std::string_view symbol;  // its one unit as the data name it where the text names none ("g")
};

// A result's unit as the text output names it (the screen's label), and as the data name it (its
// standard symbol).
std::string result_unit_name(const ResultDef& result, UnitSystem system);
std::string result_symbol(const ResultDef& result, UnitSystem system);

// A figure of a result with its name, as the command line prints it: the shown text of the
// figure (a number text, or a word).
struct NamedFigure {
  ResultDef name;
  std::string text;
  std::string unit;  // its symbol where it depends on the result ("ft/s per gr"); else the name's
};

// The symbol of a velocity squared, for a variance: "ft²/s²" for "ft/s".
std::string squared_unit(std::string_view symbol);

// The value's single-precision number text through the picture, written from col.
ShownFigure shown_figure(double value, std::string_view picture, int col);
// A fixed text a screen shows in a figure's place (the muzzle's "MUZZLE"), with the value it
// stands for and the figure the command line prints for it.
ShownFigure fixed_figure(double value, std::string text, int width, int col, std::string figure);

// A value through its picture placed at col as the screen writes it: a number wider than its
// field runs on to the left.
Piece shown_at(double value, std::string_view picture, int col);
// A text that a picture of width cells at col produced (see shown_at).
Piece placed_at(std::string text, int width, int col);

// A figure as data (CSV, JSON): blanks trimmed, a bare decimal point given its leading zero.
std::string data_value(std::string_view shown);
// A figure a message names (a limit): its number text as data write it ("0.5", "30000").
std::string figure_text(double value);

// The atmospheric factor as its entry window offers it: its number text, at most 6 characters.
std::string factor_entry_text(float factor);

}  // namespace travo::calculations
