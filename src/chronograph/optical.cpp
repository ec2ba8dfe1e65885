// The optical chronographs' shot list: a header "Shot List,Index,Velocity,...", then rows of the
// string's name, the shot's index and its velocity (f/s unless the header says m/s), newest
// first. The series come out oldest first, their shots in shooting order numbered from 1.
#include <algorithm>
#include <optional>
#include <unordered_map>

#include "chronograph/formats.h"
#include "chronograph/text.h"

namespace travo::chronograph::detail {
namespace {

bool is_header(const Cells& cells) {
  return cells.size() >= 3 && iequals(cells[0], "Shot List") && iequals(cells[1], "Index") && istarts_with(cells[2], "Velocity");
}

struct Row {
  std::string name;
  std::optional<double> velocity;
};

}  // namespace

bool looks_like_optical(std::string_view text) {
  return first_records_show(text, [](const Cells& cells) { return is_header(cells); });
}

std::vector<Series> read_optical(std::string_view text, const ReadOptions&) {
  std::optional<VelocityUnit> unit;
  std::vector<Row> rows;
  Records records(text, ',');
  Cells cells;
  while (records.next()) {
    records.refuse_nul();
    cells.split_line(records, ',');
    if (is_header(cells)) {
      const VelocityUnit named = icontains(cells[2], "m/s") ? VelocityUnit::MetresPerSecond : VelocityUnit::FeetPerSecond;
      if (unit && *unit != named) refuse_at(records.line(), "the velocity unit changes");
      unit = named;
      continue;
    }
    if (cells.all_blank()) continue;
    if (!unit) continue;  // what stands before the header
    if (cells.size() < 3) refuse_at(records.line(), "a shot row holds the string, the index and the velocity");
    const std::string_view speed = cells[2];
    const auto velocity = parse_decimal(speed, true);
    if (!velocity && !speed.empty()) refuse_at(records.line(), "velocity " + quoted(speed) + " is not a number");
    rows.push_back({label_text(cells[0]), velocity});
  }
  if (!unit) refuse("no 'Shot List,Index,Velocity' header");
  std::reverse(rows.begin(), rows.end());
  std::vector<Series> series;
  std::unordered_map<std::string, std::size_t> series_of_name;
  for (Row& row : rows) {
    const auto [at, added] = series_of_name.try_emplace(row.name, series.size());
    if (added) series.push_back({.label = row.name, .unit = *unit});
    Series& s = series[at->second];
    add_reading(s, static_cast<int>(s.shots.size() + s.left_out.size() + 1), row.velocity);
  }
  return series;
}

}  // namespace travo::chronograph::detail
