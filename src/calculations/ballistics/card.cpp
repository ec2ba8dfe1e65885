/*
 * Turns typed trajectory-card entries into checked input for the solver, and the solver's answer
 * into rows, notes and texts. card_request reads the texts against the entry table, stops at the
 * first refusal and converts figures to the solver's working units. solve_card_request then trues
 * the input where a drop was seen, solves it and converts the figures back. The sheet, cap and
 * profile functions format its result without solving again. The stability report has a shorter
 * table of its own but shares the number reader. The typed texts travel with the request, so that
 * headers can repeat them without a round trip through working units.
 */
#include "calculations/ballistics/card.h"

#include <cctype>
#include <cmath>
#include <charconv>
#include <numbers>
#include <utility>

#include "calculations/ballistics/drag_file.h"
#include "calculations/ballistics/text_lines.h"
#include "codepage/text.h"
#include "engines/ballistics/air.h"
#include "numbers/unit_factors.h"

namespace travo::calculations {
namespace {

using Q = CardQuantity;

// A full turn is 21600 minutes of arc and 2000 pi milliradians. MOA divided by this figure gives
// mil, so 34.377 MOA is 10 mil.
constexpr double kMoaPerMil = 21600.0 / (2000.0 * std::numbers::pi);  // 3.4377 MOA
using K = CardEntryKind;

// The rows stand in the order of the kCard indexes, by which the texts, refusals and defaults are
// all looked up. A CardBound holds the US figure first and the metric one second, each in the unit
// the user types, so limits are compared before any conversion. A row without a default is either
// required, optional or worked out later, which the reading functions decide.
constexpr CardEntryDef kEntries[] = {
    {.option = "drag", .key = "drag_function", .label = "drag function",
     .help = "the drag function: g1, g7, or a file of Mach number and drag coefficient",
     .kind = K::DragFunction, .placeholder = "g1|g7|FILE", .default_text = "g7"},
    {.option = "bc", .key = "ballistic_coefficient", .label = "ballistic coefficient",
     .help = "the ballistic coefficient, to the drag function, in ICAO sea-level air",
     .limit = {.low = both(0), .low_open = true, .high = both(10)}},
    {.option = "bc-bands", .key = "bc_bands", .label = "coefficient's bands",
     .help = "or the coefficient in bands, linear in the velocity between them", .quantity = Q::Velocity,
     .kind = K::Bands, .placeholder = "V:BC,..."},
    {.option = "weight", .key = "bullet_weight", .label = "bullet's weight", .help = "the bullet's weight",
     .quantity = Q::Weight, .limit = {.low = both(0), .low_open = true, .high = CardBound{10000, 650}}},
    {.option = "velocity", .key = "muzzle_velocity", .label = "muzzle velocity", .help = "the muzzle velocity",
     .quantity = Q::Velocity, .limit = {.low = both(0), .low_open = true, .high = CardBound{6000, 1800}}},
    {.option = "sight-height", .key = "sight_height", .label = "sight height",
     .help = "the sight's height over the bore", .quantity = Q::Offset, .default_text = "1.5",
     .limit = {.low = both(0), .high = CardBound{10, 25}}},
    {.option = "zero", .key = "zero", .label = "zero range", .help = "the zero range, level, without wind",
     .quantity = Q::Range, .default_text = "100",
     .limit = {.low = both(0), .low_open = true, .high = CardBound{3000, 2750}}},
    {.option = "ranges", .key = "ranges", .label = "ranges", .help = "the rows' ranges along the line of sight",
     .quantity = Q::Range, .kind = K::Ranges, .placeholder = "START:STEP:END", .default_text = "100:100:1000",
     .limit = {.high = CardBound{3000, 2750}}},
    {.option = "altitude", .key = "altitude", .label = "altitude", .help = "the firing point's altitude",
     .quantity = Q::Altitude, .default_text = "0", .limit = {.low = CardBound{-1500, -450}, .high = CardBound{30000, 9000}}},
    {.option = "temperature", .key = "temperature", .label = "temperature", .help = "the air's temperature",
     .quantity = Q::Temperature, .default_words = "the ICAO standard at the altitude",
     .limit = {.low = CardBound{-80, -60}, .high = CardBound{160, 70}}},
    {.option = "station-pressure", .key = "station_pressure", .label = "station pressure",
     .help = "the pressure as measured at the firing point", .quantity = Q::Pressure,
     .default_words = "the ICAO standard at the altitude", .limit = {.low = CardBound{5, 17}, .high = CardBound{35, 118}}},
    {.option = "qnh", .key = "qnh", .label = "QNH", .help = "or the pressure reduced to sea level",
     .quantity = Q::Pressure, .limit = {.low = CardBound{25, 85}, .high = CardBound{33, 112}}},
    {.option = "humidity", .key = "humidity", .label = "humidity", .help = "the relative humidity",
     .fixed_unit = "%", .default_text = "0", .limit = {.low = both(0), .high = both(100)}},
    {.option = "wind", .key = "wind", .label = "wind speed", .help = "the wind's speed", .quantity = Q::Wind,
     .default_text = "0", .limit = {.low = both(0), .high = CardBound{100, 160}}},
    {.option = "wind-from", .key = "wind_from", .label = "wind's clock direction",
     .help = "where the wind comes from: 12 the target, 3 the right, 6 behind, 9 the left",
     .fixed_unit = "o'clock", .default_text = "9", .limit = {.low = both(0), .low_open = true, .high = both(12)}},
    {.option = "look-angle", .key = "look_angle", .label = "look angle",
     .help = "the line of sight's incline, uphill positive", .fixed_unit = "deg", .fixed_symbol = "°", .default_text = "0",
     .limit = {.low = both(-60), .high = both(60)}},
    {.option = "twist", .key = "twist", .label = "twist",
     .help = "the barrel's twist, per turn: positive right-hand, negative left-hand", .quantity = Q::Twist,
     .limit = {.low = CardBound{-100, -250}, .high = CardBound{100, 250}, .nonzero = true}},
    {.option = "length", .key = "length", .label = "bullet's length", .help = "the bullet's length",
     .quantity = Q::BulletSize, .limit = {.low = both(0), .low_open = true, .high = CardBound{4, 10}}},
    {.option = "diameter", .key = "diameter", .label = "bullet's diameter", .help = "the bullet's diameter",
     .quantity = Q::BulletSize, .limit = {.low = both(0), .low_open = true, .high = CardBound{1, 2.5}}},
    {.option = "latitude", .key = "latitude", .label = "latitude", .help = "the firing point's latitude, north positive",
     .fixed_unit = "deg", .fixed_symbol = "°", .limit = {.low = both(-90), .high = both(90)}},
    {.option = "azimuth", .key = "azimuth", .label = "azimuth",
     .help = "the direction of fire: 0 north, 90 east", .fixed_unit = "deg", .fixed_symbol = "°",
     .limit = {.low = both(0), .high = both(360)}},
    {.option = "click", .key = "click", .label = "click", .help = "the sight's click: a value and moa or mil",
     .kind = K::Click, .placeholder = "VALUEmoa|VALUEmil", .default_text = "0.25moa"},
    {.option = "vital", .key = "vital", .label = "vital zone",
     .help = "also the maximum point-blank range for a vital zone of this height", .quantity = Q::Offset,
     .limit = {.low = both(0), .low_open = true, .high = CardBound{40, 100}}},
    {.option = "true-drop", .key = "true_drop", .label = "drop seen",
     .help = "true the card to the elevation correction that hit at a range (in, cm, moa or mil)",
     .kind = K::TrueDrop, .placeholder = "RANGE:VALUEunit"},
    {.option = "true-by", .key = "true_by", .label = "quantity trued",
     .help = "what truing changes: mv the muzzle velocity, bc the coefficient", .kind = K::Choice,
     .placeholder = "mv|bc", .default_text = "mv"},
    {.option = "title", .key = "card_title", .label = "title", .help = "the card's title", .kind = K::Word,
     .placeholder = "TEXT"},
};
// This catches a row added or lost, but not two rows swapped: the order has to be kept by hand
// with the kCard indexes.
static_assert(std::size(kEntries) == kCardEntryCount);

// Rows shared with the card are copied from its table, so a changed limit or help text there
// changes here too. The velocity has a row of its own because it has a default here, while the
// card insists on one: 2800 in US units, 853.44 in metric. The order is that of the kStab indexes.
constexpr CardEntryDef kStabilityEntries[] = {
    kEntries[kCardWeight],
    kEntries[kCardDiameter],
    kEntries[kCardLength],
    kEntries[kCardTwist],
    {.option = "velocity", .key = "muzzle_velocity", .label = "velocity", .help = "the muzzle velocity",
     .quantity = Q::Velocity, .default_text = "2800", .default_metric = "853.44",
     .limit = {.low = both(0), .low_open = true, .high = CardBound{6000, 1800}}},
    kEntries[kCardAltitude],
    kEntries[kCardTemperature],
    kEntries[kCardStationPressure],
    {.option = "sg", .key = "sg", .label = "stability factor wanted",
     .help = "also the slowest twist that still gives this stability factor",
     .limit = {.low = both(0), .low_open = true, .high = both(10)}},
};
static_assert(std::size(kStabilityEntries) == kStabEntryCount);

// The order is that of the kCol indexes, which figure_row writes by and card_sheet_text reads by.
// A column with a quantity takes its unit from the unit system, the others carry a fixed one or
// none. The last figure is the number of decimals.
constexpr CardColumn kColumns[] = {
    {"range", Q::Range, "", 0},
    {"velocity", Q::Velocity, "", 0},
    {"mach", std::nullopt, "", 2},
    {"energy", Q::Energy, "", 0},
    {"time", std::nullopt, "s", 3},
    {"path", Q::Offset, "", 1},
    {"elevation_moa", std::nullopt, "MOA", 2},
    {"elevation_mil", std::nullopt, "mil", 2},
    {"elevation_clicks", std::nullopt, "", 0},
    {"drift", Q::Offset, "", 1},
    {"windage_moa", std::nullopt, "MOA", 2},
    {"windage_mil", std::nullopt, "mil", 2},
    {"windage_clicks", std::nullopt, "", 0},
    {"spin_drift", Q::Offset, "", 2},
    {"coriolis_vertical", Q::Offset, "", 2},
    {"coriolis_horizontal", Q::Offset, "", 2},
};
static_assert(std::size(kColumns) == kCardColumnCount);

// --- texts ------------------------------------------------------------------------------------

// A value with a fixed number of decimals, "-0" as "0": rounded half away from zero through an
// integer (a card prints hundreds of them), or by the library for a value too large for one.
std::string fixed(double value, int decimals) {
  static constexpr double kScale[] = {1, 10, 100, 1000, 1e4, 1e5, 1e6};
  // The comparison is negated so that a NaN, for which it is false, goes to the library along with
  // the values that are too large, and does not reach llround. The bound of 1e15 keeps the scaled
  // value well within a long long.
  if (decimals < 0 || decimals > 6 || !(std::fabs(value) * kScale[decimals] < 1e15)) {
    // The largest double has 309 digits before the point, so the buffer leaves room for a sign,
    // the point and a good many decimals.
    char buffer[512];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // A figure that does not fit gives an empty string and not a cut-off number.
    return std::string(buffer, written.ec == std::errc() ? written.ptr : buffer);
  }
  // The same powers as kScale, as integers, so that the split into whole part and fraction is
  // exact.
  static constexpr long long kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  // For 12.0625 with 3 decimals the product is 12062.5, which llround takes to 12063; the whole
  // part is then 12 and the fraction 63, written as 12.063. The sign is left out here and put back
  // below.
  const long long scaled = std::llround(std::fabs(value) * kScale[decimals]);
  char text[48];
  char* at = text;
  // The sign depends on the rounded figure: -0.004 with 2 decimals scales to 0 and prints as 0.00,
  // without a minus.
  if (value < 0 && scaled != 0) *at++ = '-';
  at = std::to_chars(at, text + sizeof text, scaled / kPowers[decimals]).ptr;
  if (decimals > 0) {
    *at++ = '.';
    long long fraction = scaled % kPowers[decimals];
    // The digits are filled in from the right so that zeros after the point survive: 5.07 has the
    // fraction 7, which becomes 07 and not 7.
    for (int k = decimals - 1; k >= 0; --k) {
      at[k] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    at += decimals;
  }
  return std::string(text, at);
}

// A value with up to so many decimals, its trailing zeros left off.
std::string short_figure(double value, int decimals) {
  std::string text = fixed(value, decimals);
  // Only a figure with a point may lose zeros, otherwise 100 would become 1. With a point, 2.50
  // becomes 2.5.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    // Once all the decimals are gone the point goes too: 3.00 becomes 3.
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string with_unit(const std::string& figure, std::string_view unit) {
  if (unit.empty()) return figure;
  return figure + " " + std::string(unit);
}

// --- limits -----------------------------------------------------------------------------------

double bound_in(const CardBound& bound, bool metric) { return metric ? bound.metric : bound.us; }

// For an entry with a quantity, card_metric decides for that quantity; only the others go by the
// unit system directly. The limit check, the limit words and the default all ask here, so that
// they pick the same side of a bound.
bool entry_metric(const CardEntryDef& entry, UnitSystem units) {
  return entry.quantity ? card_metric(*entry.quantity, units) : units == UnitSystem::Metric;
}

std::string_view entry_unit_symbol(const CardEntryDef& entry, UnitSystem units) {
  return entry.quantity ? card_unit(*entry.quantity, units).symbol : entry.fixed_unit;
}

// "above 0 and at most 12 o'clock", "from -60 to 60 deg", "from -100 to 100 in/turn, not 0":
// appended to out, nothing for an entry without limits. Built in place: every command's help
// carries these words, and every run builds them.
void append_limit_words(std::string& out, const CardEntryDef& entry, UnitSystem units) {
  const CardLimit& limit = entry.limit;
  // The high bound may stand alone, as it does for the ranges, so both must be absent before the
  // words are left out.
  if (!limit.low && !limit.high) return;
  const bool metric = entry_metric(entry, units);
  const std::string_view unit = entry_unit_symbol(entry, units);
  // A bound's figure: every limit of the tables is a whole number, written by its digits.
  const auto figure = [&](const CardBound& bound) { out += value_text(bound_in(bound, metric)); };
  if (limit.low && limit.high) {
    // An open low bound changes both halves of the phrase, because the low figure itself is then
    // not allowed while the high one still is.
    out += limit.low_open ? "above " : "from ";
    figure(*limit.low);
    out += limit.low_open ? " and at most " : " to ";
    figure(*limit.high);
  } else if (limit.low) {
    out += limit.low_open ? "above " : "at least ";
    figure(*limit.low);
  } else {
    out += "at most ";
    figure(*limit.high);
  }
  if (!unit.empty()) {
    out += ' ';
    out += unit;
  }
  if (limit.nonzero) out += ", not 0";
}

std::string limit_words(const CardEntryDef& entry, UnitSystem units) {
  std::string words;
  append_limit_words(words, entry, units);
  return words;
}

// Takes the value in the unit it was typed in, since the bounds are in that unit. The comparisons
// are written so that a NaN fails at either bound.
bool within(const CardLimit& limit, double value, bool metric) {
  if (limit.nonzero && value == 0.0) return false;
  if (limit.low) {
    const double low = bound_in(*limit.low, metric);
    // An open bound refuses its own figure: a weight of 0 is out, while a wind of 0, with a closed
    // bound, is in.
    if (limit.low_open ? !(value > low) : !(value >= low)) return false;
  }
  return !limit.high || value <= bound_in(*limit.high, metric);
}

Refusal entry_refusal(int entry, std::string message) { return Refusal{std::move(message), entry}; }

// --- the entries' values as used --------------------------------------------------------------

using GivenTexts = std::vector<std::optional<std::string>>;

// The text of an entry given, else its default ("" for none).
std::string given_or_default(const GivenTexts& given, CardEntryTable table, int entry) {
  // Only default_text is looked at. A default that differs between the unit systems is found by
  // card_default instead, which matters for a table that has one, as the stability table does for
  // its velocity.
  const auto& text = given[static_cast<std::size_t>(entry)];
  if (text) return *text;
  return std::string(table[static_cast<std::size_t>(entry)].default_text);
}

// The entry's value as it was used, in its unit, for the header and the data.
struct EntryValue {
  std::string text;  // empty: none
  bool worked_out = false;
};

// Given, else the unit system's default, else the figure worked out (in the working unit).
EntryValue entry_value(CardEntryTable table, const GivenTexts& given, UnitSystem units, int entry,
                       std::optional<double> worked_working = std::nullopt) {
  const CardEntryDef& def = table[static_cast<std::size_t>(entry)];
  const auto& text = given[static_cast<std::size_t>(entry)];
  // The text is parsed again without a check, so it must already have passed card_number. Printing
  // the parsed number gives it one form, however it was typed.
  if (text) return {value_text(*option_number(*text)), false};
  const std::string_view fallback = card_default(def, units);
  if (!fallback.empty()) return {std::string(fallback), false};
  // The worked figure comes in the working unit and is converted to the one shown, with up to 3
  // decimals. This needs an entry that has a quantity.
  if (worked_working) return {short_figure(from_working(*def.quantity, units, *worked_working), 3), true};
  return {};
}

// --- the entries given ------------------------------------------------------------------------

struct Reader {
  // Held by reference, so the texts must outlive the reader; card_request keeps its reader only
  // for the length of the call.
  const CardTexts& texts;
  CardEntryTable table = card_entries();

  // The list must have a place for each entry of the table, empty where nothing was typed, because
  // there is no check of the index.
  const std::optional<std::string>& text(int entry) const { return texts.given[static_cast<std::size_t>(entry)]; }
  bool given(int entry) const { return text(entry).has_value(); }
  // The text of an entry given, else its default.
  std::optional<std::string> text_or_default(int entry) const {
    // Empty only when there is neither a text nor a default. The callers that use the result
    // without a test ask for the drag function, the ranges, the click and the quantity trued,
    // which all have defaults in the table.
    if (!given(entry) && table[static_cast<std::size_t>(entry)].default_text.empty()) return std::nullopt;
    return given_or_default(texts.given, table, entry);
  }
  // There are three outcomes to tell apart: a refusal, a number, or success with an empty value
  // when the entry has neither a text nor a default.
  Outcome<std::optional<double>, Refusal> number(int entry) const {
    return card_number(table, entry, texts.units, text(entry));
  }
  // The entry must have a quantity. Those with a fixed unit, such as the look angle or the wind's
  // clock direction, are used as typed and must not come through here.
  double working(int entry, double value) const {
    return to_working(*table[static_cast<std::size_t>(entry)].quantity, texts.units, value);
  }
};

// "the twist, the bullet's length and its diameter go together (--length is missing)": the
// first of a group that is missing, when another of it was given.
std::optional<Refusal> all_or_none(const Reader& r, std::initializer_list<int> group, std::string_view message) {
  // The first pass finds out whether the group is wanted at all, since leaving out the whole of it
  // is fine. The second names the first gap: with only the twist given, the refusal points at the
  // length. read_numbers relies on this check having been made.
  bool any = false;
  for (const int entry : group) any = any || r.given(entry);
  if (!any) return std::nullopt;
  for (const int entry : group)
    if (!r.given(entry)) return entry_refusal(entry, std::string(message));
  return std::nullopt;
}

// The refusal of a value a reader refused: its reason and the entry.
template <typename Value>
std::optional<Refusal> refused_value(const ValueOutcome<Value>& value, int entry) {
  if (!value.refused()) return std::nullopt;
  return entry_refusal(entry, value.refusal());
}

std::optional<Refusal> read_drag(const Reader& r, CardRequest& request) {
  // The default is g7, so there is a name here even when nothing was typed.
  const std::string name = *r.text_or_default(kCardDrag);
  if (standard_drag_name(name)) {
    // The input only points at a standard table, so the request has nothing to own in this case
    // and own_drag stays empty, which conditions_of uses to tell the two cases apart.
    request.input.drag = &ballistics::standard_drag_table(lower_ascii(name) == "g1" ? ballistics::DragFunction::G1
                                                                               : ballistics::DragFunction::G7);
    return std::nullopt;
  }
  auto table = read_drag_function(name, r.texts.drag_file_text);
  if (table.refused()) return entry_refusal(kCardDrag, table.refusal().message());
  // input.drag is a plain pointer into this table. Shared ownership keeps it valid when the
  // request is copied, as solve_card_request does into its result; without own_drag the pointer
  // would dangle once this function returned.
  request.own_drag = std::make_shared<const ballistics::DragTable>(*table);
  request.input.drag = request.own_drag.get();
  return std::nullopt;
}

std::optional<Refusal> read_coefficient(const Reader& r, CardRequest& request) {
  // Checked before either is parsed, so that giving both is reported as such even when one of them
  // is malformed as well.
  if (r.given(kCardBc) && r.given(kCardBcBands))
    return entry_refusal(kCardBcBands, "give the ballistic coefficient or its bands, not both");
  if (r.given(kCardBcBands)) {
    const auto bands = read_bands(*r.text(kCardBcBands));
    if (auto why = refused_value(bands, kCardBcBands)) return why;
    // Only the velocity of a point changes unit; the coefficient is kept as typed.
    for (const ballistics::CoefficientPoint& point : *bands)
      request.input.bc.push_back({r.working(kCardBcBands, point.velocity), point.bc});
    // Both forms fill the same list, so this flag is what later tells them apart for the card's
    // words, the truing message and the profile.
    request.bands = true;
    return std::nullopt;
  }
  const auto bc = r.number(kCardBc);
  if (bc.refused()) return bc.refusal();
  // The table has no default for the coefficient, so card_number returns an empty value and the
  // refusal has to be made here.
  if (!*bc) return entry_refusal(kCardBc, "give the ballistic coefficient, or its bands with --bc-bands");
  // A single coefficient becomes a list of one point at velocity 0, so that the solver's input has
  // one form for both cases.
  request.input.bc = {{0.0, **bc}};
  return std::nullopt;
}

std::optional<Refusal> read_ranges_entry(const Reader& r, CardRequest& request) {
  const auto span = read_ranges(*r.text_or_default(kCardRanges));
  if (auto why = refused_value(span, kCardRanges)) return why;
  const CardEntryDef& entry = r.table[kCardRanges];
  const bool metric = card_metric(Q::Range, r.texts.units);
  // The end is compared as typed: at most 3000 in US units or 2750 in metric.
  if (!within(entry.limit, span->end, metric))
    return entry_refusal(kCardRanges, "the last range must be " + limit_words(entry, r.texts.units));
  // The rows are laid out in the typed unit and converted one by one afterwards, so the steps stay
  // round for the reader. solve_card_request repeats this same layout to label the rows.
  const auto shown = card_ranges(span->start, span->step, span->end);
  if (shown.refused()) return entry_refusal(kCardRanges, shown.refusal().message);
  for (const double range : *shown) request.input.ranges.push_back(r.working(kCardRanges, range));
  return std::nullopt;
}

// The altitude is read first because the standard temperature, the standard pressure and the
// reduction from QNH all depend on it.
std::optional<Refusal> read_air(const Reader& r, CardRequest& request) {
  const auto altitude = r.number(kCardAltitude);
  if (altitude.refused()) return altitude.refusal();
  const double altitude_ft = r.working(kCardAltitude, altitude->value_or(0.0));
  // The table gives the temperature and both pressures no default figure, so an empty value here
  // means that the air has to be worked out.
  const auto temperature = r.number(kCardTemperature);
  if (temperature.refused()) return temperature.refusal();
  // Both would set the same pressure, so one of them would silently win if this were let through.
  if (r.given(kCardStationPressure) && r.given(kCardQnh))
    return entry_refusal(kCardQnh, "give the station pressure or the QNH, not both");
  const auto station = r.number(kCardStationPressure);
  if (station.refused()) return station.refusal();
  const auto qnh = r.number(kCardQnh);
  if (qnh.refused()) return qnh.refusal();
  const auto humidity = r.number(kCardHumidity);
  if (humidity.refused()) return humidity.refusal();
  ballistics::FiringPointAir& air = request.input.air;
  // A typed temperature is converted; otherwise the standard one for the altitude is used, and
  // conditions_of says so from the missing text.
  air.temperature_f = *temperature ? r.working(kCardTemperature, **temperature) : ballistics::icao_temperature_f(altitude_ft);
  if (*station) {
    air.pressure_inhg = r.working(kCardStationPressure, **station);
  } else if (*qnh) {
    // A QNH is a pressure at sea level, so it is brought to the firing point with the altitude. A
    // station pressure was measured there and is used directly.
    air.pressure_inhg = ballistics::station_pressure_from_qnh(r.working(kCardQnh, **qnh), altitude_ft);
  } else {
    air.pressure_inhg = ballistics::icao_pressure_inhg(altitude_ft);
  }
  air.humidity_percent = humidity->value_or(0.0);
  return std::nullopt;
}

std::optional<Refusal> read_drop_entry(const Reader& r, CardRequest& request) {
  if (!r.given(kCardTrueDrop)) {
    // Only a typed choice is refused. The default mv does not count as given, so a card without
    // truing passes.
    if (r.given(kCardTrueBy)) return entry_refusal(kCardTrueBy, "truing needs the drop seen: give --true-drop");
    return std::nullopt;
  }
  const auto drop = read_drop(*r.text(kCardTrueDrop));
  if (auto why = refused_value(drop, kCardTrueDrop)) return why;
  const bool metric = card_metric(Q::Range, r.texts.units);
  // The drop's range is held to the limits of the rows' ranges, and is converted through their
  // entry below, because the drop's own row has neither limits nor a quantity.
  if (!within(r.table[kCardRanges].limit, drop->range, metric))
    return entry_refusal(kCardTrueDrop, "the range of the drop seen must be " + limit_words(r.table[kCardRanges], r.texts.units));
  TrueDrop seen;
  seen.range = r.working(kCardRanges, drop->range);
  seen.value = drop->value;
  // An angle is passed on as it is, while lengths are brought to inches whatever the unit system:
  // the unit typed with the value decides.
  switch (drop->unit) {
    case DropSeen::Unit::Inches: seen.unit = TrueDrop::Unit::Inches; break;
    case DropSeen::Unit::Centimetres:
      seen.unit = TrueDrop::Unit::Inches;
      // A drop of 25.4 cm is passed on as 10 in.
      seen.value = drop->value / unit_factors::kCentimetresPerInchExact;
      break;
    case DropSeen::Unit::Moa: seen.unit = TrueDrop::Unit::Moa; break;
    case DropSeen::Unit::Mil: seen.unit = TrueDrop::Unit::Mil; break;
  }
  request.drop = seen;
  // Read only when there is a drop to true to. Upper and lower case are alike, and mv is taken
  // when nothing was typed.
  const std::string by = lower_ascii(*r.text_or_default(kCardTrueBy));
  if (by != "mv" && by != "bc") return entry_refusal(kCardTrueBy, "truing changes mv (the muzzle velocity) or bc");
  request.true_by = by == "mv" ? TrueBy::MuzzleVelocity : TrueBy::Coefficient;
  return std::nullopt;
}

// The numbers that go straight into the input: each read, or nothing left as it stood.
std::optional<Refusal> read_numbers(const Reader& r, CardRequest& request) {
  CardInput& in = request.input;
  struct Target {
    int entry;
    double* into;
    // True for an entry with a quantity, whose figure must be converted. The clock direction and
    // the look angle have none, and asking for their working unit would read an empty optional.
    bool working;
  };
  std::optional<double> twist, length, diameter, latitude, azimuth;
  double wind_from = in.wind_clock;
  // Plain numbers of the input. Several have defaults in the table, which come through the same
  // way as typed figures.
  const Target targets[] = {
      {kCardWeight, &in.weight_gr, true},      {kCardVelocity, &in.muzzle_velocity, true},
      {kCardSightHeight, &in.sight_height, true}, {kCardZero, &in.zero_range, true},
      {kCardWind, &in.wind_mph, true},         {kCardWindFrom, &wind_from, false},
      {kCardLookAngle, &in.look_angle, false},
  };
  for (const Target& target : targets) {
    const auto value = r.number(target.entry);
    if (value.refused()) return value.refusal();
    // With neither a text nor a default the target keeps the value that CardInput starts with.
    if (*value) *target.into = target.working ? r.working(target.entry, **value) : **value;
  }
  in.wind_clock = wind_from;
  // These stay empty when nothing was typed, because zero is a real value for some of them: a
  // latitude of 0 is the equator, and an azimuth of 0 is north.
  const std::pair<int, std::optional<double>*> optional_numbers[] = {
      {kCardTwist, &twist}, {kCardLength, &length}, {kCardDiameter, &diameter},
      {kCardLatitude, &latitude}, {kCardAzimuth, &azimuth}, {kCardVital, &request.vital_in},
  };
  for (const auto& [entry, into] : optional_numbers) {
    const auto value = r.number(entry);
    if (value.refused()) return value.refusal();
    // The latitude and the azimuth have no quantity and are taken as typed, in degrees; the others
    // are converted.
    if (*value) *into = r.table[static_cast<std::size_t>(entry)].quantity ? r.working(entry, **value) : **value;
  }
  // The length and the diameter are used without a test. That holds because card_request has
  // already refused a twist that came without them, so all_or_none must run before this function.
  if (twist) in.spin = CardSpin{*twist, *length, *diameter};
  // The azimuth is present for the same reason: the pair was checked together before the numbers
  // were read.
  if (latitude) in.earth = ballistics::EarthRotation{*latitude, *azimuth};
  return std::nullopt;
}

// --- the result -------------------------------------------------------------------------------

int entry_of(CardProblem problem) {
  // Maps a solver problem to the entry a user would change to mend it. The rest give no entry, and
  // card_refusal then falls back on the stage that was running.
  switch (problem) {
    case CardProblem::ZeroNotFound: return kCardZero;
    case CardProblem::BeyondReach: return kCardRanges;
    case CardProblem::CannotClimb: return kCardLookAngle;
    case CardProblem::PointBlankBeyond: return kCardVital;
    case CardProblem::TruingNotFound: return kCardTrueDrop;
    default: return kNoEntry;
  }
}

// The problem's own entry comes first. While the point-blank range is worked out, a zero that is
// not found still points at the zero, and only a problem without an entry of its own points at the
// vital zone.
Refusal card_refusal(const CardRefusal& why, int stage_entry = kNoEntry) {
  const int entry = entry_of(why.problem);
  return Refusal{why.message, entry != kNoEntry ? entry : stage_entry};
}

// Depends on result.units, which solve_card_request therefore sets before it converts anything.
double shown(const CardResult& result, Q quantity, double working) { return from_working(quantity, result.units, working); }

// The range comes in from outside, already in the shown unit. Lengths, velocity and energy are
// converted here; the Mach number, the time, the angles and the clicks are the same in each unit
// system and are copied.
CardFigureRow figure_row(const CardRow& row, double range_shown, const CardResult& result) {
  CardFigureRow out;
  double* v = out.values;
  v[kColRange] = range_shown;
  v[kColVelocity] = shown(result, Q::Velocity, row.velocity);
  v[kColMach] = row.mach;
  v[kColEnergy] = shown(result, Q::Energy, row.energy);
  v[kColTime] = row.time;
  v[kColPath] = shown(result, Q::Offset, row.path);
  v[kColElevationMoa] = row.elevation_moa;
  v[kColElevationMil] = row.elevation_mil;
  v[kColElevationClicks] = row.elevation_clicks;
  v[kColDrift] = shown(result, Q::Offset, row.drift);
  v[kColWindageMoa] = row.windage_moa;
  v[kColWindageMil] = row.windage_mil;
  v[kColWindageClicks] = row.windage_clicks;
  v[kColSpinDrift] = shown(result, Q::Offset, row.spin_drift);
  v[kColCoriolisVertical] = shown(result, Q::Offset, row.coriolis_vertical);
  v[kColCoriolisHorizontal] = shown(result, Q::Offset, row.coriolis_horizontal);
  out.regime = row.regime;
  return out;
}

EntryValue number_value(const CardRequest& request, int entry, std::optional<double> worked_out_working = std::nullopt) {
  return entry_value(card_entries(), request.given, request.units, entry, worked_out_working);
}

std::string unit_of_entry(const CardRequest& request, int entry) {
  return card_entry_unit(card_entries()[static_cast<std::size_t>(entry)], request.units);
}

std::string valued(const CardRequest& request, int entry, const EntryValue& value) {
  return with_unit(value.text, unit_of_entry(request, entry));
}

std::string text_or_default(const CardRequest& request, int entry) {
  return given_or_default(request.given, card_entries(), entry);
}

std::string clock_words(double clock) { return short_figure(clock, 2) + " o'clock"; }

std::string click_words(const Click& click) {
  return short_figure(click.value, 4) + (click.unit == AngleUnit::Moa ? " MOA" : " mil");
}

std::string verdict_words(double sg) {
  return std::string(stability_verdict_text(stability_verdict(sg)));
}

// The velocities come from the solver's input and are converted back, so after truing the list
// shows the coefficients that were used and not those typed.
std::string bands_words(const CardResult& result, const std::vector<ballistics::CoefficientPoint>& points) {
  std::string text;
  const std::string unit(card_unit(Q::Velocity, result.units).symbol);
  for (const auto& point : points)
    text += (text.empty() ? "" : ", ") + short_figure(shown(result, Q::Velocity, point.velocity), 1) + " " + unit + " " +
            short_figure(point.bc, 4);
  return text;
}

std::vector<std::string> conditions_of(const CardResult& result) {
  // This is the request as solved. Its input may hold trued figures while its texts are still
  // those typed, so the velocity and the coefficient are printed from the input, and the entries
  // that truing leaves alone from the texts.
  const CardRequest& r = result.used;
  const CardInput& in = r.input;
  const auto value = [&](int entry, std::optional<double> worked = std::nullopt) {
    return valued(r, entry, number_value(r, entry, worked));
  };
  std::vector<std::string> lines;
  std::string drag = in.drag->name();
  // A standard name is put in capitals, g7 as G7. The cast to unsigned char is needed because
  // toupper is undefined for negative values other than EOF.
  for (char& c : drag) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // For a drag function of the user's own, the name replaces the capitalised one and keeps its
  // letters as they are.
  if (r.own_drag) drag = "drag function " + in.drag->name() + ",";
  const std::string bc = r.bands ? "BC bands " + bands_words(result, in.bc) : "BC " + short_figure(in.bc.front().bc, 4);
  std::string bullet = "Bullet: " + with_unit(short_figure(shown(result, Q::Weight, in.weight_gr), 3), unit_of_entry(r, kCardWeight)) +
                       ", " + drag + " " + bc + ", " +
                       with_unit(short_figure(shown(result, Q::Velocity, in.muzzle_velocity), 2), unit_of_entry(r, kCardVelocity));
  if (result.trued && result.trued->by == TrueBy::MuzzleVelocity) bullet += " (trued)";
  if (result.trued && result.trued->by == TrueBy::Coefficient) bullet += " (BC trued)";
  lines.push_back(bullet);
  if (in.spin) {
    // The length, diameter and twist were given together or there would be no spin, so each has a
    // text to show. The sign of the twist tells the hand, and the entry's limit excludes 0.
    lines.push_back("        length " + value(kCardLength) + ", diameter " + value(kCardDiameter) + ", twist " +
                    value(kCardTwist) + (in.spin->twist_in > 0 ? " right-hand" : " left-hand"));
  }
  lines.push_back("Sight: zero " + value(kCardZero) + ", sight height " + value(kCardSightHeight) + ", clicks " +
                  click_words(result.click));
  const bool icao_temperature = !r.given[kCardTemperature];
  const bool icao_pressure = !r.given[kCardStationPressure] && !r.given[kCardQnh];
  // The figures from the input are used only where nothing was typed. With a QNH the station
  // pressure has no text, so the pressure worked out from it appears here.
  std::string air = "Air: altitude " + value(kCardAltitude) + ", " + value(kCardTemperature, in.air.temperature_f) +
                    ", station pressure " + value(kCardStationPressure, in.air.pressure_inhg) + ", humidity " +
                    value(kCardHumidity);
  lines.push_back(air);
  // At most one of these notes follows the air, and the QNH comes first. With a typed temperature
  // and a typed station pressure there is none.
  if (r.given[kCardQnh]) {
    lines.push_back("     (the station pressure from a QNH of " + value(kCardQnh) + ")");
  } else if (icao_temperature || icao_pressure) {
    const std::string which = icao_temperature && icao_pressure ? "temperature and pressure"
                              : icao_temperature                ? "temperature"
                                                                : "pressure";
    lines.push_back("     (the " + which + " of the ICAO standard atmosphere there)");
  }
  // The direction is left out without wind, since its default of 9 o'clock would then say
  // something that has no effect.
  lines.push_back("Wind: " + value(kCardWind) + (in.wind_mph > 0 ? " from " + clock_words(in.wind_clock) : "") +
                  "; look angle " + value(kCardLookAngle) +
                  (in.look_angle > 0 ? " uphill" : in.look_angle < 0 ? " downhill" : " (level)"));
  std::string spin = "Spin drift: ";
  if (result.stability) {
    spin += "on, stability factor " + fixed(*result.stability, 2) + " (" + verdict_words(*result.stability) + ")";
  } else {
    spin += "off";
  }
  // The Earth on a line of its own where both would pass 80 columns.
  const std::string earth =
      "Earth's rotation: " + (in.earth ? "latitude " + value(kCardLatitude) + ", azimuth " + value(kCardAzimuth) : "off");
  // The 2 is for the joining semicolon and space. With both off the texts are 15 and 21
  // characters, 38 in all, and share a line. Counting bytes works as counting columns here because
  // the degrees are written as deg, not as the sign.
  if (spin.size() + earth.size() + 2 <= 80) {
    lines.push_back(spin + "; " + earth);
  } else {
    lines.push_back(spin);
    lines.push_back(earth);
  }
  std::string zero = "Zero elevation " + fixed(result.zero_elevation_moa, 2) + " MOA";
  // The MOA figure is there in either case, and a sight with mil clicks gets the same angle in mil
  // beside it: 6.8755 MOA is 2.00 mil.
  if (result.click.unit == AngleUnit::Mil)
    zero += " (" + fixed(result.zero_elevation_moa / kMoaPerMil, 2) + " mil)";
  lines.push_back(zero + " above the line of sight");
  return lines;
}

std::string range_words(const CardResult& result, double shown_range) {
  return with_unit(short_figure(shown_range, 1), card_unit(Q::Range, result.units).symbol);
}

// Takes the request from before truing separately, so that the data list what was entered; the
// trued value is reported on its own in the result.
std::vector<CardEntryShown> entries_of(const CardResult& result, const CardRequest& given) {
  std::vector<CardEntryShown> entries;
  const CardEntryTable table = card_entries();
  for (int entry = 0; entry < kCardEntryCount; ++entry) {
    const CardEntryDef& def = table[static_cast<std::size_t>(entry)];
    // The last field is true for the entries that hold text and not a plain number, such as the
    // ranges, the click or the title.
    CardEntryShown shown_entry{std::string(def.key), "", card_entry_symbol(def, result.units), def.kind != K::Number};
    if (def.kind == K::Number) {
      std::optional<double> worked;
      // Offered for the temperature and the pressure only, as their figures can come from the
      // altitude or the QNH. A typed text still goes before them.
      if (entry == kCardTemperature) worked = given.input.air.temperature_f;
      if (entry == kCardStationPressure) worked = given.input.air.pressure_inhg;
      shown_entry.value = number_value(given, entry, worked).text;
    } else if (entry == kCardTrueBy) {
      // Left empty without a drop: the default mv would otherwise suggest that truing had been
      // done.
      if (given.drop) shown_entry.value = given.true_by == TrueBy::MuzzleVelocity ? "mv" : "bc";
    } else {
      shown_entry.value = given_or_default(given.given, table, entry);
    }
    entries.push_back(std::move(shown_entry));
  }
  return entries;
}

}  // namespace

// --- the table --------------------------------------------------------------------------------

CardEntryTable card_entries() { return kEntries; }
CardEntryTable stability_entries() { return kStabilityEntries; }

// The option must match exactly, letter case included. An option the table does not have gives
// kNoEntry, which callers must test before they use it as an index.
int card_entry_index(CardEntryTable table, std::string_view option) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i].option == option) return static_cast<int>(i);
  return kNoEntry;
}

std::string card_entry_unit(const CardEntryDef& entry, UnitSystem units) {
  if (entry.quantity) return std::string(card_unit(*entry.quantity, units).symbol);
  return std::string(entry.fixed_unit);
}

// The symbol differs from the unit only where a row sets one: the latitude is in deg by its unit
// and in ° by its symbol.
std::string card_entry_symbol(const CardEntryDef& entry, UnitSystem units) {
  return entry.fixed_symbol.empty() ? card_entry_unit(entry, units) : std::string(entry.fixed_symbol);
}

// Words go before figures, for a default that depends on other entries, such as the standard
// temperature. Where the unit systems differ both figures are given, as with 2800 and 853.44 for
// the velocity of the stability table.
std::string card_default_words(const CardEntryDef& entry) {
  if (!entry.default_words.empty()) return std::string(entry.default_words);
  if (!entry.default_metric.empty())
    return with_unit(std::string(entry.default_text), card_entry_unit(entry, UnitSystem::Us)) + " or " +
           with_unit(std::string(entry.default_metric), card_entry_unit(entry, UnitSystem::Metric));
  return std::string(entry.default_text);
}

// Without a metric default the same figure serves both: the zero's 100 is 100 of whichever unit is
// in force, not a converted distance.
std::string_view card_default(const CardEntryDef& entry, UnitSystem units) {
  return entry_metric(entry, units) && !entry.default_metric.empty() ? entry.default_metric : entry.default_text;
}

std::string card_entry_help(const CardEntryDef& entry) {
  std::string help;
  // Room for the units and the limit words as well, so that the string seldom has to grow while it
  // is put together.
  help.reserve(entry.help.size() + 96);
  help += entry.help;
  const std::string_view us = entry_unit_symbol(entry, UnitSystem::Us);
  const std::string_view metric = entry_unit_symbol(entry, UnitSystem::Metric);
  if (!us.empty()) {
    help += ", ";
    help += us;
    // A fixed unit such as deg is the same on both sides and is named once.
    if (metric != us) {
      help += " or ";
      help += metric;
    }
  }
  if (!entry.limit.low && !entry.limit.high) return help;
  help += "; ";
  append_limit_words(help, entry, UnitSystem::Us);
  // The metric limits only where they are other figures, or other units.
  const bool same = us == metric && (!entry.limit.low || entry.limit.low->us == entry.limit.low->metric) &&
                    (!entry.limit.high || entry.limit.high->us == entry.limit.high->metric);
  // The humidity has the same unit and bounds on both sides, so its limits appear once. The twist
  // runs from -100 to 100 in US units and from -250 to 250 in metric, so the second pair follows
  // in brackets.
  if (!same) {
    help += " (";
    append_limit_words(help, entry, UnitSystem::Metric);
    help += ')';
  }
  return help;
}

Outcome<std::optional<double>, Refusal> card_number(CardEntryTable table, int entry, UnitSystem units,
                                                    const std::optional<std::string>& text) {
  const CardEntryDef& def = table[static_cast<std::size_t>(entry)];
  std::string_view figure;
  // A typed text goes before the default, and both then take the same path, so a default in the
  // table has to satisfy its own limits too.
  if (text) {
    figure = *text;
  } else if (!card_default(def, units).empty()) {
    figure = card_default(def, units);
  } else {
    // Nothing typed and no default is not an error here. The caller knows whether the entry is
    // needed, optional or worked out.
    return std::optional<double>();
  }
  const auto value = option_number(figure);
  if (!value) return entry_refusal(entry, quoted_excerpt(figure) + " is not a number");
  // Checked before any conversion, in the unit typed: a diameter of 2 is refused in US units,
  // where the limit is 1, and passes in metric, where it is 2.5.
  if (!within(def.limit, *value, entry_metric(def, units)))
    return entry_refusal(entry, "the " + std::string(def.label) + " must be " + limit_words(def, units));
  return std::optional<double>(*value);
}

bool standard_drag_name(std::string_view text) {
  // G7 and g7 are the same, and either goes before a file of that bare name, because read_drag
  // asks here first.
  const std::string name = lower_ascii(text);
  return name == "g1" || name == "g7";
}

Outcome<CardRequest, Refusal> card_request(const CardTexts& texts) {
  const Reader r{texts};
  CardRequest request;
  request.units = texts.units;
  // The texts are kept beside the numbers: the headers, the data list, the profile and the layout
  // of the rows all go back to them.
  request.given = texts.given;
  request.input.metric = card_metric(Q::Range, texts.units);
  if (auto why = read_drag(r, request)) return *why;
  if (auto why = read_coefficient(r, request)) return *why;
  // The weight and the velocity have no default: said before anything else is read.
  for (const int needed : {kCardWeight, kCardVelocity})
    if (!r.given(needed))
      return entry_refusal(needed, "the " + std::string(r.table[static_cast<std::size_t>(needed)].label) + " is needed");
  // These two group checks must stay ahead of read_numbers, which uses the whole of a group as
  // soon as its first entry is there.
  if (auto why = all_or_none(r, {kCardTwist, kCardLength, kCardDiameter},
                             "spin drift needs the twist, the bullet's length and its diameter together"))
    return *why;
  if (auto why = all_or_none(r, {kCardLatitude, kCardAzimuth},
                             "the Earth's rotation needs the latitude and the azimuth together"))
    return *why;
  if (auto why = read_numbers(r, request)) return *why;
  if (auto why = read_ranges_entry(r, request)) return *why;
  if (auto why = read_air(r, request)) return *why;
  // The click has a default of 0.25moa, so there is a text to read in each case.
  const auto click = read_click(*r.text_or_default(kCardClick));
  if (auto why = refused_value(click, kCardClick)) return *why;
  request.input.click = *click;
  if (auto why = read_drop_entry(r, request)) return *why;
  return request;
}

// --- the card ---------------------------------------------------------------------------------

std::span<const CardColumn> card_columns() { return kColumns; }

std::string card_column_unit(const CardColumn& column, UnitSystem units) {
  if (column.quantity) return std::string(card_unit(*column.quantity, units).symbol);
  return std::string(column.fixed_unit);
}

// Adding positive zero turns -0.0 into 0.0 and leaves other values unchanged, so that no figure is
// written as a negative zero.
std::string card_figure(double value) { return value_text(value + 0.0); }

Outcome<CardResult, Refusal> solve_card_request(const CardRequest& request) {
  CardResult result;
  // Set first, as the conversions to shown units below read it from the result.
  result.units = request.units;
  result.click = request.input.click;
  // Truing changes only this copy. The request stays as entered, and the entries, the ranges and
  // the given values in the truing report are taken from it.
  result.used = request;
  if (request.drop) {
    const auto truing = true_card(request.input, *request.drop, request.true_by);
    // A problem without an entry of its own is laid to the drop seen, since truing was under way.
    if (truing.refused()) return card_refusal(truing.refusal(), kCardTrueDrop);
    // From here on the trued input is used, so the rows, the point-blank range and the stability
    // factor all agree with it.
    result.used.input = truing->trued;
    CardTrued trued;
    trued.by = truing->by;
    if (truing->by == TrueBy::MuzzleVelocity) {
      // Converted now, because the messages and the profile use this value directly as one in the
      // shown unit.
      trued.value = shown(result, Q::Velocity, truing->value);
      trued.given = shown(result, Q::Velocity, request.input.muzzle_velocity);
    } else {
      trued.value = truing->value;
      // With bands the trued value is a factor on all of them, so the value to compare it with is
      // 1. A single coefficient is compared with the one given.
      trued.given = request.bands ? 1.0 : request.input.bc.front().bc;
      if (request.bands)
        for (const auto& point : truing->trued.bc) trued.bands.push_back({shown(result, Q::Velocity, point.velocity), point.bc});
    }
    result.trued = trued;
  }
  // Solved before the point-blank range, so that a card that cannot be worked out is refused for
  // its own reason first.
  const auto solution = solve_card(result.used.input);
  if (solution.refused()) return card_refusal(solution.refusal());
  if (request.vital_in) {
    const auto blank = point_blank_range(result.used.input, *request.vital_in);
    if (blank.refused()) return card_refusal(blank.refusal(), kCardVital);
    // The solver's distances are in feet and are converted to the shown range unit once, here; the
    // notes below only format them.
    const auto range = [&](double feet) { return shown(result, Q::Range, feet); };
    result.point_blank = CardPointBlank{range(blank->zero), range(blank->near_zero), range(blank->far_zero),
                                        range(blank->max_range), range(blank->start)};
  }
  result.zero_elevation_moa = solution->zero_elevation_moa;
  result.stability = solution->stability;
  // The rows' ranges as given, rather than through feet and back.
  const auto span = read_ranges(text_or_default(request, kCardRanges));
  const auto ranges = card_ranges(span->start, span->step, span->end);
  // Row i of the solution is taken to belong to range i of the text, as card_request filled the
  // input's ranges in that order. A label such as 100 stays exactly 100, which the test for whole
  // ranges in card_sheet_text depends on.
  for (std::size_t i = 0; i < solution->rows.size(); ++i)
    result.rows.push_back(figure_row(solution->rows[i], (*ranges)[i], result));
  result.entries = entries_of(result, request);
  // Has to follow the truing, the stability factor and the zero elevation, as it prints all three
  // from the result.
  result.conditions = conditions_of(result);
  if (result.point_blank) {
    const CardPointBlank& pb = *result.point_blank;
    // The zone is the full height, and the path may lie half of it above or below the line of
    // sight: a zone of 6 is shown as within 3.
    const std::string half = with_unit(short_figure(from_working(Q::Offset, result.units, *request.vital_in / 2.0), 2),
                                       card_unit(Q::Offset, result.units).symbol);
    const std::string zone = with_unit(short_figure(from_working(Q::Offset, result.units, *request.vital_in), 2),
                                       card_unit(Q::Offset, result.units).symbol);
    result.conditions.push_back("Point-blank range (vital zone " + zone + "): zero at " + range_words(result, pb.zero));
    // A start of 0 means that the bullet is inside the zone from the first, so the muzzle is named
    // and not a range of 0.
    result.conditions.push_back("     within " + half + " of the line of sight from " +
                                (pb.start > 0.0 ? range_words(result, pb.start) : std::string("the muzzle")) + " to " +
                                range_words(result, pb.max_range));
    result.conditions.push_back("     (the path crosses the line of sight at " + range_words(result, pb.near_zero) + " and " +
                                range_words(result, pb.far_zero) + ")");
  }
  // This is a warning and no refusal: the card is still given, with its rows as computed.
  if (result.stability && *result.stability < 1.0) {
    result.warnings.push_back("warning: the stability factor is " + fixed(*result.stability, 2) +
                              ", below 1.0: the bullet may tumble, and the card assumes it flies point first");
  }
  if (result.trued) {
    const CardTrued& t = *result.trued;
    // The text is there whenever the result is trued, because read_drop_entry sets a drop only
    // from a typed entry.
    const std::string seen = *request.given[kCardTrueDrop];
    std::string said;
    if (t.by == TrueBy::MuzzleVelocity) {
      const std::string unit(card_unit(Q::Velocity, result.units).symbol);
      said = "trued the muzzle velocity to " + fixed(t.value, 1) + " " + unit + " (" + short_figure(t.given, 2) + " given)";
    } else if (request.bands) {
      // A factor of 1.0250 means that each band's coefficient was raised by 2.5 percent.
      said = "trued every band's coefficient by a factor of " + fixed(t.value, 4);
    } else {
      said = "trued the ballistic coefficient to " + fixed(t.value, 4) + " (" + short_figure(t.given, 4) + " given)";
    }
    said += " from the drop seen, " + seen;
    result.warnings.push_back(said);
    // The first 6 characters are the word trued and its space, which the new heading replaces.
    // Each message above must go on starting that way.
    result.conditions.push_back("Trued: " + said.substr(6));
  }
  return result;
}

CardSheetText card_sheet_text(const CardResult& result, bool cap) {
  CardSheetText sheet;
  // The click's unit decides which angle columns the sheet shows, so that a reader with a mil
  // sight is not given MOA. Both are in the result's rows in either case.
  const bool moa = result.click.unit == AngleUnit::Moa;
  const std::string angle = moa ? "MOA" : "mil";
  const int elevation = moa ? kColElevationMoa : kColElevationMil;
  const int windage = moa ? kColWindageMoa : kColWindageMil;
  const auto unit = [&](int column) { return card_column_unit(kColumns[column], result.units); };
  struct Shown {
    int column;
    std::string heading, unit;
  };
  std::vector<Shown> columns;
  if (cap) {
    columns = {{kColRange, "Range", unit(kColRange)},
               {kColElevationClicks, "Elev.", "clicks"},
               {kColWindageClicks, "Wind.", "clicks"}};
  } else {
    columns = {{kColRange, "Range", unit(kColRange)},   {kColVelocity, "Vel.", unit(kColVelocity)},
               {kColMach, "Mach", ""},                   {kColEnergy, "Energy", unit(kColEnergy)},
               {kColTime, "Time", "s"},                  {kColPath, "Path", unit(kColPath)},
               {elevation, "Elev.", angle},              {kColElevationClicks, "Clk", ""},
               {kColDrift, "Drift", unit(kColDrift)},    {windage, "Wind.", angle},
               {kColWindageClicks, "Clk", ""}};
  }
  // One broken range gives the whole column a decimal, so that the points line up: 100 and 150.5
  // print as 100.0 and 150.5.
  bool whole_ranges = true;
  for (const CardFigureRow& row : result.rows) whole_ranges = whole_ranges && row.values[kColRange] == std::floor(row.values[kColRange]);
  for (const Shown& column : columns) {
    sheet.headings.push_back(column.heading);
    sheet.units.push_back(column.unit);
  }
  sheet.rows.reserve(result.rows.size());
  for (const CardFigureRow& row : result.rows) {
    std::vector<std::string> cells;
    cells.reserve(columns.size() + 1);
    for (const Shown& column : columns) {
      const double value = row.values[column.column];
      int decimals = kColumns[column.column].decimals;
      if (column.column == kColRange && !whole_ranges) decimals = 1;
      if (column.column == kColPath || column.column == kColDrift) decimals = 1;
      std::string cell = fixed(value, decimals);
      // On the cap a letter takes the place of the sign: an elevation of -3 clicks reads D 3, a
      // windage of 4 reads R 4, and nothing to dial is a plain 0.
      if (cap && column.column != kColRange && value != 0.0) {
        const bool positive = value > 0.0;
        cell = (column.column == kColElevationClicks ? (positive ? "U " : "D ") : (positive ? "R " : "L ")) +
               fixed(std::fabs(value), 0);
      }
      cells.push_back(std::move(cell));
    }
    sheet.rows.push_back(std::move(cells));
    // One mark goes with each row, empty for the remaining regime, so marks and rows can be walked
    // by the same index.
    sheet.marks.push_back(row.regime == Regime::Transonic ? "t" : row.regime == Regime::Subsonic ? "s" : "");
  }
  sheet.columns_note = "Elev. and Wind.: to dial, up and right positive; Clk: in clicks of " + click_words(result.click);
  sheet.legend = cap ? "t transonic  s subsonic" : "t transonic (Mach 1.0 to 1.2), s subsonic (below Mach 1.0)";
  return sheet;
}

std::vector<std::string> card_cap_lines(const CardResult& result) {
  const CardRequest& r = result.used;
  const auto value = [&](int entry, std::optional<double> worked = std::nullopt) {
    return valued(r, entry, number_value(r, entry, worked));
  };
  const CardInput& in = r.input;
  std::vector<std::string> lines = {"zero " + value(kCardZero) + ", clicks " + click_words(result.click)};
  lines.push_back(in.wind_mph > 0 ? "wind " + value(kCardWind) + " from " + clock_words(in.wind_clock) : "no wind");
  // The temperature and the pressure come from the air that was used, rounded to 1 and 2 decimals
  // to keep the line short, whether they were typed or worked out.
  lines.push_back(value(kCardAltitude) + ", " + with_unit(short_figure(from_working(Q::Temperature, result.units, in.air.temperature_f), 1),
                                                        unit_of_entry(r, kCardTemperature)) +
                  ", " + with_unit(short_figure(from_working(Q::Pressure, result.units, in.air.pressure_inhg), 2),
                                   unit_of_entry(r, kCardStationPressure)));
  // Left out for level fire, where conditions_of would write that it is level.
  if (in.look_angle != 0.0) lines.push_back("look angle " + value(kCardLookAngle));
  return lines;
}

std::vector<CardProfileLine> card_profile_lines(const CardResult& result) {
  const CardRequest& r = result.used;
  std::vector<CardProfileLine> lines;
  const CardEntryTable table = card_entries();
  for (int entry = 0; entry < kCardEntryCount; ++entry) {
    const CardEntryDef& def = table[static_cast<std::size_t>(entry)];
    // Defaults are written out as well as typed texts. An entry with neither is skipped at the
    // end, so a temperature that followed the standard atmosphere is not pinned to a figure.
    std::string value = given_or_default(r.given, table, entry);
    // How to true goes with a drop seen, and the profile keeps neither without one.
    if (entry == kCardTrueBy && !r.drop) continue;
    // The drop must go once its effect is in the velocity or the coefficient, since a card made
    // from the profile would otherwise be trued a second time.
    if (result.trued) {
      // The trued value in place of the given one, and the truing done.
      if (entry == kCardTrueDrop || entry == kCardTrueBy) continue;
      // The value is in the shown unit already, the one in which the entry would be typed.
      if (entry == kCardVelocity && result.trued->by == TrueBy::MuzzleVelocity) value = value_text(result.trued->value);
      if (entry == kCardBc && result.trued->by == TrueBy::Coefficient && !r.bands) value = value_text(result.trued->value);
      // All the bands are written anew, in the form of velocity, colon and coefficient that the
      // entry takes, because the factor changed each of them.
      if (entry == kCardBcBands && result.trued->by == TrueBy::Coefficient && r.bands) {
        value.clear();
        for (const auto& point : result.trued->bands)
          value += (value.empty() ? "" : ",") + value_text(point.velocity) + ":" + value_text(point.bc);
      }
    }
    if (!value.empty()) lines.push_back({std::string(def.option), value});
  }
  return lines;
}

// --- the stability factor ---------------------------------------------------------------------

Outcome<StabilityReport, Refusal> stability_report(UnitSystem units, const std::vector<std::optional<std::string>>& given) {
  const CardEntryTable table = stability_entries();
  // Zero stands for both an entry left out and a real 0, such as the altitude's, so the flags
  // beside the values have to be asked before a missing one is used.
  double values[kStabEntryCount] = {};
  bool have[kStabEntryCount] = {};
  for (int entry = 0; entry < kStabEntryCount; ++entry) {
    const auto value = card_number(table, entry, units, given[static_cast<std::size_t>(entry)]);
    if (value.refused()) return value.refusal();
    if (*value) {
      const CardEntryDef& def = table[static_cast<std::size_t>(entry)];
      // The stability factor has no unit and is kept as typed; the others are converted to working
      // units.
      values[entry] = def.quantity ? to_working(*def.quantity, units, **value) : **value;
      have[entry] = true;
    }
  }
  // The velocity and the altitude are not in this list because their defaults fill them in.
  for (const int needed : {kStabWeight, kStabDiameter, kStabLength})
    if (!have[needed]) return entry_refusal(needed, "the " + std::string(table[static_cast<std::size_t>(needed)].label) + " is needed");
  // Either will do: a twist gives its stability factor, a wanted factor gives the slowest twist,
  // and with both the report can answer both questions.
  if (!have[kStabTwist] && !have[kStabSg])
    return entry_refusal(kStabTwist, "give the twist, or the stability factor wanted (--sg) for the slowest twist");
  StabilityInput input;
  input.weight_gr = values[kStabWeight];
  input.diameter_in = values[kStabDiameter];
  input.length_in = values[kStabLength];
  if (have[kStabTwist]) input.twist_in = values[kStabTwist];
  input.velocity = values[kStabVelocity];
  const double altitude = values[kStabAltitude];
  // The altitude matters only through these two fallbacks. With the temperature and the station
  // pressure both typed it has no effect on the result.
  input.air.temperature_f = have[kStabTemperature] ? values[kStabTemperature] : ballistics::icao_temperature_f(altitude);
  input.air.pressure_inhg = have[kStabStationPressure] ? values[kStabStationPressure] : ballistics::icao_pressure_inhg(altitude);
  if (have[kStabSg]) input.wanted_sg = values[kStabSg];
  const auto solved = solve_stability(input);
  // Passed on without an entry, as the solver's message does not say which one to blame.
  if (solved.refused()) return Refusal{solved.refusal().message};

  StabilityReport report;
  report.units = units;
  report.result = *solved;
  if (solved->twist_for_sg) report.twist_for_sg = from_working(Q::Twist, units, *solved->twist_for_sg);
  for (int entry = 0; entry < kStabEntryCount; ++entry) {
    const CardEntryDef& def = table[static_cast<std::size_t>(entry)];
    CardEntryShown shown_entry{std::string(def.key), "", card_entry_unit(def, units), false};
    std::optional<double> worked;
    // The values used by the solver are offered here so that the list shows the standard air in
    // figures when nothing was typed.
    if (entry == kStabTemperature) worked = input.air.temperature_f;
    if (entry == kStabStationPressure) worked = input.air.pressure_inhg;
    shown_entry.value = entry_value(table, given, units, entry, worked).text;
    report.entries.push_back(std::move(shown_entry));
  }
  const auto entry_text = [&](int entry) {
    // Reads the list filled by the loop above, so it can be called only after that loop has run,
    // and it indexes by the table's order.
    return with_unit(report.entries[static_cast<std::size_t>(entry)].value, report.entries[static_cast<std::size_t>(entry)].unit);
  };
  report.lines.push_back("Bullet: " + entry_text(kStabWeight) + ", diameter " + entry_text(kStabDiameter) + ", length " +
                         entry_text(kStabLength) + ", at " + entry_text(kStabVelocity));
  // The note appears as soon as one of the two is missing, and names the altitude from which the
  // standard figure was taken.
  report.lines.push_back("Air: " + entry_text(kStabTemperature) + ", station pressure " + entry_text(kStabStationPressure) +
                         (have[kStabTemperature] && have[kStabStationPressure] ? "" : " (ICAO standard at " + entry_text(kStabAltitude) + ")"));
  if (solved->sg) {
    report.lines.push_back("Stability factor SG (Miller) for a twist of " + entry_text(kStabTwist) + ": " + fixed(*solved->sg, 2) +
                           ", " + verdict_words(*solved->sg));
  }
  if (report.twist_for_sg) {
    // The wanted factor is printed short, 1.5 and not 1.500, while the twist keeps 2 decimals.
    report.lines.push_back("Slowest twist for SG " + short_figure(values[kStabSg], 3) + ": " +
                           with_unit(fixed(*report.twist_for_sg, 2), card_unit(Q::Twist, units).symbol));
  }
  report.lines.push_back("SG below 1.0: unstable, the bullet tumbles; 1.0 to below 1.4: marginal, it may not fly point");
  report.lines.push_back("first in cold air; 1.4 and above: stable.");
  return report;
}

}  // namespace travo::calculations
