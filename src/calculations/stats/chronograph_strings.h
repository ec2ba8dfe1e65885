#pragma once
// Chronograph series as the statistics take them: in the velocity unit of the unit system, each
// velocity as a number text the way an entry window reads it, and the figures that sum a series
// up in a list of a file's series (the command line's list, the screens' choice of a series).
#include <cstddef>
#include <array>
#include <string>
#include <vector>

#include "chronograph/chronograph.h"
#include "numbers/units.h"

namespace travo::calculations {

// m/s in the metric system; ft/s in the U.S. and miXed systems, whose velocities are in feet.
chronograph::VelocityUnit velocity_unit_of(UnitSystem system);

// The series in the unit. A converted velocity (1 ft = 0.3048 m exactly) is rounded to the
// thousandth: no device reads finer, and the text of a thousandth fits an entry window.
chronograph::Series series_in(chronograph::Series series, chronograph::VelocityUnit unit);

// Each velocity as its shortest number text ("2780", "847.3"), in shooting order: the texts the
// statistics read, as a window's text is read.
std::vector<std::string> velocity_texts(const chronograph::Series& series);

// The values the statistics read from those texts, each text made and read in turn (a string
// of millions of shots keeps no text of each).
std::vector<float> velocity_values(const chronograph::Series& series);

// A velocity as an entry window holds it once typed: at most 9 characters, the decimals rounded
// off as far as needed to fit.
std::string window_text(double velocity);

// The device's label, or the name of the file the series came from when the device gives none.
std::string series_label(const chronograph::Series& series);

// The device's own summary beside the same figures of the shots read, as a message says them:
// "count 9 (read 5), mean 2951 (read 2950), SD 875.8 (read 875.79)"; with only_disagreeing, the
// figures that disagree alone.
std::string summary_comparison(const chronograph::SummaryCheck& check, bool only_disagreeing);

// A figure of a device's summary, or of the shots beside it, as data: fixed with at most the
// decimals given, trailing zeros dropped ("2950", "875.79").
std::string summary_figure_text(double value, int decimals);

// How many decimals the device wrote of its mean, from the value of its last digit.
int written_decimals(double step);

// A series summed up: its count, mean, sample standard deviation, extreme spread, low and high,
// each as the statistics screens print numbers (blanks trimmed). The sample standard deviation
// needs the 3 entries the statistics need, and is empty below them; a series without shots has
// only its count.
struct SeriesSummary {
  std::string label;
  std::size_t entries = 0;
  std::string mean, sample_sd, es, low, high;
};
SeriesSummary summarise(const chronograph::Series& series);

// The list of a file's series: a column for its number in file order and for each figure of its
// summary, the heading the text gives it and whether it is a velocity (in the series' unit); the
// data add whether the device's own summary agrees.
struct SeriesColumn {
  std::string_view key;
  std::string_view heading;
  bool velocity = false;
  bool word = false;
};
inline constexpr std::array<SeriesColumn, 9> kSeriesColumns{{
    {"index", "Series"},
    {"label", "Label", false, true},
    {"entries", "Shots"},
    {"mean", "Mean", true},
    {"sample_sd", "SD", true},
    {"es", "ES", true},
    {"low", "Low", true},
    {"high", "High", true},
    {"device_summary", ""},
}};
// A series' figures in the columns' order: its number, the summary's figures, and "agrees",
// "disagrees" or nothing for the device's summary.
std::vector<std::string> series_row(std::size_t index, const chronograph::Series& series);

}  // namespace travo::calculations
