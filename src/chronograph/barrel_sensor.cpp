// The barrel-mounted sensor's LOG.CSV: series one after another, each opened by
// "Series, <label>, Shots:,N" and its summary lines, then rows "series, shot, speed, unit" and a
// "----" row. The phone app's export opens each series the same way (its label a date) and writes
// rows "shot, speed, unit". The device's series numbers restart after a reset, so the series are
// told apart by their place in the file; the label is the device's.
#include "chronograph/formats.h"
#include "chronograph/text_records.h"

namespace travo::chronograph::detail {
namespace {

bool opens_series(const Cells& cells) { return cells.size() >= 3 && iequals(cells[0], "Series") && iequals(cells[2], "Shots:"); }

// The summary lines after "Series, N, Shots:,COUNT": "Avg,MEAN ,S-D,SD" (a sample SD, "nan" for
// one shot); "Min", "Max" and "ES" say nothing the check needs.
void read_summary_line(const Cells& cells, DeviceSummary& summary) {
  for (std::size_t i = 0; i + 1 < cells.size(); i += 2) {
    if (iequals(cells[i], "Avg")) {
      summary.mean = summary_figure(cells[i + 1]);
      summary.mean_step = last_digit_step(cells[i + 1]);
    } else if (iequals(cells[i], "S-D")) {
      summary.sd = summary_figure(cells[i + 1]);
    }
  }
}

}  // namespace

bool looks_like_barrel_sensor(const FirstRecords& start) {
  return start.show([](const Cells& cells) { return opens_series(cells) || iequals(cells[0], "Synced on:"); });
}

std::vector<Series> read_barrel_sensor(std::string_view text, const ReadOptions& options) {
  std::vector<Series> series;
  bool unit_seen = false;
  Records records(text, ',');
  Cells cells;
  while (records.next()) {
    records.refuse_nul();
    cells.split_line(records, ',');
    if (opens_series(cells)) {
      Series& opened = open_series(series, {.label = label_text(cells[1]), .unit = options.preferred_unit}, records.line());
      opened.summary = SummaryCheck{.device = {.count = parse_count(cells.at_or_empty(3))}};
      unit_seen = false;
      continue;
    }
    // Summary lines, the column header, "----", "Notes" and "Synced on:" begin with a word.
    if (!parse_count(cells[0])) {
      if (!series.empty()) read_summary_line(cells, series.back().summary->device);
      continue;
    }
    if (series.empty()) refuse_at(records.line(), "a shot row before the first 'Series' line");
    cells.drop_trailing_empty();
    if (cells.size() != 3 && cells.size() != 4) refuse_at(records.line(), "a shot row holds shot, speed and unit");
    const std::size_t at = cells.size() - 3;  // the series number comes first in the device's own rows
    const auto number = parse_count(cells[at]);
    if (!number) refuse_at(records.line(), quoted(cells[at]) + " is not a shot number");
    const std::string_view speed = cells[at + 1];
    const auto velocity = parse_decimal(speed, false);
    if (!velocity && !speed.empty()) refuse_at(records.line(), "speed " + quoted(speed) + " is not a number");
    const auto unit = parse_unit(cells[at + 2]);
    if (!unit) refuse_at(records.line(), "unknown velocity unit " + quoted(cells[at + 2]));
    Series& current = series.back();
    if (unit_seen && *unit != current.unit) refuse_at(records.line(), "the unit changes inside a series");
    current.unit = *unit;
    unit_seen = true;
    add_reading(current, *number, velocity);
  }
  if (series.empty()) refuse("no 'Series' line");
  return series;
}

}  // namespace travo::chronograph::detail
