#pragma once
// The range card as a calculation: its entries (one table: option, data key, quantity, default,
// limits, help), the checks and refusals of what a user gave, the conversion into the working
// units, the searches (zero, point-blank range, truing), and the result: every row's figures in
// the card's units with the texts the card shows, the conditions it was computed for, and what
// must be said beside it (a bullet that may tumble, a trued value).
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculations/ballistics/card_solution.h"
#include "calculations/ballistics/card_units.h"
#include "calculations/ballistics/card_values.h"
#include "calculations/ballistics/stability.h"
#include "calculations/refusal.h"

namespace travo::calculations {

// What an option's value is.
enum class CardEntryKind { Number, Word, Choice, DragFunction, Ranges, Bands, Click, TrueDrop };

// A bound of an entry in either unit system's unit; the same figure where its unit is one.
struct CardBound {
  double us = 0.0;
  double metric = 0.0;
};
constexpr CardBound both(double value) { return {value, value}; }

struct CardLimit {
  std::optional<CardBound> low;
  bool low_open = false;  // above low, rather than low or more
  std::optional<CardBound> high;
  bool nonzero = false;
};

// An entry of the card (or of the stability factor): what a window entry is, for an option that
// may hold more than a number. The card's defaults are the same figures in either unit system.
struct CardEntryDef {
  std::string_view option;  // without its "--"
  std::string_view key;     // its JSON member
  std::string_view label;   // how a refusal and the card's header name it
  std::string_view help;
  std::optional<CardQuantity> quantity;
  std::string_view fixed_unit;  // or its one unit ("deg", "%"), as text and refusals name it
  std::string_view fixed_symbol;  // that unit as data name it, where it is written otherwise ("°")
  CardEntryKind kind = CardEntryKind::Number;
  std::string_view placeholder = "N";
  std::string_view default_text;   // empty: none, or default_words
  std::string_view default_metric;  // where the metric default is not the same figure
  std::string_view default_words;  // a default worked out when needed, for the help
  CardLimit limit;
};

using CardEntryTable = std::span<const CardEntryDef>;

enum CardEntry {
  kCardDrag, kCardBc, kCardBcBands, kCardWeight, kCardVelocity, kCardSightHeight, kCardZero,
  kCardRanges, kCardAltitude, kCardTemperature, kCardStationPressure, kCardQnh, kCardHumidity,
  kCardWind, kCardWindFrom, kCardLookAngle, kCardTwist, kCardLength, kCardDiameter, kCardLatitude,
  kCardAzimuth, kCardClick, kCardVital, kCardTrueDrop, kCardTrueBy, kCardTitle, kCardEntryCount
};

CardEntryTable card_entries();

// The entries that stand for one another: given one, the other is not given.
inline constexpr std::pair<int, int> kCardAlternatives[] = {{kCardBc, kCardBcBands}, {kCardStationPressure, kCardQnh}};
int card_entry_index(CardEntryTable table, std::string_view option);  // or kNoEntry

// The entry's unit in the unit system as text names it ("yd", "°C", "deg"), and as data name it
// ("yd", "°C", "°"); empty: none.
std::string card_entry_unit(const CardEntryDef& entry, UnitSystem units);
std::string card_entry_symbol(const CardEntryDef& entry, UnitSystem units);
// A line of help: what it is, its unit in either system, its limits.
std::string card_entry_help(const CardEntryDef& entry);
// "g7", "2800 ft/s or 853.44 m/s", or the words of a default worked out.
std::string card_default_words(const CardEntryDef& entry);
// The default's text in the unit system; empty when there is none.
std::string_view card_default(const CardEntryDef& entry, UnitSystem units);

// The value of a number entry (its text given, or its default), checked against its limits: in
// the unit of the system. Nothing when the entry was not given and has no default.
Outcome<std::optional<double>, Refusal> card_number(CardEntryTable table, int entry, UnitSystem units,
                                                    const std::optional<std::string>& text);

// --- what the user gave --------------------------------------------------------------------

// Whether --drag names a standard drag function (g1, g7) rather than a file.
bool standard_drag_name(std::string_view text);

struct CardTexts {
  UnitSystem units = UnitSystem::Us;
  std::vector<std::optional<std::string>> given = std::vector<std::optional<std::string>>(kCardEntryCount);
  std::string drag_file_text;  // the file --drag names, read by the caller
};

struct CardRequest {
  UnitSystem units = UnitSystem::Us;
  CardInput input;  // in the working units
  std::shared_ptr<const ballistics::DragTable> own_drag;  // a drag function from a file
  std::optional<double> vital_in;
  std::optional<TrueDrop> drop;
  TrueBy true_by = TrueBy::MuzzleVelocity;
  bool bands = false;
  std::vector<std::optional<std::string>> given;  // the texts as given, each entry
};

// The entries as given, checked in the table's order, then together: one of the coefficient and
// its bands, the weight and the velocity, the twist, length and diameter all or none, the
// latitude and the azimuth both or neither, not both pressures, --true-by only with --true-drop.
Outcome<CardRequest, Refusal> card_request(const CardTexts& texts);

// --- the card ------------------------------------------------------------------------------

// The columns of a row, in their order: key, quantity (or a fixed unit), decimals on the card.
struct CardColumn {
  std::string_view key;
  std::optional<CardQuantity> quantity;
  std::string_view fixed_unit;  // "s", "MOA", "mil"; empty for a count
  int decimals = 1;
};
enum CardColumnIndex {
  kColRange, kColVelocity, kColMach, kColEnergy, kColTime, kColPath, kColElevationMoa,
  kColElevationMil, kColElevationClicks, kColDrift, kColWindageMoa, kColWindageMil,
  kColWindageClicks, kColSpinDrift, kColCoriolisVertical, kColCoriolisHorizontal, kCardColumnCount
};
std::span<const CardColumn> card_columns();
inline constexpr std::string_view kRegimeKey = "regime";
std::string card_column_unit(const CardColumn& column, UnitSystem units);

struct CardFigureRow {
  double values[kCardColumnCount] = {};  // in the card's units
  Regime regime = Regime::Supersonic;
};

// The maximum point-blank range in the card's range unit.
struct CardPointBlank {
  double zero = 0.0, near_zero = 0.0, far_zero = 0.0, max_range = 0.0, start = 0.0;
};

struct CardTrued {
  TrueBy by = TrueBy::MuzzleVelocity;
  double value = 0.0;   // the velocity in the card's unit, the coefficient, or the bands' factor
  double given = 0.0;   // what was given instead
  std::vector<ballistics::CoefficientPoint> bands;  // the trued bands, velocities in the card's unit
};

// An entry of the result: the value used, as data gives it (empty: null).
struct CardEntryShown {
  std::string key;
  std::string value;
  std::string unit;
  bool word = false;
};

struct CardResult {
  UnitSystem units = UnitSystem::Us;
  Click click;
  std::vector<CardFigureRow> rows;
  double zero_elevation_moa = 0.0;
  std::optional<double> stability;
  std::optional<CardPointBlank> point_blank;
  std::optional<CardTrued> trued;
  std::vector<CardEntryShown> entries;  // every entry, in the table's order
  std::vector<std::string> conditions;  // the header: every condition, a line each
  std::vector<std::string> warnings;    // what is said on standard error
  CardRequest used;                     // the entries the card used (trued, when trued)
};

Outcome<CardResult, Refusal> solve_card_request(const CardRequest& request);

// The card as its text and SVG show it: the headings, the units, and each row's texts (rounded),
// with the row's mark ("t" transonic, "s" subsonic, "" supersonic).
struct CardSheetText {
  std::vector<std::string> headings;
  std::vector<std::string> units;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> marks;
  std::string legend;        // what the marks mean
  std::string columns_note;  // what the corrections are
};
// All the text's columns, or the scope cap's: range, elevation and windage clicks.
CardSheetText card_sheet_text(const CardResult& result, bool cap = false);

// The few words of conditions a scope-cap card has room for.
std::vector<std::string> card_cap_lines(const CardResult& result);

// The members of the card's data beside its entries and rows.
namespace card_keys {
inline constexpr std::string_view kStability = "stability";
inline constexpr std::string_view kZeroElevation = "zero_elevation_moa";
inline constexpr std::string_view kPointBlank = "mpbr";
inline constexpr std::string_view kPointBlankZero = "zero";
inline constexpr std::string_view kNearZero = "near_zero";
inline constexpr std::string_view kFarZero = "far_zero";
inline constexpr std::string_view kMaxRange = "max_range";
inline constexpr std::string_view kTrued = "trued";
inline constexpr std::string_view kTruedQuantity = "quantity";
inline constexpr std::string_view kTruedValue = "value";
inline constexpr std::string_view kTruedBands = "bands";
inline constexpr std::string_view kBandVelocity = "velocity";
inline constexpr std::string_view kBandCoefficient = "bc";
inline constexpr std::string_view kTrueByVelocity = "mv";
inline constexpr std::string_view kTrueByCoefficient = "bc";
inline constexpr std::string_view kSg = "sg";
inline constexpr std::string_view kTwistForSg = "twist_for_sg";
}  // namespace card_keys

// The figure of a value unrounded, as CSV and JSON give it.
std::string card_figure(double value);

// The entries a card used, for a profile: each option with its text, given or default (a trued
// value in place of the one given, and no truing left), in the table's order.
struct CardProfileLine {
  std::string option;
  std::string value;
};
std::vector<CardProfileLine> card_profile_lines(const CardResult& result);

// --- the stability factor ------------------------------------------------------------------

enum StabilityEntry {
  kStabWeight, kStabDiameter, kStabLength, kStabTwist, kStabVelocity, kStabAltitude,
  kStabTemperature, kStabStationPressure, kStabSg, kStabEntryCount
};
CardEntryTable stability_entries();

struct StabilityReport {
  UnitSystem units = UnitSystem::Us;
  StabilityResult result;
  std::optional<double> twist_for_sg;   // in the twist's unit
  std::vector<CardEntryShown> entries;
  std::vector<std::string> lines;       // the text: the factor, what it means, the twist wanted
};

Outcome<StabilityReport, Refusal> stability_report(UnitSystem units,
                                                   const std::vector<std::optional<std::string>>& given);

}  // namespace travo::calculations
