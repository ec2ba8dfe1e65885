#pragma once
// FIT files written byte by byte as a device writes them: definitions in either byte order,
// developer fields, compressed-timestamp records, then the header and the CRC around them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "chronograph/fit.h"

namespace travo::test {

struct Field {
  std::uint8_t number;
  std::uint8_t size;
  std::uint8_t base_type;
};

// Writes FIT records as a device does, then the header and the CRC around them.
class FitWriter {
 public:
  static constexpr std::uint16_t kShot = 388, kSession = 387, kFileId = 0;

  void define(int local, std::uint16_t global, std::vector<Field> fields, bool big_endian = false, std::vector<std::uint8_t> developer_sizes = {}) {
    const bool developer = !developer_sizes.empty();
    byte(static_cast<std::uint8_t>(0x40 | (developer ? 0x20 : 0) | local));
    byte(0);
    byte(big_endian ? 1 : 0);
    unsigned_value(global, 2, big_endian);
    byte(static_cast<std::uint8_t>(fields.size()));
    for (const Field& f : fields) {
      byte(f.number);
      byte(f.size);
      byte(f.base_type);
    }
    if (developer) {
      byte(static_cast<std::uint8_t>(developer_sizes.size()));
      for (std::size_t i = 0; i < developer_sizes.size(); ++i) {
        byte(static_cast<std::uint8_t>(i));
        byte(developer_sizes[i]);
        byte(0);  // developer data index
      }
    }
    definitions_[local] = {fields, big_endian, developer_sizes};
  }

  // A data record: one value a field, then the developer fields filled with 0xAB.
  void data(int local, const std::vector<std::uint32_t>& values) { record(static_cast<std::uint8_t>(local), local, values); }

  // A data record behind a compressed-timestamp header.
  void compressed(int local, int time_offset, const std::vector<std::uint32_t>& values) {
    record(static_cast<std::uint8_t>(0x80 | (local << 5) | (time_offset & 0x1F)), local, values);
  }

  void raw(const std::string& bytes) { records_ += bytes; }

  std::string file(int header_size = 14) const {
    std::string header;
    header += static_cast<char>(header_size);
    header += static_cast<char>(0x20);  // protocol 2.0
    append_little(header, 2195, 2);
    append_little(header, static_cast<std::uint32_t>(records_.size()), 4);
    header += ".FIT";
    if (header_size == 14) append_little(header, chronograph::fit_crc(header), 2);
    std::string whole = header + records_;
    append_little(whole, chronograph::fit_crc(whole), 2);
    return whole;
  }

 private:
  struct Definition {
    std::vector<Field> fields;
    bool big_endian = false;
    std::vector<std::uint8_t> developer_sizes;
  };

  static void append_little(std::string& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  }

  void byte(std::uint8_t b) { records_ += static_cast<char>(b); }

  void unsigned_value(std::uint32_t value, int size, bool big_endian) {
    for (int i = 0; i < size; ++i) byte(static_cast<std::uint8_t>((value >> (8 * (big_endian ? size - 1 - i : i))) & 0xFF));
  }

  void record(std::uint8_t header, int local, const std::vector<std::uint32_t>& values) {
    const Definition& d = definitions_.at(local);
    byte(header);
    for (std::size_t i = 0; i < d.fields.size(); ++i) unsigned_value(values.at(i), d.fields[i].size, d.big_endian);
    for (const std::uint8_t size : d.developer_sizes)
      for (int i = 0; i < size; ++i) byte(0xAB);
  }

  std::string records_;
  std::map<int, Definition> definitions_;
};

inline const std::vector<Field> kShotFields = {{253, 4, 0x86}, {0, 4, 0x86}, {1, 2, 0x84}};  // timestamp, speed, shot number
inline constexpr std::uint32_t kTime = 1084567890;

// A session as the chronograph writes it: file id, a device's own message, shots, the summary.
inline FitWriter session(bool big_endian) {
  FitWriter w;
  w.define(0, FitWriter::kFileId, {{0, 1, 0x00}, {1, 2, 0x84}, {4, 4, 0x86}});
  w.data(0, {4, 255, kTime});
  w.define(1, FitWriter::kShot, kShotFields, big_endian);
  w.data(1, {kTime + 1, 847344, 1});
  w.data(1, {kTime + 30, 848900, 2});
  w.data(1, {kTime + 61, 0xFFFFFFFF, 3});  // no value
  w.data(1, {kTime + 90, 1290100, 4});     // a misread
  w.data(1, {kTime + 120, 846500, 5});
  w.define(2, FitWriter::kSession, {{0, 4, 0x86}, {1, 4, 0x86}, {2, 4, 0x86}, {3, 2, 0x84}});
  w.data(2, {846500, 1290100, 958211, 4});
  return w;
}

}  // namespace travo::test
