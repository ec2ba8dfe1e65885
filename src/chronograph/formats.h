#pragma once
// The reader of each format. A looks_like_* function tells from the first records whether the
// text is of that format (the FIT file from its bytes); a read_* function reads it whole or throws Refused. The series they
// give have no suspect marks yet and may be empty.
#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

#include "chronograph/chronograph.h"
#include "chronograph/text_records.h"

namespace travo::chronograph::detail {

// How many records of a text its format is recognised from: every device writes the rows that
// tell it within its first few lines.
inline constexpr int kRecordsToRecognise = 64;

// The first records of a text as the formats look at them, each split at commas once for all of
// them, as far as one of them looks.
class FirstRecords {
 public:
  explicit FirstRecords(std::string_view text) : text_(text), records_(text, ',') {}
  std::string_view text() const { return text_; }

  // Whether one of the first records, split into its cells, is what a format's sign says.
  template <typename Sign>
  bool show(Sign sign) const {
    for (std::size_t n = 0; const Cells* cells = record(n); ++n)
      if (sign(*cells)) return true;
    return false;
  }

 private:
  // The record n split (from 0), or none past the text's end or the records a format is told by.
  const Cells* record(std::size_t n) const;

  std::string_view text_;
  mutable Records records_;
  mutable std::deque<Cells> split_;  // each split where it stands, so that its views stay
};

bool looks_like_radar(const FirstRecords& start);
bool looks_like_barrel_sensor(const FirstRecords& start);
bool looks_like_doppler_csv(const FirstRecords& start);
bool looks_like_target(const FirstRecords& start);
bool looks_like_optical(const FirstRecords& start);
bool looks_like_fit(std::string_view bytes);

std::vector<Series> read_radar(std::string_view text, const ReadOptions& options);
std::vector<Series> read_barrel_sensor(std::string_view text, const ReadOptions& options);
std::vector<Series> read_doppler_csv(std::string_view text, const ReadOptions& options);
std::vector<Series> read_target(std::string_view text, const ReadOptions& options);
std::vector<Series> read_optical(std::string_view text, const ReadOptions& options);
std::vector<Series> read_plain(std::string_view text, const ReadOptions& options);
std::vector<Series> read_fit(std::string_view bytes, const ReadOptions& options);

}  // namespace travo::chronograph::detail
