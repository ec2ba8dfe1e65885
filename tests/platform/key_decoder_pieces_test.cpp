// The terminal's bytes come in reads of any size: as long as the reads come closer together than
// the Esc timeout, the keys are the same as from one read. (Inputs the fuzzer found.)
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace travo::platform {
namespace {

std::vector<DecodedKey> decode(const std::string& bytes, std::size_t piece) {
  KeyDecoder decoder;
  std::vector<DecodedKey> keys;
  for (std::size_t pos = 0; pos < bytes.size(); pos += piece) {
    decoder.feed(std::string_view(bytes).substr(pos, piece));
    while (const auto key = decoder.next(KeyDecoder::kEscTimeoutMs - 1)) keys.push_back(*key);
  }
  while (const auto key = decoder.next(1000)) keys.push_back(*key);
  EXPECT_FALSE(decoder.pending());
  return keys;
}

std::vector<KeyCode> strokes(const std::vector<DecodedKey>& keys) {
  std::vector<KeyCode> out;
  for (const auto& key : keys) out.push_back(key.stroke);
  return out;
}

TEST(KeyDecoderPieces, ASequenceTooLongToKeepIsDroppedWholeHoweverItComes) {
  const std::string digits(40, '4');
  struct Case {
    std::string name;
    std::string bytes;
    std::vector<KeyCode> keys;  // what follows the dropped sequence, typed
  };
  const std::vector<Case> cases = {
      {"parameters, then a final byte", "\x1b[" + digits + "Sx", {'x'}},
      {"parameters, then intermediates broken off by a digit", "\x1b[574" + std::string(38, '!') + "1;",
       {'1', ';'}},
      {"parameters that run to the end", "\x1b[" + digits + ";3", {}},
      {"ESC O with many digits, then a final byte", "\x1bO" + std::string(30, '6') + "[96", {'9', '6'}},
      {"ESC O with too many digits, then a final byte", "\x1bO" + digits + "Px", {'x'}},
      {"a short sequence still gives its key", "\x1b[1;5C" "a", {extended_key(scan::kCtrlRight), 'a'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto at_once = decode(c.bytes, c.bytes.size());
    EXPECT_EQ(strokes(at_once), c.keys);
    for (std::size_t piece = 1; piece <= 9; ++piece) EXPECT_EQ(decode(c.bytes, piece), at_once) << piece;
  }
}

// Once the timeout has passed, what follows an overlong sequence that never ended is a key again.
TEST(KeyDecoderPieces, AnOverlongSequenceEndsWithTheTimeout) {
  KeyDecoder decoder;
  decoder.feed("\x1b[" + std::string(40, '1'));
  EXPECT_FALSE(decoder.next(0));
  EXPECT_TRUE(decoder.pending());  // the caller must come back once the timeout has passed
  EXPECT_FALSE(decoder.next(KeyDecoder::kEscTimeoutMs));
  EXPECT_FALSE(decoder.pending());
  decoder.feed("1");
  const auto key = decoder.next(0);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->stroke, '1');
}

}  // namespace
}  // namespace travo::platform
