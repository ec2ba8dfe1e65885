#pragma once
// An entry of a calculation, declared once in its calculation's table: the form builds the
// entry's window from it, the command line the entry's option, the option's check and its help
// line. And the one check of a typed text that both use.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "numbers/units.h"

namespace travo {

// Which characters an entry's window takes: any printable one, digits and ".", or those and "-".
enum class FieldChars { Any, Digits, SignedDigits };

// What an entry holds when it is not given.
struct EntryDefault {
  std::string_view us;         // its text, in U.S. (or the entry's only) units; empty: none
  std::string_view metric;     // in metric units, where that differs
  std::string_view words;      // a default worked out when it is needed, in words for the help
  bool offered = true;         // the window starts with it; else an empty window takes it
  bool atmos_factor = false;   // the atmospheric correction factor of the settings
};

// Where an entry's figures stop. The value stands in the entry's U.S. (or only) unit; metric is
// given where the metric limit is a figure of its own rather than the same limit converted.
enum class LimitKind { None, AtMost, AtLeast, Above };
struct EntryLimit {
  LimitKind kind = LimitKind::None;
  double value = 0.0;
  std::optional<double> metric;
  std::string_view scope;  // what the limit counts when that is more than the entry ("in all")
  bool octal = false;      // the value is written in octal
};

// A limit that depends on another entry's value: the most an entry may be while the other is at
// most a band's bound (in the other entry's U.S. unit, or in its metric unit, a figure of its own).
struct LimitBand {
  double up_to = 0.0;
  double up_to_metric = 0.0;
  double most = 0.0;
};
struct BandedLimit {
  std::span<const LimitBand> bands;  // in rising order of their bounds
  std::optional<Quantity> by;        // the other entry's quantity, for its units
  std::string_view scope;            // where the limit holds, when not everywhere ("in the closed form")
};
// Whether an entry's value, in its unit, is above an "at most" limit (in its metric figure for a
// metric unit, where it has one), compared in single precision as the entry holds it.
bool above_most(const EntryLimit& limit, float value, bool metric);

// The band the other entry's value falls in (metric: the value is in its metric unit), or none
// above the last band.
const LimitBand* band_of(const BandedLimit& limit, double by_value, bool metric);

struct EntryDef {
  std::string_view option;           // the command's option, without its "--"
  std::string_view key;              // its CSV column and JSON member
  std::string_view label;            // how the text output names it
  std::string_view help;             // a few words for the command's help
  std::optional<Quantity> quantity;  // its unit in each unit system
  std::string_view fixed_unit;       // or its one unit, as the screen labels it ("  °  ")
  std::string_view data_unit;        // or what it is counted in, for the text and the data ("octal")
  std::string_view symbol;           // the one unit's standard symbol where the data name another
                                     // than the screen's label, or one it does not show ("kHz", "g")
  int width = 6;                     // of the window, and the most characters the option takes
  FieldChars chars = FieldChars::Digits;
  EntryDefault default_text;
  bool zero_allowed = false;
  bool word = false;                 // kept as its text (a JSON string), not read as a number
  EntryLimit limit;
  EntryLimit upper_limit;            // a second limit above the first (an "at most" beside an "at least")
  BandedLimit banded;                // a limit by another entry's value
};

// The entry's unit in the unit system, as the screen labels it.
Unit entry_unit(const EntryDef& entry, UnitSystem system);
// The unit as the text output names it, the screen's label ("f/s", "°"), empty when it has none.
std::string entry_unit_name(const EntryDef& entry, UnitSystem system);
// The unit as the data (CSV, JSON) and the help name it: its standard symbol ("ft/s", "kHz").
std::string entry_symbol(const EntryDef& entry, UnitSystem system);
// A unit label without its blanks, in UTF-8.
std::string unit_name(const Unit& unit);
// The entry's default text in the unit system (not one worked out from the settings).
std::string_view entry_default(const EntryDef& entry, UnitSystem system);

// What is wrong with a typed text, if anything: nothing typed, a character the window does not
// take, no digit at all, more characters than the window holds, or a 0 the entry does not allow.
enum class EntryCheck { Taken, Missing, Characters, NoDigit, TooLong, Zero };
bool window_takes(FieldChars chars, char ch);
bool refuses_zero(bool zero_allowed, std::string_view text);
EntryCheck check_entry(const EntryDef& entry, std::string_view text);

// The value an entry window's text stands for, in single precision.
float entry_value(std::string_view text);

}  // namespace travo
