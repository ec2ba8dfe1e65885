// Chronograph files of every format from any bytes: either series with shots whose velocities
// are numbers above zero and below 20 000 ft/s (6096 m/s), whose suspect marks follow the median
// rule and whose device summary, when there is one, counts what was read; or a one-line refusal;
// whichever format is forced. Read for the impacts on a target, every impact is finite, a row
// without one says why, a distance and a group size are above zero, and a file read holds an
// impact. A FIT-like input is also read with its sizes and CRCs made right, so its records are
// reached past the checksum.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "chronograph/chronograph.h"
#include "chronograph/fit.h"

namespace {

using namespace travo::chronograph;

void check_series(const Series& series) {
  if (series.shots.empty()) return;
  std::vector<double> v;
  const double fastest = convert_velocity(kFastestFeetPerSecond, VelocityUnit::FeetPerSecond, series.unit);
  for (const Shot& shot : series.shots) {
    if (!(shot.velocity > 0.0 && shot.velocity < fastest)) std::abort();
    v.push_back(shot.velocity);
  }
  if (series.summary) {
    const SummaryCheck& check = *series.summary;
    if (check.shots != static_cast<int>(series.shots.size()) || check.named < check.shots) std::abort();
    if (!std::isfinite(check.mean) || (check.sd && !std::isfinite(*check.sd))) std::abort();
  }
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  const double median = n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
  for (const Shot& shot : series.shots)
    if (shot.suspect != (std::abs(shot.velocity - median) > 0.1 * median)) std::abort();
}

bool finite(const Impact& impact) { return std::isfinite(impact.x) && std::isfinite(impact.y); }

// Returns whether the series holds an impact.
bool check_impacts(const Series& series) {
  bool any = false;
  if (!series.impacts.empty() && !series.impact_unit) std::abort();
  for (const ShotImpact& shot : series.impacts) {
    if (shot.impact.has_value() == !shot.missing.empty()) std::abort();  // an impact, or why not
    if ((shot.impact && !finite(*shot.impact)) || (shot.angle && !finite(*shot.angle))) std::abort();
    if (shot.missing.find('\n') != std::string::npos) std::abort();
    any = any || shot.impact.has_value();
  }
  if (any && !(series.impact_step > 0.0)) std::abort();
  if (series.distance && !(series.distance->value > 0.0 && std::isfinite(series.distance->value))) std::abort();
  if (series.device_group && !(series.device_group->size > 0.0 && series.device_group->step > 0.0)) std::abort();
  return any;
}

void check(const std::string& bytes, const ReadOptions& options) {
  const ReadResult result = read_chronograph(bytes, options);
  if (!result.ok()) {
    const std::string& reason = result.error().reason;
    if (reason.empty() || reason.find('\n') != std::string::npos) std::abort();
    return;
  }
  const Reading& reading = result.reading();
  if (reading.series.empty() || reading.format != reading.series.front().format) std::abort();
  if (options.device && reading.format != *options.device) std::abort();
  bool any_shot = false, any_impact = false;
  for (const Series& series : reading.series) {
    if (series.format != reading.format) std::abort();
    any_shot = any_shot || !series.shots.empty();
    check_series(series);
    any_impact = check_impacts(series) || any_impact;
  }
  if (options.impacts ? !any_impact : !any_shot) std::abort();
}

void put_little(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The bytes with the header's record count fitted to the file and both CRCs right.
std::string with_fit_checks_made_right(std::string bytes) {
  const auto header = static_cast<std::uint8_t>(bytes[0]);
  if (header != 12 && header != 14) return bytes;
  if (bytes.size() < header + 2u) return bytes;
  const std::size_t records = bytes.size() - header - 2;
  put_little(bytes, 4, static_cast<std::uint32_t>(records), 4);
  if (header == 14) put_little(bytes, 12, fit_crc(std::string_view(bytes).substr(0, 12)), 2);
  put_little(bytes, header + records, fit_crc(std::string_view(bytes).substr(0, header + records)),
             2);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  check(bytes, {});
  check(bytes, {.preferred_unit = VelocityUnit::MetresPerSecond, .include_sighters = true});
  for (const Format format : all_formats()) check(bytes, {.device = format});
  check(bytes, {.impacts = true});
  check(bytes, {.preferred_unit = VelocityUnit::MetresPerSecond, .include_sighters = true, .impacts = true});
  check(bytes, {.device = Format::Target, .impacts = true});
  check(bytes, {.device = Format::Plain, .impacts = true});
  ReadOptions by_column;
  by_column.column.number = 2;
  check(bytes, by_column);
  if (bytes.size() >= 12 && bytes.compare(8, 4, ".FIT") == 0)
    check(with_fit_checks_made_right(bytes), {});
  return 0;
}
