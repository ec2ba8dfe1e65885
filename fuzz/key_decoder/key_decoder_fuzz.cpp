// The terminal's key bytes, fed to the decoder in one read and in several: as long as the reads
// come closer together than the Esc timeout, both must give the same keys.
//
// Input: byte 0 picks the character set (UTF-8 or not) and byte 1 seeds the chunk sizes and the
// times between reads; the rest are the terminal's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/key_decoder.h"

namespace {

using travo::platform::DecodedKey;
using travo::platform::KeyDecoder;

constexpr int kLongAfter = 1000;  // well past the Esc timeout: whatever is pending is decided

void drain(KeyDecoder& decoder, int elapsed_ms, std::vector<DecodedKey>& keys) {
  while (const auto key = decoder.next(elapsed_ms)) keys.push_back(*key);
}

// A small generator, so that the split depends on the input alone.
struct Splitter {
  std::uint32_t state;
  std::uint32_t next() {
    state = state * 1664525u + 1013904223u;
    return state >> 16;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const bool utf8 = (data[0] & 1) != 0;
  Splitter split{data[1] * 2654435761u + 1u};
  const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);

  KeyDecoder whole(utf8);
  std::vector<DecodedKey> at_once;
  whole.feed(bytes);
  drain(whole, 0, at_once);
  drain(whole, kLongAfter, at_once);
  if (whole.pending()) std::abort();  // nothing may wait once the timeout has passed

  KeyDecoder pieces(utf8);
  std::vector<DecodedKey> in_chunks;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t chunk = 1 + split.next() % 8;
    pieces.feed(bytes.substr(pos, chunk));
    pos += chunk;
    // Reads close together: less than the timeout since the last byte.
    drain(pieces, static_cast<int>(split.next() % KeyDecoder::kEscTimeoutMs), in_chunks);
  }
  drain(pieces, kLongAfter, in_chunks);
  if (pieces.pending()) std::abort();

  if (at_once != in_chunks) std::abort();
  for (const DecodedKey& key : at_once) {
    // A key has a stroke, or is the Alt key alone; never both, never neither.
    const bool alt_alone = key.alt_press != DecodedKey::AltPress::None;
    if (alt_alone == (key.stroke != travo::platform::kNoKey)) std::abort();
  }
  return 0;
}
