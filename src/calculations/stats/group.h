#pragma once
// The group of a string of shots on a target: which strings and shots count (sighters and hidden
// shots left out, rows without an impact said, a called flyer excluded), the impacts in the unit
// system's length unit, the group's figures in it and, at the string's distance, in MOA and mil,
// and the target's own group size checked against the extreme spread of the shots it counts.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/refusal.h"
#include "calculations/shown.h"
#include "calculations/stats/string_entries.h"
#include "chronograph/chronograph.h"
#include "engines/stats/group.h"
#include "numbers/units.h"

namespace travo::calculations {

// The entries of a group, in the order of group_entries().
enum GroupEntry { kGroupDistance, kGroupSeries, kGroupExclude, kGroupSighters };
StringEntryTable group_entries();

// How the files are read for their impacts: the unit system's lengths, the sighters as asked.
chronograph::ReadOptions group_read_options(const StringEntryTexts& texts, UnitSystem units);

// The unit system's length: in. (U.S. and miXed) or cm. (metric); a distance in yds or mtr.
Unit group_length_unit(UnitSystem units);
Unit group_distance_unit(UnitSystem units);

// A size at a distance, both in one length unit, in the angular unit's symbol ("MOA", "mil").
inline constexpr std::string_view kMoaSymbol = "MOA";
inline constexpr std::string_view kMilSymbol = "mil";

// A shot of the group: its number, the device's id, where it struck in the length unit.
struct CountedImpact {
  int number = 0;
  std::string id;
  double x = 0.0;
  double y = 0.0;
};

// A shot left out of the group and why: a sighter, hidden, no impact, excluded.
struct ImpactLeftOut {
  int number = 0;
  std::string name;  // the device's id, else the number
  std::string why;
  std::optional<stats::Impact> at;  // where it struck, in the length unit, where the row says
};

// The target's own group size beside the extreme spread, in its unit, of the shots it counts
// (those for record, not hidden, whatever the entries leave in or out): they agree within half
// its last written digit plus 0.5%, plus what writing the impacts to their own last digit can
// move a spread (sqrt(2) of that digit).
struct DeviceGroupCheck {
  chronograph::DeviceGroupSize device;
  double read = 0.0;
  bool agrees = true;
};

// The target's own angles of the shots beside the angles their lengths subtend at the distance:
// a check of the distance. Each agrees within half the angle's last written digit, what writing
// the length to its last digit moves the angle, and 0.5%; the first shot that does not is kept.
struct DeviceAngleCheck {
  chronograph::ImpactUnit unit = chronograph::ImpactUnit::Moa;
  bool agrees = true;
  std::string shot;         // the first that disagrees, as messages name it
  double device = 0.0;      // its own angle, the larger way off
  double read = 0.0;        // the angle its length subtends at the distance
};

// The impacts of a series in the length unit of the unit system, every row of the target in
// shooting order with why it is left out, if it is; none when an angular impact has no distance.
struct ImpactRow {
  CountedImpact impact;
  std::string left_out;  // empty: counted
  bool struck = false;   // the row gives an impact
};

// The string's distance in the unit system's (yds or mtr), and where it comes from.
struct StringDistance {
  double value = 0.0;
  std::string_view source;  // "--distance" or "the title line"
};

struct StringGroup {
  std::size_t index = 1;  // in the list of every string, from 1
  std::string label;
  std::string file;
  chronograph::Format format = chronograph::Format::Plain;
  std::optional<chronograph::ImpactUnit> file_unit;  // the unit the file gave the impacts in
  std::optional<StringDistance> distance;
  std::vector<CountedImpact> impacts;
  std::vector<ImpactLeftOut> left_out;
  stats::GroupFigures figures;                    // in the length unit
  std::optional<stats::GroupFigures> moa, mil;    // at the distance; none without one
  std::optional<DeviceGroupCheck> device_group;   // where the target gives its own
  std::optional<DeviceAngleCheck> device_angles;  // where it writes its angles beside the lengths, at a distance
  std::vector<NamedFigure> results;               // every figure as data, the angles last
};

struct GroupResult {
  UnitSystem units = UnitSystem::Us;
  std::vector<StringGroup> strings;
  bool list = false;  // several strings: a row each
};

// The figures of the series the entries choose: every one (a list, when there are several), or
// those --series names; --exclude leaves shots out of a single string. Refused: an entry that
// does not read, a string or shot that is not there, angular impacts without a distance, a single
// string without an impact.
Outcome<GroupResult> group(const std::vector<chronograph::Series>& series, const StringEntryTexts& texts, UnitSystem units);

// The counted impacts of a series (sighters only when asked for, never a hidden shot) in the
// length unit of the unit system, every row with why it is left out; a refusal of the distance
// when its impacts are angles and it has none. The ladder's steps take them too.
Outcome<std::vector<ImpactRow>> impact_rows(const chronograph::Series& series, std::optional<double> distance,
                                            UnitSystem units, bool sighters);

// The distance a series is measured at: the entry's, else its title line's, in yds or mtr.
std::optional<StringDistance> string_distance(const chronograph::Series& series, std::optional<double> entered,
                                              UnitSystem units);

// A length or an angle as the group shows it: 3 decimals, no "-0".
std::string group_figure(double value);
inline constexpr int kGroupDecimals = 3;

// The figures of one string with their names, in the length unit (symbol), then MOA, then mil:
// "entries", "es", ..., "es_moa", ..., "es_mil", ...; empty where the string has no such figure.
std::vector<NamedFigure> group_figures_named(const StringGroup& string, UnitSystem units);

// A line of the text output: a figure's label and its texts in the length unit, in MOA and in mil
// (an interval as "low to high"), each empty where the group has no such figure.
struct GroupLine {
  std::string label;
  std::string length, moa, mil;
};
std::vector<GroupLine> group_lines(const StringGroup& string);

// A string's distance to a tenth at most ("600", "548.6"); empty without one.
std::string group_distance_text(const StringGroup& string);

// The data's name of a string's distance (in the list, and beside the figures of one string).
inline constexpr std::string_view kDistanceKey = "distance";

// The list of several strings: a column for each figure of a row.
struct GroupColumn {
  std::string_view key;
  std::string_view heading;
  enum class Unit { None, Length, Distance } unit = Unit::None;
  bool word = false;
};
inline constexpr std::array<GroupColumn, 10> kGroupColumns{{
    {"index", "String"},
    {"label", "Label", GroupColumn::Unit::None, true},
    {kDistanceKey, "Distance", GroupColumn::Unit::Distance},
    {"entries", "Shots"},
    {"es", "ES", GroupColumn::Unit::Length},
    {"mean_radius", "Mean radius", GroupColumn::Unit::Length},
    {"sigma", "Sigma", GroupColumn::Unit::Length},
    {"centre_x", "Centre x", GroupColumn::Unit::Length},
    {"centre_y", "Centre y", GroupColumn::Unit::Length},
    {"device_group", "", GroupColumn::Unit::None, true},
}};
// A string's row in the columns' order ("agrees", "disagrees" or nothing for the target's size).
std::vector<std::string> group_row(const StringGroup& string);

}  // namespace travo::calculations
