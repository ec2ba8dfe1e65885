/*
 * Turns strings of shots into group figures, as data and as display text. group() checks the
 * entries, picks the strings and runs string_group() for each: the distance is settled first,
 * impact_rows() brings the impacts to one length unit, the target's own size and angles are
 * checked, --exclude is applied, and the counted shots go to the stats engine. Up to that split,
 * rows are matched with series.impacts by position, so neither may be filtered or reordered. The
 * figures then become a flat list of texts, which group_lines() reads back by index. Refusals are
 * returned as values and gain the string's name on the way up.
 */
#include "calculations/stats/group.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "calculations/stats/chronograph_strings.h"
#include "calculations/stats/ladder.h"
#include "calculations/stats/number_list.h"
#include "numbers/unit_factors.h"

namespace travo::calculations {
namespace {

namespace chrono = chronograph;
using unit_factors::kCentimetresPerInchExact;
using unit_factors::kMetresPerYard;

// 3 feet of 12 inches, so 36 inches; distance_in_length() uses it to bring yards to the length
// unit.
constexpr double kInchesPerYard = unit_factors::kFeetPerYardExact * unit_factors::kInchesPerFoot;

// The order must stay that of GroupEntry, because the texts are looked up by those enum values:
// kGroupExclude has to find what was given for "exclude".
constexpr StringEntryDef kEntries[] = {
    {.option = "distance", .kind = StringEntryKind::Number, .placeholder = "N",
     .help = "the distance to the target", .default_words = "the distance on the target's title line",
     .quantity = Quantity::Range, .width = 6},
    {.option = "series", .kind = StringEntryKind::Numbers, .placeholder = "LIST",
     .help = "the strings, by their number in the list of every string of the files: 2, or 1-3", .default_words = "every string",
     .what = "string"},
    {.option = "exclude", .kind = StringEntryKind::Numbers, .placeholder = "LIST",
     .help = "leaves out the shots of the string with these numbers: 3, 3-5 or 2,7,9", .what = "shot"},
    {.option = "sighters", .kind = StringEntryKind::Flag, .help = "counts the target's sighters in their string"},
};

bool metric(UnitSystem units) { return units == UnitSystem::Metric; }

// The length unit's size in the impact unit's: centimetres (metric) or inches in an impact unit.
double length_per(chrono::ImpactUnit unit, UnitSystem units) {
  // Any unit that is neither inch nor millimetre falls to 1.0, a centimetre, so callers must deal
  // with angular units before they ask. A millimetre gives 0.1 in metric and 0.1 / 2.54 = 0.03937
  // otherwise.
  const double centimetres = unit == chrono::ImpactUnit::Inch ? kCentimetresPerInchExact
                             : unit == chrono::ImpactUnit::Millimetre ? 0.1
                                                                      : 1.0;
  return metric(units) ? centimetres : centimetres / kCentimetresPerInchExact;
}

// The distance in the unit system's unit (yds, or mtr in metric) in the length unit.
double distance_in_length(double distance, UnitSystem units) {
  // 100 yards become 3600 inches and 100 metres become 10000 centimetres, so that distances and
  // impacts can be divided by one another.
  return metric(units) ? distance * 100.0 : distance * kInchesPerYard;
}

// An angular impact unit as the group's figures name it: MOA, else mil.
stats::AngularUnit angular_unit(chrono::ImpactUnit unit) {
  // A length unit would also come out as mil here, so it is called only once is_angular() has held
  // for the unit.
  return unit == chrono::ImpactUnit::Moa ? stats::AngularUnit::Moa : stats::AngularUnit::Mil;
}

// One MOA is a sixtieth of a degree, about 0.000291 radians; any other unit is taken as a mil,
// 0.001 radians.
double radians_per(chrono::ImpactUnit unit) {
  return unit == chrono::ImpactUnit::Moa ? std::numbers::pi / 180.0 / 60.0 : 0.001;
}

// An impact in the length unit: a length converted, an angle as the length it subtends.
double in_length(double value, chrono::ImpactUnit unit, UnitSystem units, double distance_length) {
  // The offset is measured from the line of sight, hence a plain tangent: 1 MOA at 100 yards is
  // tan(0.000291) * 3600, about 1.047 inches. The sign is kept, so left and low stay negative. For
  // a length the distance is not used and may be 0.
  if (chrono::is_angular(unit)) return std::tan(value * radians_per(unit)) * distance_length;
  return value * length_per(unit, units);
}

// The order decides which reason is shown when several hold: a hidden sighter reads "sighter"
// unless sighters are counted, and then "hidden". Asking for sighters lifts only the first test.
// An empty text means that the shot counts.
std::string why_left_out(const chrono::ShotImpact& shot, bool sighters) {
  if (shot.sighter && !sighters) return "sighter";
  if (shot.hidden) return "hidden";
  if (!shot.impact) return shot.missing;
  return {};
}

// A figure that does not exist becomes an empty text, which keeps it apart from a real zero, shown
// as "0.000".
std::string optional_figure(const std::optional<double>& value) { return value ? group_figure(*value) : std::string(); }

// Keeps the order but drops numbers and ids, since the engine works on positions alone.
std::vector<stats::Impact> engine_impacts(const std::vector<CountedImpact>& impacts) {
  std::vector<stats::Impact> out;
  out.reserve(impacts.size());
  for (const CountedImpact& i : impacts) out.push_back({i.x, i.y});
  return out;
}

// The extreme spread, in the target's own unit, of the shots the target counts.
std::optional<DeviceGroupCheck> device_group_check(const chrono::Series& series, const std::vector<ImpactRow>& rows,
                                                   const std::optional<StringDistance>& distance, UnitSystem units) {
  if (!series.device_group) return std::nullopt;
  const chrono::DeviceGroupSize& device = *series.device_group;
  std::vector<stats::Impact> counted;
  // Row k belongs to shot k, as impact_rows() makes one row per shot. The list of rows is empty
  // when the series has no impact unit, so both sizes bound the loop.
  for (std::size_t k = 0; k < rows.size() && k < series.impacts.size(); ++k) {
    const chrono::ShotImpact& shot = series.impacts[k];
    // Looks at the shot's own flags and not at left_out, so --sighters and --exclude cannot change
    // the outcome of this check.
    if (!shot.sighter && !shot.hidden && shot.impact) counted.push_back({rows[k].impact.x, rows[k].impact.y});
  }
  // A spread needs two shots; with fewer there is no verdict at all, rather than a disagreement.
  if (counted.size() < 2) return std::nullopt;
  if (chrono::is_angular(device.unit) && !distance) return std::nullopt;
  // The 0.0 is harmless: an angular device unit without a distance has returned above, and
  // impact_rows() has already refused angular impacts without one.
  const double distance_length = distance ? distance_in_length(distance->value, units) : 0.0;
  // A length in the length unit as the target's own size is written: a length, or an angle.
  const auto in_device_unit = [&](double length) {
    if (!chrono::is_angular(device.unit)) return length / length_per(device.unit, units);
    return stats::angle_in(length, distance_length, angular_unit(device.unit));
  };
  // The spread is taken in the length unit first and converted once, so that it can be set against
  // the size as the target states it.
  const double read = in_device_unit(stats::extreme_spread(counted).distance);
  // Each coordinate written to its last digit moves a shot by at most half of it each way, and the
  // distance of two shots by at most sqrt(2) digits.
  const double column_step = std::abs(in_length(series.impact_step, *series.impact_unit, units, distance_length));
  // Adds up the rounding of the stated size, 0.5% of that size and the rounding of the impacts.
  // For a size of 1.25 in. and steps of 0.01 in., this is 0.005 + 0.00625 + 0.01414 = 0.0254, so a
  // spread of 1.27 agrees and one of 1.28 does not.
  const double allowance = 0.5 * device.step + 0.005 * device.size + std::sqrt(2.0) * in_device_unit(column_step);
  return DeviceGroupCheck{device, read, std::abs(read - device.size) <= allowance};
}

// Each shot's own angles against those its lengths subtend at the distance, both axes.
std::optional<DeviceAngleCheck> device_angle_check(const chrono::Series& series, const std::vector<ImpactRow>& rows,
                                                   const std::optional<StringDistance>& distance, UnitSystem units) {
  // The check needs two independent statements of the same shot, a length and an angle, plus a
  // distance to relate them. Impacts that are themselves angles have no length of their own to
  // compare.
  if (!series.angle_unit || !series.impact_unit || chrono::is_angular(*series.impact_unit) || !distance) return std::nullopt;
  const chrono::ImpactUnit unit = *series.angle_unit;
  const double d = distance_in_length(distance->value, units);
  const auto angle = [&](double length) { return stats::angle_in(length, d, angular_unit(unit)); };
  // The last written digit of an impact, brought to the length unit so that angle() can turn it
  // into an angle below.
  const double length_step = series.impact_step * length_per(*series.impact_unit, units);
  DeviceAngleCheck check{.unit = unit};
  // Tells "nothing to compare" from "all agree": without one shot that has both an angle and an
  // impact, the result is empty instead of a hollow agreement.
  bool any = false;
  for (std::size_t k = 0; k < rows.size() && k < series.impacts.size(); ++k) {
    const auto& own = series.impacts[k].angle;
    if (!own || !rows[k].struck) continue;
    any = true;
    // The axes are judged separately, x before y, so a shot fails if either one is off.
    for (const auto& [length, device] : {std::pair{rows[k].impact.x, own->x}, std::pair{rows[k].impact.y, own->y}}) {
      const double read = angle(length);
      // With steps of 0.01 MOA and 0.01 in. at 100 yards, an angle of 2 MOA is allowed 0.005 +
      // about 0.0048 + 0.01, or roughly 0.02 MOA. The absolute value keeps the allowance positive
      // for shots left or low.
      const double allowance = 0.5 * series.angle_step + angle(0.5 * length_step) + 0.005 * std::abs(device);
      // Once agrees is false this test no longer passes, so the first mismatch is kept and later
      // ones do not overwrite it.
      if (std::abs(read - device) > allowance && check.agrees)
        check = {unit, false, chrono::shot_name(rows[k].impact.number, rows[k].impact.id), device, read};
    }
  }
  if (!any) return std::nullopt;
  return check;
}

// --exclude: the shots named move to those left out; each must be a shot of the string.
std::optional<std::string> exclude_shots(std::vector<ImpactRow>& rows, const chrono::Series& series, const std::string& text,
                                         bool sighters) {
  // A list that cannot be read yields no runs and so excludes nothing here; group() has put the
  // entries through check_string_entries() before this point.
  const auto runs = number_runs(text);
  for (const NumberRun& run : runs.value_or(std::vector<NumberRun>{}))
    for (int number = run.first; number <= run.last; ++number) {
      bool found = false;
      // The loop does not stop at the first match, so when several shots carry the same number
      // they are all excluded.
      for (std::size_t k = 0; k < rows.size(); ++k) {
        // Sighters that are not being counted are passed over, so a number that only such a
        // sighter has is reported as not found.
        if (rows[k].impact.number != number || (series.impacts[k].sighter && !sighters)) continue;
        found = true;
        // An earlier reason stands: naming a hidden shot is accepted, and it still reads "hidden".
        if (rows[k].left_out.empty()) rows[k].left_out = "excluded";
      }
      // The text has no subject, as string_group() puts the string's name in front: "string 2 has
      // no shot 7". Rows already marked stay marked, but the refusal discards them.
      if (!found) return "has no shot " + std::to_string(number);
    }
  return std::nullopt;
}

// "string 2" (with its file when a directory was read), or "the file" when it holds the one string.
std::string string_name(std::size_t index, std::size_t count, const std::string& file = {}) {
  // count is the number of strings in the files, not of those chosen, so --series 2 out of three
  // still says "string 2".
  if (count == 1) return "the file";
  return "string " + std::to_string(index) + (file.empty() ? "" : " (" + file + ")");
}

// Reads the number without checking where it ends, which relies on check_string_entries() having
// run. It is taken to be in the unit system's distance unit already.
std::optional<double> entered_distance(const StringEntryTexts& texts) {
  if (!texts[kGroupDistance]) return std::nullopt;
  return std::strtod(texts[kGroupDistance]->c_str(), nullptr);
}

Outcome<StringGroup> string_group(const chrono::Series& series, std::size_t index, std::size_t count,
                                  const StringEntryTexts& texts, UnitSystem units) {
  const bool sighters = texts[kGroupSighters].has_value();
  StringGroup g{.index = index, .label = series_label(series), .file = series.file, .format = series.format,
                .file_unit = series.impact_unit};
  // Must come before impact_rows(), which needs the distance to turn angular impacts into lengths.
  g.distance = string_distance(series, entered_distance(texts), units);
  auto rows = impact_rows(series, g.distance ? std::optional<double>(g.distance->value) : std::nullopt, units, sighters);
  if (rows.refused()) {
    // The refusal is copied so that only its message changes; the rest of it, such as the entry it
    // points to, is passed on.
    Refusal why = rows.refusal();
    why.message = string_name(index, count, series.file) + " " + why.message;
    return why;
  }
  std::vector<ImpactRow> shown = *rows;
  // Both checks read where the shots struck and pay no heed to left_out, so what the user excludes
  // does not affect them.
  g.device_group = device_group_check(series, shown, g.distance, units);
  g.device_angles = device_angle_check(series, shown, g.distance, units);
  if (texts[kGroupExclude])
    if (const auto why = exclude_shots(shown, series, *texts[kGroupExclude], sighters))
      return Refusal{string_name(index, count, series.file) + " " + *why, kGroupExclude};
  for (const ImpactRow& row : shown) {
    if (row.left_out.empty()) {
      g.impacts.push_back(row.impact);
    } else {
      ImpactLeftOut out{row.impact.number, chrono::shot_name(row.impact.number, row.impact.id), row.left_out, std::nullopt};
      // A position is given only for a shot that struck; otherwise the 0, 0 in its row would pass
      // for a hit at the origin.
      if (row.struck) out.at = stats::Impact{row.impact.x, row.impact.y};
      g.left_out.push_back(std::move(out));
    }
  }
  g.figures = stats::group_figures(engine_impacts(g.impacts));
  // Without a distance or a counted impact, moa and mil stay unset, and their figures are later
  // written as empty texts.
  if (g.distance && !g.impacts.empty()) {
    const double d = distance_in_length(g.distance->value, units);
    g.moa = stats::group_in_angle(g.figures, d, stats::AngularUnit::Moa);
    g.mil = stats::group_in_angle(g.figures, d, stats::AngularUnit::Mil);
  }
  // Has to be last, since it reads figures, moa and mil from g.
  g.results = group_figures_named(g, units);
  return g;
}

// The strings --series names, by their numbers in the list of every string; all without it.
Outcome<std::vector<std::size_t>> chosen_strings(std::size_t count, const std::optional<std::string>& given) {
  std::vector<std::size_t> chosen;
  if (!given) {
    for (std::size_t k = 1; k <= count; ++k) chosen.push_back(k);
    return chosen;
  }
  const auto runs = number_runs(*given);
  for (const NumberRun& run : runs.value_or(std::vector<NumberRun>{})) {
    // Testing the end of the run before adding it keeps later indexing by number - 1 within the
    // series. With two strings, "1-3" is refused for string 3 as a whole; string 1 is not measured
    // on its own.
    if (static_cast<std::size_t>(run.last) > count)
      return Refusal{"there is no string " + std::to_string(run.last) + ": the files hold " + std::to_string(count), kGroupSeries};
    for (int n = run.first; n <= run.last; ++n) chosen.push_back(static_cast<std::size_t>(n));
  }
  return chosen;
}

// The figures of a group, each in the length unit and as angles: their keys and labels.
constexpr std::size_t kKinds = 14;
// The position in this array is the figure's identity. The three key arrays and figure_values()
// must follow the same order, and group_lines() picks figures by literal position, so an insertion
// has to be made in all of them.
constexpr std::array<std::string_view, kKinds> kLabels = {
    "Extreme spread",   "Mean radius",          "SD horizontal (x)",         "SD vertical (y)",
    "Sigma (Rayleigh)", "Sigma 95% low (chi-square)", "Sigma 95% high (chi-square)", "CEP (50%)",
    "Centre right (x)", "Centre up (y)",        "Centre x 95% low (Student's t)", "Centre x 95% high (Student's t)",
    "Centre y 95% low (Student's t)", "Centre y 95% high (Student's t)"};
constexpr std::array<std::string_view, kKinds> kLengthKeys = {
    "es",       "mean_radius", "sample_sd_x",         "sample_sd_y",          "sigma",
    "sigma_ci95_low", "sigma_ci95_high", "cep50",     "centre_x",             "centre_y",
    "centre_x_t_ci95_low", "centre_x_t_ci95_high", "centre_y_t_ci95_low", "centre_y_t_ci95_high"};
constexpr std::array<std::string_view, kKinds> kMoaKeys = {
    "es_moa",       "mean_radius_moa", "sample_sd_x_moa",         "sample_sd_y_moa",          "sigma_moa",
    "sigma_ci95_low_moa", "sigma_ci95_high_moa", "cep50_moa",     "centre_x_moa",             "centre_y_moa",
    "centre_x_t_ci95_low_moa", "centre_x_t_ci95_high_moa", "centre_y_t_ci95_low_moa", "centre_y_t_ci95_high_moa"};
constexpr std::array<std::string_view, kKinds> kMilKeys = {
    "es_mil",       "mean_radius_mil", "sample_sd_x_mil",         "sample_sd_y_mil",          "sigma_mil",
    "sigma_ci95_low_mil", "sigma_ci95_high_mil", "cep50_mil",     "centre_x_mil",             "centre_y_mil",
    "centre_x_t_ci95_low_mil", "centre_x_t_ci95_high_mil", "centre_y_t_ci95_low_mil", "centre_y_t_ci95_high_mil"};

// Each figure of the group, in the order of the keys.
std::vector<std::optional<double>> figure_values(const stats::GroupFigures& g, bool any) {
  // Splits an interval into its two ends; without an interval both are empty, so the two never
  // appear singly.
  const auto low = [](const std::optional<stats::Interval>& i) { return i ? std::optional(i->low) : std::nullopt; };
  const auto high = [](const std::optional<stats::Interval>& i) { return i ? std::optional(i->high) : std::nullopt; };
  // The centre is a plain number even when no shot counts, so "any" decides whether it is shown;
  // the other figures carry their own absence.
  return {g.es,
          g.mean_radius,
          g.sample_sd_x,
          g.sample_sd_y,
          g.sigma,
          low(g.sigma_ci95),
          high(g.sigma_ci95),
          g.cep50,
          any ? std::optional(g.centre_x) : std::nullopt,
          any ? std::optional(g.centre_y) : std::nullopt,
          low(g.centre_x_ci95),
          high(g.centre_x_ci95),
          low(g.centre_y_ci95),
          high(g.centre_y_ci95)};
}

// A missing set of figures still adds kKinds entries with empty texts. That keeps the positions in
// the list the same with or without a distance, which group_lines() depends on.
void add_named(std::vector<NamedFigure>& out, const std::optional<stats::GroupFigures>& g, bool any,
               const std::array<std::string_view, kKinds>& keys, std::string_view unit) {
  const std::vector<std::optional<double>> values = g ? figure_values(*g, any) : std::vector<std::optional<double>>(kKinds);
  for (std::size_t i = 0; i < kKinds; ++i)
    out.push_back({{.key = keys[i], .label = kLabels[i]}, optional_figure(values[i]), std::string(unit)});
}

}  // namespace

StringEntryTable group_entries() { return kEntries; }

Unit group_length_unit(UnitSystem units) { return unit_of(Quantity::PathLength, units); }
Unit group_distance_unit(UnitSystem units) { return unit_of(Quantity::Range, units); }

chronograph::ReadOptions group_read_options(const StringEntryTexts& texts, UnitSystem units) {
  chronograph::ReadOptions options;
  options.preferred_unit = velocity_unit_of(units);
  // The size is tested first because the texts may come from a table with fewer entries than the
  // group's.
  options.include_sighters = texts.size() > kGroupSighters && texts[kGroupSighters].has_value();
  options.impacts = true;
  return options;
}

std::string group_figure(double value) { return ladder_figure(value, kGroupDecimals); }

std::optional<StringDistance> string_distance(const chrono::Series& series, std::optional<double> entered, UnitSystem units) {
  // An entered distance wins over the title line and is not converted. Both sources are string
  // literals, so the view kept in the result stays valid.
  if (entered) return StringDistance{*entered, "--distance"};
  if (!series.distance) return std::nullopt;
  const chrono::TargetDistance& d = *series.distance;
  double value = d.value;
  // Converts only when the title line's unit differs from the system's: 600 yards become 548.64
  // metres, and below, 300 metres become about 328.1 yards.
  if (metric(units) && d.unit == chrono::DistanceUnit::Yards) value = d.value * kMetresPerYard;
  if (!metric(units) && d.unit == chrono::DistanceUnit::Metres) value = d.value / kMetresPerYard;
  return StringDistance{value, "the title line"};
}

Outcome<std::vector<ImpactRow>> impact_rows(const chrono::Series& series, std::optional<double> distance, UnitSystem units,
                                            bool sighters) {
  std::vector<ImpactRow> rows;
  // No impact unit gives an empty list and not a refusal; group() decides whether a string without
  // impacts is an error.
  if (!series.impact_unit) return rows;
  const chrono::ImpactUnit unit = *series.impact_unit;
  if (chrono::is_angular(unit) && !distance)
    return Refusal{"has its impacts in " + std::string(chrono::impact_unit_name(unit)) + ": give the distance to the target",
                   kGroupDistance};
  const double distance_length = distance ? distance_in_length(*distance, units) : 0.0;
  rows.reserve(series.impacts.size());
  for (const chrono::ShotImpact& shot : series.impacts) {
    // The reason and the struck flag are independent: a hidden shot with an impact is left out but
    // keeps its place, while a shot without one stays at 0, 0 with struck false.
    ImpactRow row{{shot.number, shot.id, 0.0, 0.0}, why_left_out(shot, sighters), shot.impact.has_value()};
    if (shot.impact) {
      row.impact.x = in_length(shot.impact->x, unit, units, distance_length);
      row.impact.y = in_length(shot.impact->y, unit, units, distance_length);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

Outcome<GroupResult> group(const std::vector<chrono::Series>& series, const StringEntryTexts& texts, UnitSystem units) {
  // Comes first because the later steps parse the same texts without reporting errors of their
  // own.
  if (const auto why = check_string_entries(kEntries, texts)) return *why;
  const auto chosen = chosen_strings(series.size(), texts[kGroupSeries]);
  if (chosen.refused()) return chosen.refusal();
  GroupResult result{.units = units, .strings = {}, .list = chosen->size() > 1};
  // Shot numbers have meaning only within one string, so --exclude is refused once several are
  // chosen.
  if (result.list && texts[kGroupExclude])
    return Refusal{"leaves shots out of one string: choose it with --series N", kGroupExclude};
  // The numbers count from 1, hence index - 1. One refused string ends the whole run, and the
  // results gathered so far are dropped.
  for (const std::size_t index : *chosen) {
    auto string = string_group(series[index - 1], index, series.size(), texts, units);
    if (string.refused()) return string.refusal();
    // In a list, a string without impacts is kept as a row with 0 shots; alone, it leaves nothing
    // to show. The refusal points at --series only if the choice left other strings out.
    if (!result.list && string->impacts.empty())
      return Refusal{string_name(index, series.size(), series[index - 1].file) + " holds no impact to measure",
                     chosen->size() == series.size() ? kNoEntry : kGroupSeries};
    result.strings.push_back(*string);
  }
  return result;
}

std::vector<NamedFigure> group_figures_named(const StringGroup& g, UnitSystem units) {
  const std::string length(group_length_unit(units).symbol);
  std::vector<NamedFigure> out;
  // Takes position 0, so the three blocks of 14 start at 1, 15 and 29. Their order, length then
  // MOA then mil, is what group_lines() assumes.
  out.push_back({{.key = "entries", .label = "Shots"}, std::to_string(g.figures.entries), ""});
  const bool any = g.figures.entries > 0;
  add_named(out, g.figures, any, kLengthKeys, length);
  add_named(out, g.moa, any, kMoaKeys, kMoaSymbol);
  add_named(out, g.mil, any, kMilKeys, kMilSymbol);
  return out;
}

std::vector<GroupLine> group_lines(const StringGroup& g) {
  // Needs g.results as group_figures_named() fills it. Sigma (kind 4) in MOA (block 1) is at 1 +
  // 14 + 4 = 19.
  const auto text = [&](std::size_t block, std::size_t kind) -> const std::string& { return g.results[1 + block * kKinds + kind].text; };
  const auto line = [&](std::size_t kind) { return GroupLine{std::string(kLabels[kind]), text(0, kind), text(1, kind), text(2, kind)}; };
  const auto range = [&](std::string label, std::size_t low) {
    GroupLine l{std::move(label), {}, {}, {}};
    // Listed in block order, so that the block number selects the field to fill.
    std::string* out[] = {&l.length, &l.moa, &l.mil};
    // Testing the low end is enough, as both ends come from the same interval; the high end sits
    // one position after it.
    for (std::size_t block = 0; block < 3; ++block)
      if (!text(block, low).empty()) *out[block] = text(block, low) + " to " + text(block, low + 1);
    return l;
  };
  const int n = g.figures.entries;
  // Student's t for a mean of n shots has n - 1 degrees of freedom: 2 shots give "1 degree", 10
  // give "9 degrees". With fewer than two the label has no such note.
  const std::string t_degrees = n > 1 ? " (" + std::to_string(n - 1) + (n == 2 ? " degree)" : " degrees)") : "";
  // Sigma pools both axes, so the degrees double: 5 shots give 8. The smallest count is 2, so no
  // singular is needed.
  const std::string chi_degrees = n > 1 ? " (" + std::to_string(2 * (n - 1)) + " degrees)" : "";
  // Each figure by its label in kLabels (es, mean radius, the SDs, sigma, CEP, the centre), each
  // interval under the figure it bounds.
  return {line(0),
          line(1),
          line(2),
          line(3),
          line(4),
          range("  95%, chi-square" + chi_degrees, 5),
          line(7),
          line(8),
          range("  95%, Student's t" + t_degrees, 10),
          line(9),
          range("  95%, Student's t" + t_degrees, 12)};
}

std::string group_distance_text(const StringGroup& g) {
  return g.distance ? summary_figure_text(g.distance->value, 1) : std::string();
}

std::vector<std::string> group_row(const StringGroup& g) {
  const bool any = g.figures.entries > 0;
  // Three outcomes: an empty text says that no check was made, which is not the same as "agrees".
  const std::string verdict = !g.device_group ? "" : g.device_group->agrees ? "agrees" : "disagrees";
  // The ten texts must follow kGroupColumns one for one, as the headings and units are found there
  // by position.
  return {std::to_string(g.index),
          g.label,
          group_distance_text(g),
          std::to_string(g.figures.entries),
          optional_figure(g.figures.es),
          optional_figure(g.figures.mean_radius),
          optional_figure(g.figures.sigma),
          any ? group_figure(g.figures.centre_x) : std::string(),
          any ? group_figure(g.figures.centre_y) : std::string(),
          verdict};
}

}  // namespace travo::calculations
