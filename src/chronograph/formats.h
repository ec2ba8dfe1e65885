#pragma once
// The reader of each format. A looks_like_* function tells from the first records whether the
// text is of that format; a read_* function reads it whole or throws Refused. The series they
// give have no suspect marks yet and may be empty.
#include <string_view>
#include <vector>

#include "chronograph/chronograph.h"
#include "chronograph/text_records.h"

namespace travo::chronograph::detail {

// How many records of a text its format is recognised from: every device writes the rows that
// tell it within its first few lines.
inline constexpr int kRecordsToRecognise = 64;

// Whether one of the first records, split into its cells, is what the format's sign says.
template <typename Sign>
bool first_records_show(std::string_view text, Sign sign) {
  Records records(text, ',');
  Cells cells;
  for (int n = 0; n < kRecordsToRecognise && records.next(); ++n) {
    cells.split(records.text(), ',');
    if (sign(cells)) return true;
  }
  return false;
}

bool looks_like_radar(std::string_view text);
bool looks_like_barrel_sensor(std::string_view text);
bool looks_like_doppler_csv(std::string_view text);
bool looks_like_target(std::string_view text);
bool looks_like_optical(std::string_view text);
bool looks_like_fit(std::string_view bytes);

std::vector<Series> read_radar(std::string_view text, const ReadOptions& options);
std::vector<Series> read_barrel_sensor(std::string_view text, const ReadOptions& options);
std::vector<Series> read_doppler_csv(std::string_view text, const ReadOptions& options);
std::vector<Series> read_target(std::string_view text, const ReadOptions& options);
std::vector<Series> read_optical(std::string_view text, const ReadOptions& options);
std::vector<Series> read_plain(std::string_view text, const ReadOptions& options);
std::vector<Series> read_fit(std::string_view bytes, const ReadOptions& options);

}  // namespace travo::chronograph::detail
