#include "calculations/stats/chronograph_strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <utility>

#include "calculations/stats/functions.h"
#include "numbers/number_text.h"

namespace travo::calculations {
namespace {

constexpr std::size_t kWindowCharacters = 9;  // a tenth character is cut from an entry window

// The number in fixed notation: the shortest text that reads back as the same double, or with
// the given decimals.
std::string fixed_text(double value, int decimals = -1) {
  std::array<char, 400> buffer{};
  const auto end = decimals < 0
                       ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
                       : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                       decimals);
  if (end.ec != std::errc()) return "0";
  return std::string(buffer.data(), end.ptr);
}

std::string without_trailing_zeros(std::string text) {
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(' ');
  return begin == std::string::npos ? std::string() : text.substr(begin);
}

std::string figure(float value) { return trimmed(number_to_text(value)); }

// The spread from the velocities as read: the difference of two single-precision values would
// show its rounding ("6.560791" for 2798.556 - 2791.995).
std::string extreme_spread(const chronograph::Series& series) {
  const auto [low, high] = std::minmax_element(
      series.shots.begin(), series.shots.end(),
      [](const chronograph::Shot& a, const chronograph::Shot& b) { return a.velocity < b.velocity; });
  return figure(float(high->velocity - low->velocity));
}

// The count, low, high and mean of one or two shots, summed in double as the statistics sum;
// too few for a standard deviation.
void summarise_few(const std::vector<float>& values, SeriesSummary& summary) {
  double sum = 0.0;
  for (const float v : values) sum += double(v);
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  summary.mean = figure(float(sum / double(values.size())));
  summary.low = figure(*low);
  summary.high = figure(*high);
}

}  // namespace

chronograph::VelocityUnit velocity_unit_of(UnitSystem system) {
  return system == UnitSystem::Metric ? chronograph::VelocityUnit::MetresPerSecond
                                      : chronograph::VelocityUnit::FeetPerSecond;
}

chronograph::Series series_in(chronograph::Series series, chronograph::VelocityUnit unit) {
  if (series.unit == unit) return series;
  series = chronograph::in_unit(std::move(series), unit);
  for (chronograph::Shot& shot : series.shots) shot.velocity = std::round(shot.velocity * 1000.0) / 1000.0;
  return series;
}

std::vector<std::string> velocity_texts(const chronograph::Series& series) {
  std::vector<std::string> texts;
  texts.reserve(series.shots.size());
  for (const chronograph::Shot& shot : series.shots) texts.push_back(fixed_text(shot.velocity));
  return texts;
}

std::vector<float> velocity_values(const chronograph::Series& series) {
  std::vector<float> values;
  values.reserve(series.shots.size());
  for (const chronograph::Shot& shot : series.shots) values.push_back(float(text_to_number(fixed_text(shot.velocity))));
  return values;
}

std::string window_text(double velocity) {
  std::string text = fixed_text(velocity);
  if (text.size() <= kWindowCharacters) return text;
  const std::size_t whole_digits = std::min(text.find('.'), text.size());
  if (whole_digits + 2 <= kWindowCharacters) {
    text = without_trailing_zeros(fixed_text(velocity, int(kWindowCharacters - whole_digits - 1)));
  } else if (whole_digits < kWindowCharacters) {
    text = fixed_text(velocity, 0);
  }
  // Rounding up may have added a digit; a number wider than the window is cut as typing cuts it.
  if (text.size() > kWindowCharacters) text.resize(kWindowCharacters);
  return text;
}

std::string series_label(const chronograph::Series& series) {
  if (!series.label.empty() || series.file.empty()) return series.label;
  return std::filesystem::path(series.file).filename().string();
}

std::string summary_figure_text(double value, int decimals) {
  std::string text = without_trailing_zeros(fixed_text(value, std::max(decimals, 0)));
  return text == "-0" ? "0" : text;
}

int written_decimals(double step) {
  int decimals = 0;
  while (decimals < 6 && step < 0.95) {
    step *= 10.0;
    ++decimals;
  }
  return decimals;
}

std::string summary_comparison(const chronograph::SummaryCheck& check, bool only_disagreeing) {
  constexpr int kReadDecimals = 2;
  const chronograph::DeviceSummary& device = check.device;
  const int mean_decimals = written_decimals(device.mean_step);
  std::string text;
  const auto add = [&](bool agrees, const std::string& piece) {
    if (only_disagreeing && agrees) return;
    text += (text.empty() ? "" : ", ") + piece;
  };
  if (device.count) add(check.count_agrees, "count " + std::to_string(*device.count) + " (read " + std::to_string(check.shots) + ")");
  if (device.mean)
    add(check.mean_agrees, "mean " + summary_figure_text(*device.mean, mean_decimals) + " (read " +
                               summary_figure_text(check.mean, std::max(kReadDecimals, mean_decimals)) + ")");
  if (device.sd)
    add(check.sd_agrees, "SD " + summary_figure_text(*device.sd, kReadDecimals + 1) + " (read " +
                             (check.sd ? summary_figure_text(*check.sd, kReadDecimals) : std::string("none")) + ")");
  return text;
}

SeriesSummary summarise(const chronograph::Series& series) {
  SeriesSummary summary{.label = series_label(series), .entries = series.shots.size()};
  const std::vector<float> values = velocity_values(series);
  if (values.empty()) return summary;
  const auto outcome = functions(values);
  summary.es = extreme_spread(series);
  if (outcome.refused()) {
    summarise_few(values, summary);
    return summary;
  }
  summary.mean = trimmed(outcome->mean);
  summary.sample_sd = trimmed(outcome->sample_sd);
  summary.low = trimmed(outcome->low);
  summary.high = trimmed(outcome->high);
  return summary;
}

std::vector<std::string> series_row(std::size_t index, const chronograph::Series& series) {
  const SeriesSummary s = summarise(series);
  const std::string verdict = !series.summary ? "" : series.summary->agrees() ? "agrees" : "disagrees";
  return {std::to_string(index), s.label, std::to_string(s.entries), s.mean, s.sample_sd, s.es, s.low, s.high, verdict};
}

}  // namespace travo::calculations
