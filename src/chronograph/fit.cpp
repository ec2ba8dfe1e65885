// The Doppler chronograph's own FIT file: a header of 12 or 14 bytes, definition and data
// records, a CRC-16 of all that. Shots are global message 388: field 0 the speed (uint32, in
// thousandths of a metre a second), field 1 the shot number (uint16). Every other message is
// stepped over by the size its definition gives. The header's count of record bytes is checked
// against the file's own size, and the CRC before any record is read.
#include "chronograph/fit.h"

#include <array>
#include <cstdint>
#include <optional>

#include "chronograph/formats.h"
#include "chronograph/text_records.h"

namespace travo::chronograph {

std::uint16_t fit_crc(std::string_view bytes, std::uint16_t crc) {
  static constexpr std::uint16_t kTable[16] = {0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00, 0x2800, 0xE401,
                                               0xA001, 0x6C00, 0x7800, 0xB401, 0x5000, 0x9C01, 0x8801, 0x4400};
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    // The low four bits of the byte, then the high four.
    std::uint16_t tmp = kTable[crc & 0xF];
    crc = static_cast<std::uint16_t>(((crc >> 4) & 0x0FFF) ^ tmp ^ kTable[byte & 0xF]);
    tmp = kTable[crc & 0xF];
    crc = static_cast<std::uint16_t>(((crc >> 4) & 0x0FFF) ^ tmp ^ kTable[(byte >> 4) & 0xF]);
  }
  return crc;
}

namespace detail {
namespace {

constexpr std::uint16_t kShotMessage = 388;
constexpr std::uint16_t kSessionMessage = 387;
constexpr std::uint32_t kNoSpeed = 0xFFFFFFFF;
constexpr std::uint16_t kNoShotNumber = 0xFFFF;
constexpr std::string_view kMark = ".FIT";

std::uint32_t unsigned_at(std::string_view bytes, std::size_t at, std::size_t size, bool big_endian) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[at + (big_endian ? i : size - 1 - i)]);
    value = (value << 8) | byte;
  }
  return value;
}

std::uint32_t little_endian(std::string_view bytes, std::size_t at, std::size_t size) { return unsigned_at(bytes, at, size, false); }

struct Definition {
  bool defined = false;
  bool big_endian = false;
  std::uint16_t global = 0;
  std::size_t size = 0;  // of a data record of this local type, developer fields included
  std::optional<std::size_t> speed_at;   // offsets inside a shot record
  std::optional<std::size_t> number_at;
  std::optional<std::size_t> average_at;  // offsets inside a session record
  std::optional<std::size_t> count_at;
  std::optional<std::size_t> deviation_at;
};

// Where a field of the session's summary lies, when it has the size the protocol gives it (a
// field of another size is no check and is stepped over).
void place_session_field(Definition& d, std::uint8_t number, std::uint8_t size) {
  if (number == 2 && size == 4) d.average_at = d.size;
  if (number == 3 && size == 2) d.count_at = d.size;
  if (number == 6 && size == 4) d.deviation_at = d.size;
}

[[noreturn]] void refuse_at_byte(std::size_t at, const std::string& reason) { refuse("byte " + std::to_string(at) + ": " + reason); }

// The records of one FIT file, bytes [begin, end) of the whole, into the series.
class RecordReader {
 public:
  RecordReader(std::string_view file, std::size_t begin, std::size_t end) : file_(file), at_(begin), end_(end) {}

  void read(Series& series) {
    while (at_ < end_) {
      const std::size_t start = at_;
      const auto header = static_cast<std::uint8_t>(file_[at_++]);
      if ((header & 0x80) != 0) {
        read_data(start, (header >> 5) & 0x03, series);  // a compressed-timestamp header
      } else if ((header & 0x40) != 0) {
        read_definition(start, header & 0x0F, (header & 0x20) != 0);
      } else {
        read_data(start, header & 0x0F, series);
      }
    }
  }

 private:
  std::string_view take(std::size_t count, std::size_t record) {
    if (end_ - at_ < count) refuse_at_byte(record, "a record runs past the end of the records");
    const std::string_view bytes = file_.substr(at_, count);
    at_ += count;
    return bytes;
  }

  void read_definition(std::size_t record, int local, bool developer_fields) {
    const std::string_view fixed = take(5, record);
    const auto architecture = static_cast<std::uint8_t>(fixed[1]);
    if (architecture > 1) refuse_at_byte(record, "unknown architecture " + std::to_string(architecture));
    Definition d{.defined = true, .big_endian = architecture == 1};
    d.global = static_cast<std::uint16_t>(unsigned_at(fixed, 2, 2, d.big_endian));
    const auto fields = static_cast<std::uint8_t>(fixed[4]);
    const std::string_view triples = take(3u * fields, record);
    for (std::size_t i = 0; i < fields; ++i) {
      const auto number = static_cast<std::uint8_t>(triples[3 * i]);
      const auto size = static_cast<std::uint8_t>(triples[3 * i + 1]);
      if (d.global == kShotMessage && number == 0) {
        if (size != 4) refuse_at_byte(record, "the shot's speed field has " + std::to_string(size) + " bytes, not 4");
        d.speed_at = d.size;
      } else if (d.global == kShotMessage && number == 1) {
        if (size != 2) refuse_at_byte(record, "the shot's number field has " + std::to_string(size) + " bytes, not 2");
        d.number_at = d.size;
      } else if (d.global == kSessionMessage) {
        place_session_field(d, number, size);
      }
      d.size += size;
    }
    if (developer_fields) {
      const auto count = static_cast<std::uint8_t>(take(1, record)[0]);
      const std::string_view developer = take(3u * count, record);
      for (std::size_t i = 0; i < count; ++i) d.size += static_cast<std::uint8_t>(developer[3 * i + 1]);
    }
    definitions_[static_cast<std::size_t>(local)] = d;
  }

  void read_data(std::size_t record, int local, Series& series) {
    const Definition& d = definitions_[static_cast<std::size_t>(local)];
    if (!d.defined) refuse_at_byte(record, "a data record of local message " + std::to_string(local) + " before its definition");
    const std::string_view data = take(d.size, record);
    if (d.global == kSessionMessage) read_session(d, data, series);
    if (d.global != kShotMessage) return;
    ++shots_;
    int number = shots_;
    if (d.number_at) {
      const auto given = static_cast<std::uint16_t>(unsigned_at(data, *d.number_at, 2, d.big_endian));
      if (given != kNoShotNumber) number = given;
    }
    std::optional<double> velocity;
    if (d.speed_at) {
      const std::uint32_t raw = unsigned_at(data, *d.speed_at, 4, d.big_endian);
      if (raw != kNoSpeed) velocity = raw / 1000.0;
    }
    add_reading(series, number, velocity);
  }

  static void read_session(const Definition& d, std::string_view data, Series& series) {
    DeviceSummary summary{.sd_kind = SpreadKind::Unstated, .mean_step = 0.001};
    const auto thousandths = [&](std::optional<std::size_t> at) -> std::optional<double> {
      if (!at) return std::nullopt;
      const std::uint32_t raw = unsigned_at(data, *at, 4, d.big_endian);
      if (raw == kNoSpeed) return std::nullopt;
      return raw / 1000.0;
    };
    summary.mean = thousandths(d.average_at);
    summary.sd = thousandths(d.deviation_at);
    if (d.count_at) {
      const auto count = static_cast<std::uint16_t>(unsigned_at(data, *d.count_at, 2, d.big_endian));
      if (count != kNoShotNumber) summary.count = count;
    }
    if (summary.mean || summary.sd || summary.count) series.summary = SummaryCheck{.device = summary};
  }

  std::string_view file_;
  std::size_t at_;
  std::size_t end_;
  std::array<Definition, 16> definitions_{};
  int shots_ = 0;
};

// One FIT file at the start of bytes[at...]; returns where it ends, its CRC included.
std::size_t read_one_file(std::string_view bytes, std::size_t at, Series& series) {
  const std::size_t left = bytes.size() - at;
  if (left < 12) refuse_at_byte(at, "the FIT header is cut short");
  const auto header_size = static_cast<std::uint8_t>(bytes[at]);
  if (header_size != 12 && header_size != 14) refuse_at_byte(at, "a FIT header of " + std::to_string(header_size) + " bytes (12 or 14 expected)");
  if (bytes.substr(at + 8, 4) != kMark) refuse_at_byte(at, "no '.FIT' mark in the header");
  if (left < header_size) refuse_at_byte(at, "the FIT header is cut short");
  if (header_size == 14) {
    const auto stored = static_cast<std::uint16_t>(little_endian(bytes, at + 12, 2));
    if (stored != 0 && stored != fit_crc(bytes.substr(at, 12))) refuse_at_byte(at, "the header's CRC is wrong: the file is damaged");
  }
  const std::uint64_t records = little_endian(bytes, at + 4, 4);
  const std::uint64_t held = left - header_size;
  if (records + 2 > held) {
    refuse("the file is cut short: its header announces " + std::to_string(records) + " bytes of records and a CRC, " +
           std::to_string(held) + " bytes follow it");
  }
  const std::size_t end = at + header_size + static_cast<std::size_t>(records);
  const auto stored = static_cast<std::uint16_t>(little_endian(bytes, end, 2));
  if (stored != fit_crc(bytes.substr(at, end - at))) refuse("the CRC is wrong: the file is damaged");
  RecordReader(bytes, at + header_size, end).read(series);
  return end + 2;
}

}  // namespace

// The mark, after a header size (a byte no text begins with).
bool looks_like_fit(std::string_view bytes) {
  return bytes.size() >= 12 && static_cast<std::uint8_t>(bytes[0]) < 0x20 && bytes.substr(8, 4) == kMark;
}

// Files may be chained one after the other: each one is a series.
std::vector<Series> read_fit(std::string_view bytes, const ReadOptions&) {
  std::vector<Series> series;
  for (std::size_t at = 0; at < bytes.size();) {
    if (at > 0 && !looks_like_fit(bytes.substr(at))) refuse_at_byte(at, "what follows the end of the FIT file is not another one");
    series.push_back({.unit = VelocityUnit::MetresPerSecond});
    at = read_one_file(bytes, at, series.back());
  }
  return series;
}

}  // namespace detail
}  // namespace travo::chronograph
