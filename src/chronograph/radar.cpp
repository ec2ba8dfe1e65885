// The muzzle radar's report: a block of "name;value" lines (series number, units), then the
// "Shot ID;V0;..." table with a row a shot. The SD card writes "sep=;" first and whole numbers;
// the phone app writes decimals. V0 = 0 is a shot the radar did not read.
#include <optional>

#include "chronograph/formats.h"
#include "chronograph/text_records.h"

namespace travo::chronograph::detail {
namespace {

// The separator the spreadsheet hint names, else the one after "Shot ID", else ';'.
char separator_of(std::string_view text) {
  Records records(text);
  for (int n = 0; n < kRecordsToRecognise && records.next(); ++n) {
    const std::string_view record = trim(records.text());
    if (istarts_with(record, "sep=") && record.size() == 5) return record[4];
    if (istarts_with(record, "Shot ID") && record.size() > 7 && (record[7] == ';' || record[7] == ',')) return record[7];
  }
  return ';';
}

bool names_muzzle_velocity(std::string_view cell) { return iequals(cell, "V0") || istarts_with(cell, "V0 "); }

// A line of the radar's own summary: the count, the average, the sample standard deviation.
bool read_summary_line(const Cells& cells, DeviceSummary& summary) {
  const std::string_view name = cells[0];
  const std::string_view value = cells.at_or_empty(1);
  if (iequals(name, "Total number of shots")) {
    summary.count = parse_count(value);
  } else if (iequals(name, "Stats - Average")) {
    summary.mean = summary_figure(value);
    summary.mean_step = last_digit_step(value);
  } else if (iequals(name, "Stats - Std. Dev")) {
    summary.sd = summary_figure(value);
    summary.sd_kind = SpreadKind::Sample;
  } else {
    return false;
  }
  return true;
}

}  // namespace

// The shot table's header, or the unit line of the report's header block (a report cut short
// before its table is still the radar's, and is refused as such).
bool looks_like_radar(const FirstRecords& start) {
  Records records(start.text());
  for (int n = 0; n < kRecordsToRecognise && records.next(); ++n) {
    const std::string_view record = trim(records.text());
    for (const std::string_view name : {"Shot ID", "Units velocity"})
      if (istarts_with(record, name) && record.size() > name.size() && (record[name.size()] == ';' || record[name.size()] == ','))
        return true;
  }
  return false;
}

std::vector<Series> read_radar(std::string_view text, const ReadOptions&) {
  const char separator = separator_of(text);
  Series series;
  std::optional<VelocityUnit> unit;
  std::optional<std::size_t> v0_column;
  DeviceSummary summary;
  bool any_summary = false;
  Records records(text, separator);
  Cells cells;
  while (records.next()) {
    records.refuse_nul();
    cells.split_line(records, separator);
    if (cells.all_blank()) continue;
    const std::string_view first = cells[0];
    // The summary block ("Stats - ..." and the count), wherever the report puts it: never a shot.
    if (read_summary_line(cells, summary)) {
      any_summary = true;
      continue;
    }
    if (istarts_with(first, "Stats -")) continue;
    if (!v0_column) {
      if (iequals(first, "Series No")) {
        series.label = label_text(cells.at_or_empty(1));
      } else if (iequals(first, "Units velocity")) {
        unit = parse_unit(cells.at_or_empty(1));
        if (!unit) refuse_at(records.line(), "unknown velocity unit " + quoted(cells.at_or_empty(1)));
      } else if (iequals(first, "Shot ID")) {
        for (std::size_t i = 1; i < cells.size() && !v0_column; ++i)
          if (names_muzzle_velocity(cells[i])) v0_column = i;
        if (!v0_column) refuse_at(records.line(), "the shot table has no V0 column");
      }
      continue;
    }
    const auto number = parse_count(first);
    if (!number) refuse_at(records.line(), quoted(first) + " is not a shot number");
    if (*v0_column >= cells.size()) refuse_at(records.line(), "the row of shot " + std::string(first) + " has no V0 cell");
    const std::string_view v0 = cells[*v0_column];
    std::optional<double> velocity;
    if (!v0.empty()) {
      velocity = parse_decimal(v0, true);
      if (!velocity) refuse_at(records.line(), "V0 " + quoted(v0) + " is not a number");
    }
    add_reading(series, *number, velocity);
  }
  if (!v0_column) refuse("the report has no shot table (no 'Shot ID' row)");
  if (!unit) refuse("the report names no velocity unit (no 'Units velocity' row)");
  series.unit = *unit;
  if (any_summary) series.summary = SummaryCheck{.device = summary};
  std::vector<Series> read;
  read.push_back(std::move(series));
  return read;
}

}  // namespace travo::chronograph::detail
