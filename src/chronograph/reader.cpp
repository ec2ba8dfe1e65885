// Which format a file is, from its bytes; the reader of that format; then what every series
// gets whatever its device: empty series dropped, suspect readings marked.
#include <algorithm>
#include <cmath>
#include <new>

#include "chronograph/chronograph.h"
#include "chronograph/formats.h"
#include "chronograph/text_records.h"
#include "numbers/unit_factors.h"

namespace travo::chronograph {
namespace {

// Every format, once: its name, how its content tells it, its reader. A binary format tells
// itself from the bytes, before any text is read of them; the text formats are tried in the
// table's order, and the one with no sign (plain) is what is left. A new format is a reader of
// its own and a row here.
struct FormatRow {
  Format format;
  std::string_view name;
  bool binary;
  bool (*tells)(const detail::FirstRecords& start);  // none: every text that no other format tells
  std::vector<Series> (*read)(std::string_view content, const ReadOptions& options);
};

constexpr FormatRow kFormats[] = {
    {Format::Radar, "radar", false, detail::looks_like_radar, detail::read_radar},
    {Format::BarrelSensor, "barrel-sensor", false, detail::looks_like_barrel_sensor, detail::read_barrel_sensor},
    {Format::DopplerCsv, "doppler-csv", false, detail::looks_like_doppler_csv, detail::read_doppler_csv},
    {Format::DopplerFit, "doppler-fit", true, [](const detail::FirstRecords& start) { return detail::looks_like_fit(start.text()); },
     detail::read_fit},
    {Format::Target, "target", false, detail::looks_like_target, detail::read_target},
    {Format::Optical, "optical", false, detail::looks_like_optical, detail::read_optical},
    {Format::Plain, "plain", false, nullptr, detail::read_plain},
};

}  // namespace

namespace detail {

const Cells* FirstRecords::record(std::size_t n) const {
  while (split_.size() <= n) {
    if (split_.size() == std::size_t(kRecordsToRecognise) || !records_.next()) return nullptr;
    split_.emplace_back().split(records_.text(), ',');
  }
  return &split_[n];
}

}  // namespace detail

namespace {

const FormatRow& row_of(Format format) {
  for (const FormatRow& row : kFormats)
    if (row.format == format) return row;
  return kFormats[std::size(kFormats) - 1];
}

// The binary format the bytes are, or none.
const FormatRow* binary_format_of(std::string_view bytes) {
  const detail::FirstRecords start(bytes);
  for (const FormatRow& row : kFormats)
    if (row.binary && row.tells(start)) return &row;
  return nullptr;
}

// Whether a text format's sign is in the text (plain's always is).
bool text_tells(const FormatRow& row, const detail::FirstRecords& start) { return !row.binary && (!row.tells || row.tells(start)); }

double median_of(std::vector<double> values) {
  const std::size_t half = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half), values.end());
  const double upper = values[half];
  if (values.size() % 2 == 1) return upper;
  const double lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half));
  return (lower + upper) / 2.0;
}

// The device's own name of the shot numbered, or none.
std::string id_of(const Series& series, int number) {
  const auto named = std::lower_bound(series.shot_ids.begin(), series.shot_ids.end(), number,
                                      [](const ShotId& shot, int n) { return shot.number < n; });
  return named != series.shot_ids.end() && named->number == number ? named->id : std::string();
}

// Velocities no chronograph writes (none above zero, infinite, 20 000 ft/s or more) are left out
// with their reason, in shot order with the others.
void leave_out_impossible(Series& series) {
  const double fastest = convert_velocity(kFastestFeetPerSecond, VelocityUnit::FeetPerSecond, series.unit);
  const std::string beyond = "beyond " + std::string(series.unit == VelocityUnit::MetresPerSecond ? "6096 m/s" : "20000 ft/s");
  const auto impossible = [&](const Shot& shot) { return !(shot.velocity > 0.0 && shot.velocity < fastest); };
  const auto count = static_cast<std::size_t>(std::count_if(series.shots.begin(), series.shots.end(), impossible));
  if (count == 0) return;
  series.left_out.reserve(series.left_out.size() + count);
  for (const Shot& shot : series.shots)
    if (impossible(shot)) series.left_out.push_back({shot.number, shot.velocity > 0.0 ? beyond : "no reading", id_of(series, shot.number)});
  std::erase_if(series.shots, impossible);
  // In order already, as a file's shots mostly are: sorting would hold a second copy meanwhile.
  const auto by_number = [](const LeftOut& a, const LeftOut& b) { return a.number < b.number; };
  if (!std::is_sorted(series.left_out.begin(), series.left_out.end(), by_number))
    std::stable_sort(series.left_out.begin(), series.left_out.end(), by_number);
}

// A reading more than 10% from the median of its own string is most likely a misread.
void mark_suspects(Series& series) {
  std::vector<double> velocities;
  velocities.reserve(series.shots.size());
  for (const Shot& shot : series.shots) velocities.push_back(shot.velocity);
  const double median = median_of(std::move(velocities));
  for (Shot& shot : series.shots) shot.suspect = std::abs(shot.velocity - median) > 0.1 * median;
}

// The value of the last digit the rows are written to: 1 for whole numbers, 0.1 for one decimal.
double row_step(const Series& series) {
  for (double step = 1.0; step > 1e-4; step /= 10.0) {
    const bool held = std::all_of(series.shots.begin(), series.shots.end(), [step](const Shot& shot) {
      const double steps = shot.velocity / step;
      return std::abs(steps - std::round(steps)) < 1e-6 * std::max(1.0, std::abs(steps));
    });
    if (held) return step;
  }
  return 0.0;
}

// How far rounding the device's finer readings to the rows' last digit can move a standard
// deviation: each row moves by at most half that digit, which moves the root of the squared
// deviations by at most half the digit times sqrt(n), over sqrt(n - 1) or sqrt(n).
double rounding_allowance(const Series& series, SpreadKind kind) {
  const double n = double(series.shots.size());
  const double half = row_step(series) / 2.0;
  return kind == SpreadKind::Population ? half : half * std::sqrt(n / (n - 1.0));
}

// The figures of the shots read beside the device's own: the count, the mean, the standard
// deviation of the device's kind.
void check_summary(SummaryCheck& check, const Series& series) {
  const DeviceSummary& device = check.device;
  check.shots = static_cast<int>(series.shots.size());
  check.named = check.shots + static_cast<int>(std::count_if(series.left_out.begin(), series.left_out.end(),
                                                             [](const LeftOut& shot) { return shot.why != "sighter"; }));
  if (device.count) check.count_agrees = *device.count == check.shots || *device.count == check.named;
  if (series.shots.empty()) return;
  double sum = 0.0;
  for (const Shot& shot : series.shots) sum += shot.velocity;
  const double n = double(series.shots.size());
  check.mean = sum / n;
  if (device.mean) check.mean_agrees = std::abs(check.mean - *device.mean) <= 0.5 * device.mean_step + 0.5;
  if (!device.sd || series.shots.size() < 2) return;
  double squares = 0.0;
  for (const Shot& shot : series.shots) squares += (shot.velocity - check.mean) * (shot.velocity - check.mean);
  const double sample = std::sqrt(squares / (n - 1.0));
  const double population = std::sqrt(squares / n);
  switch (device.sd_kind) {
    case SpreadKind::Sample: check.sd = sample; break;
    case SpreadKind::Population: check.sd = population; break;
    case SpreadKind::Unstated:
      check.sd = std::abs(sample - *device.sd) <= std::abs(population - *device.sd) ? sample : population;
      break;
  }
  check.sd_agrees = std::abs(*check.sd - *device.sd) <= std::max(0.02 * *device.sd, 0.2) + rounding_allowance(series, device.sd_kind);
}

bool holds_an_impact(const Series& series) {
  return std::any_of(series.impacts.begin(), series.impacts.end(), [](const ShotImpact& shot) { return shot.impact.has_value(); });
}

ReadError refusal(std::string reason, std::optional<Format> format) { return ReadError{std::move(reason), {}, format}; }

// The format of the bytes, or why they are not a chronograph file at all.
std::variant<const FormatRow*, ReadError> format_of(const FormatRow* binary, std::string_view text,
                                                    const ReadOptions& options) {
  const detail::FirstRecords start(text);
  if (options.device) {
    const FormatRow& wanted = row_of(*options.device);
    const bool matches = wanted.binary ? binary == &wanted : (!binary && text_tells(wanted, start));
    if (matches) return &wanted;
    return refusal("not a file of the " + std::string(wanted.name) + " format", std::nullopt);
  }
  if (binary) return binary;
  for (const FormatRow& row : kFormats)
    if (row.tells && text_tells(row, start)) return &row;
  return &row_of(Format::Plain);
}

ReadResult read_bytes(std::string_view bytes, const ReadOptions& options) {
  if (bytes.empty()) return {refusal("the file is empty", std::nullopt)};
  const std::optional<std::string> utf16 = detail::utf16_as_utf8(bytes);
  if (utf16) bytes = *utf16;
  if (bytes.empty()) return {refusal("the file is empty", std::nullopt)};
  std::string storage;
  const FormatRow* binary = binary_format_of(bytes);
  const std::string_view text = binary ? bytes : detail::cleaned_text(bytes, storage);
  if (!binary && detail::has_control_bytes(text)) return {refusal("binary data, not a chronograph file", std::nullopt)};
  const auto found = format_of(binary, text, options);
  if (const auto* error = std::get_if<ReadError>(&found)) return {*error};
  const FormatRow& row = *std::get<const FormatRow*>(found);
  const Format format = row.format;
  try {
    Reading reading{.format = format, .series = row.read(text, options)};
    for (Series& series : reading.series) leave_out_impossible(series);
    std::erase_if(reading.series, [](const Series& s) { return s.shots.empty() && s.left_out.empty() && s.impacts.empty(); });
    if (options.impacts) {
      if (!std::any_of(reading.series.begin(), reading.series.end(), holds_an_impact))
        return {refusal("the file holds no impacts (no shot with its x and y)", format)};
    } else if (!std::any_of(reading.series.begin(), reading.series.end(), [](const Series& s) { return !s.shots.empty(); })) {
      return {refusal("the file holds no shots", format)};
    }
    for (Series& series : reading.series) {
      series.format = format;
      if (!series.shots.empty()) mark_suspects(series);
      if (series.summary) check_summary(*series.summary, series);
    }
    return {std::move(reading)};
  } catch (detail::Refused& refused) {
    return {ReadError{std::move(refused.reason), std::move(refused.lines), format, refused.line}};
  }
}

}  // namespace

std::vector<Format> all_formats() {
  std::vector<Format> formats;
  for (const FormatRow& row : kFormats) formats.push_back(row.format);
  return formats;
}

std::string_view format_name(Format format) { return row_of(format).name; }

std::optional<Format> format_from_name(std::string_view name) {
  for (const FormatRow& row : kFormats)
    if (row.name == name) return row.format;
  return std::nullopt;
}

std::string_view unit_name(VelocityUnit unit) { return unit == VelocityUnit::MetresPerSecond ? "m/s" : "ft/s"; }

double convert_velocity(double velocity, VelocityUnit from, VelocityUnit to) {
  using unit_factors::kMetresPerFoot;
  if (from == to) return velocity;
  return from == VelocityUnit::FeetPerSecond ? velocity * kMetresPerFoot : velocity / kMetresPerFoot;
}

Series in_unit(Series series, VelocityUnit unit) {
  const auto converted = [&](double velocity) { return convert_velocity(velocity, series.unit, unit); };
  for (Shot& shot : series.shots) shot.velocity = converted(shot.velocity);
  if (series.summary) {
    SummaryCheck& check = *series.summary;
    DeviceSummary& device = check.device;
    if (device.mean) device.mean = converted(*device.mean);
    if (device.sd) device.sd = converted(*device.sd);
    device.mean_step = converted(device.mean_step);
    check.mean = converted(check.mean);
    if (check.sd) check.sd = converted(*check.sd);
  }
  series.unit = unit;
  return series;
}

std::string place_of(std::string_view file, int line) {
  return line > 0 ? std::string(file) + ":" + std::to_string(line) : std::string(file);
}

std::string_view reason_alone(std::string_view reason, int line) {
  const std::string place = "line " + std::to_string(line) + ": ";
  if (line > 0 && reason.starts_with(place)) reason.remove_prefix(place.size());
  return reason;
}

std::string located(std::string_view file, const ReadError& error) {
  return place_of(file, error.line) + ": " + std::string(reason_alone(error.reason, error.line));
}

ReadResult read_chronograph(std::string_view bytes, const ReadOptions& options) {
  try {
    return read_bytes(bytes, options);
  } catch (const std::bad_alloc&) {
    return {refusal("the file is too large to read", std::nullopt)};
  }
}

}  // namespace travo::chronograph
