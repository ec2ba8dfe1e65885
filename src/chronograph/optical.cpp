// The optical chronographs' shot list: a header "Shot List,Index,Velocity,...", then rows of the
// string's name, the shot's index and its velocity (f/s unless the header says m/s), newest
// first. The series come out oldest first, their shots in shooting order numbered from 1.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "chronograph/formats.h"
#include "chronograph/text_records.h"

namespace travo::chronograph::detail {
namespace {

bool is_header(const Cells& cells) {
  return cells.size() >= 3 && iequals(cells[0], "Shot List") && iequals(cells[1], "Index") && istarts_with(cells[2], "Velocity");
}

// A row as read: its velocity, if any, and its string's name by the order names first came.
struct Row {
  double velocity = 0.0;
  std::uint32_t name = 0;
  bool read = false;
};

}  // namespace

bool looks_like_optical(const FirstRecords& start) {
  return start.show([](const Cells& cells) { return is_header(cells); });
}

std::vector<Series> read_optical(std::string_view text, const ReadOptions&) {
  std::optional<VelocityUnit> unit;
  std::vector<Row> rows;
  std::unordered_map<std::string, std::uint32_t> names;  // each string's name once
  std::vector<const std::string*> name_of;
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
    const auto [named, added] = names.try_emplace(label_text(cells[0]), static_cast<std::uint32_t>(name_of.size()));
    if (added) {
      if (name_of.size() == kMostSeries) refuse_too_many_series(records.line());
      name_of.push_back(&named->first);
    }
    rows.push_back({velocity.value_or(0.0), named->second, velocity.has_value()});
  }
  if (!unit) refuse("no 'Shot List,Index,Velocity' header");
  // Oldest first: the series in the order their names come reading the rows from the last.
  constexpr std::size_t kNone = std::size_t(-1);
  std::vector<std::size_t> series_of_name(name_of.size(), kNone);
  std::vector<Series> series;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    std::size_t& at = series_of_name[row->name];
    if (at == kNone) {
      at = series.size();
      series.push_back({.label = *name_of[row->name], .unit = *unit});
    }
    Series& s = series[at];
    const int number = static_cast<int>(s.shots.size() + s.left_out.size() + 1);
    add_reading(s, number, row->read ? std::optional(row->velocity) : std::nullopt);
  }
  return series;
}

}  // namespace travo::chronograph::detail
