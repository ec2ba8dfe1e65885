// The Doppler chronograph's phone-app CSV: the session's title, a header row whose first cell is
// "#" and whose second names the speed with its unit in parentheses, "(FPS)" or "(MPS)" (the words
// are in the phone's language, the unit never is), a row a shot, then a "-" row and the summary.
// Speeds may be quoted with a decimal comma ("488,3" in German), or, in English, with a comma
// between thousands ("1,369.8"). A file may hold several sessions one after another.
#include <optional>

#include "chronograph/formats.h"
#include "chronograph/text_records.h"

namespace travo::chronograph::detail {
namespace {

// Whether the header is in English ("SPEED (FPS)"), whose numbers have a decimal point and may
// part their thousands with a comma.
bool english_header(const Cells& cells) { return istarts_with(cells.at_or_empty(1), "SPEED"); }

std::optional<VelocityUnit> header_unit(const Cells& cells) {
  if (cells.size() < 2 || cells[0] != "#") return std::nullopt;
  if (icontains(cells[1], "(FPS)")) return VelocityUnit::FeetPerSecond;
  if (icontains(cells[1], "(MPS)")) return VelocityUnit::MetresPerSecond;
  return std::nullopt;
}

// The title line: one cell (quoted, perhaps, around its commas) or the line as it stands.
std::string title_of(std::string_view record) {
  Cells cells;
  cells.split(record, ',');
  cells.drop_trailing_empty();
  if (cells.size() == 1) return label_text(cells[0]);
  std::string_view line = trim(record);
  while (!line.empty() && line.back() == ',') line = trim(line.substr(0, line.size() - 1));
  return label_text(line);
}

// The summary after the '-' row, in the phone's language, so known by its place: the average
// first, then the standard deviation (the population's).
void read_summary_row(const Cells& cells, int row, bool english, Series& series) {
  if (row > 2) return;
  const std::string_view figure = cells.at_or_empty(1);
  if (!series.summary) series.summary = SummaryCheck{.device = {.sd_kind = SpreadKind::Population}};
  DeviceSummary& device = series.summary->device;
  if (row == 1) {
    device.mean = parse_speed(figure, english);
    device.mean_step = last_digit_step(figure);
  } else {
    device.sd = parse_speed(figure, english);
  }
}

}  // namespace

bool looks_like_doppler_csv(const FirstRecords& start) {
  return start.show([](const Cells& cells) { return header_unit(cells).has_value(); });
}

std::vector<Series> read_doppler_csv(std::string_view text, const ReadOptions&) {
  std::vector<Series> series;
  std::string_view last_line;  // the line before a header is its session's title
  bool in_shots = false;
  int summary_rows = 0;  // of the session's summary so far, after its '-' row
  bool english = false;  // the language of the session's header
  Records records(text, ',');
  Cells cells;
  while (records.next()) {
    records.refuse_nul();
    cells.split_line(records, ',');
    if (const auto unit = header_unit(cells)) {
      if (in_shots) refuse_at(records.line(), "a new session before the '-' row that ends the shots");
      open_series(series, {.label = title_of(last_line), .unit = *unit}, records.line());
      english = english_header(cells);
      in_shots = true;
      continue;
    }
    if (cells.all_blank()) continue;
    if (!in_shots) {
      if (!series.empty()) read_summary_row(cells, ++summary_rows, english, series.back());
      last_line = records.text();
      continue;
    }
    if (cells[0] == "-") {
      in_shots = false;
      summary_rows = 0;
      last_line = {};
      continue;
    }
    const auto number = parse_count(cells[0]);
    if (!number) refuse_at(records.line(), quoted(cells[0]) + " is neither a shot number nor the '-' row after the shots");
    const std::string_view speed = cells.at_or_empty(1);
    const auto velocity = parse_speed(speed, english);
    if (!velocity && !speed.empty()) refuse_at(records.line(), "speed " + quoted(speed) + " is not a number");
    add_reading(series.back(), *number, velocity);
  }
  if (series.empty()) refuse("no header row beginning with '#'");
  if (in_shots) refuse("the shots do not end with the '-' row: the file is cut short");
  return series;
}

}  // namespace travo::chronograph::detail
