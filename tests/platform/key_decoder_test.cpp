#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/keys.h"

namespace travo::platform {
namespace {

constexpr int kLongAgo = 1000;  // well past the Esc timeout

DecodedKey chr(std::uint8_t code) { return {character_key(code), false}; }
DecodedKey ext(std::uint8_t scan) { return {extended_key(scan), false}; }
DecodedKey alt(std::uint8_t scan) { return {extended_key(scan), true}; }
const DecodedKey kAltDown{kNoKey, true, DecodedKey::AltPress::Down};
const DecodedKey kAltUp{kNoKey, false, DecodedKey::AltPress::Up};

// Feeds the parts one after another (taking the keys each makes at once), then lets the timeout
// pass and takes what is left.
std::vector<DecodedKey> decode(const std::vector<std::string>& parts, bool utf8 = true) {
  KeyDecoder decoder(utf8);
  std::vector<DecodedKey> keys;
  for (const std::string& part : parts) {
    decoder.feed(part);
    while (auto key = decoder.next(0)) keys.push_back(*key);
  }
  while (auto key = decoder.next(kLongAgo)) keys.push_back(*key);
  EXPECT_FALSE(decoder.pending());
  return keys;
}

std::string describe(const std::vector<DecodedKey>& keys) {
  std::string text;
  for (const DecodedKey& key : keys) {
    text += is_extended(key.stroke) ? "ext " : "chr ";
    text += std::to_string(is_extended(key.stroke) ? scan_code_of(key.stroke) : key.stroke) + (key.alt ? " alt; " : "; ");
  }
  return text;
}

struct Case {
  const char* name;
  std::vector<std::string> parts;
  std::vector<DecodedKey> expected;
};

TEST(KeyDecoder, TurnsTerminalBytesIntoKeys) {
  const std::vector<Case> cases = {
      {"letter", {"a"}, {chr('a')}},
      {"several keys in one read", {"ab\x1b[Ac"}, {chr('a'), chr('b'), ext(scan::kUp), chr('c')}},
      {"Enter as CR", {"\r"}, {chr(13)}},
      {"Enter as LF", {"\n"}, {chr(13)}},
      {"Backspace as DEL", {"\x7f"}, {chr(8)}},
      {"Backspace as BS", {"\x08"}, {chr(8)}},
      {"Tab", {"\t"}, {chr(9)}},
      {"Shift+Tab", {"\x1b[Z"}, {ext(15)}},
      {"Ctrl+A", {"\x01"}, {chr(1)}},
      {"F1 SS3", {"\x1bOP"}, {ext(59)}},
      {"F4 SS3", {"\x1bOS"}, {ext(62)}},
      {"F1 VT", {"\x1b[11~"}, {ext(59)}},
      {"F5", {"\x1b[15~"}, {ext(63)}},
      {"F6", {"\x1b[17~"}, {ext(64)}},
      {"F10", {"\x1b[21~"}, {ext(68)}},
      {"F2 Linux console", {"\x1b[[B"}, {ext(60)}},
      {"Shift+F1 as F1", {"\x1b[1;2P"}, {ext(59)}},
      {"Up", {"\x1b[A"}, {ext(72)}},
      {"Up application mode", {"\x1bOA"}, {ext(72)}},
      {"Down", {"\x1b[B"}, {ext(80)}},
      {"Right", {"\x1b[C"}, {ext(77)}},
      {"Left", {"\x1b[D"}, {ext(75)}},
      {"Home", {"\x1b[H"}, {ext(71)}},
      {"End", {"\x1b[F"}, {ext(79)}},
      {"Home VT", {"\x1b[1~"}, {ext(71)}},
      {"End VT", {"\x1b[4~"}, {ext(79)}},
      {"Home rxvt", {"\x1b[7~"}, {ext(71)}},
      {"End rxvt", {"\x1b[8~"}, {ext(79)}},
      {"Ins", {"\x1b[2~"}, {ext(82)}},
      {"Del", {"\x1b[3~"}, {ext(83)}},
      {"PgUp", {"\x1b[5~"}, {ext(73)}},
      {"PgDn", {"\x1b[6~"}, {ext(81)}},
      {"Ctrl+Left", {"\x1b[1;5D"}, {ext(115)}},
      {"Ctrl+Right", {"\x1b[1;5C"}, {ext(116)}},
      {"Ctrl+Home", {"\x1b[1;5H"}, {ext(119)}},
      {"Ctrl+End", {"\x1b[1;5F"}, {ext(117)}},
      {"Ctrl+Home VT", {"\x1b[1;5~"}, {ext(119)}},
      {"Ctrl+Home rxvt", {"\x1b[7^"}, {ext(119)}},
      {"Ctrl+Left rxvt", {"\x1bOd"}, {ext(115)}},
      {"Ctrl+Up has no code of its own", {"\x1b[1;5A"}, {ext(72)}},
      {"Alt+Up", {"\x1b[1;3A"}, {alt(72)}},
      {"keypad Enter", {"\x1bOM"}, {chr(13)}},
      {"keypad 7", {"\x1bOw"}, {chr('7')}},
      {"Alt+x", {"\x1bx"}, {alt(45)}},
      {"Alt+C", {"\x1b" "C"}, {alt(46)}},
      {"Alt+R", {"\x1br"}, {alt(19)}},
      {"Alt+1", {"\x1b" "1"}, {alt(120)}},
      {"Alt+0", {"\x1b" "0"}, {alt(129)}},
      {"Alt+O once the wait is over", {"\x1bO"}, {alt(24)}},
      {"Alt with a key outside the map", {"\x1b,a"}, {chr('a')}},
      {"Alt+Enter", {"\x1b\r"}, {}},
      {"CSI u Alt+a", {"\x1b[97;3u"}, {alt(30)}},
      {"CSI u Shift+Tab", {"\x1b[9;2u"}, {ext(15)}},
      {"CSI u Ctrl+c", {"\x1b[99;5u"}, {chr(3)}},
      {"modifyOtherKeys Enter", {"\x1b[27;2;13~"}, {chr(13)}},
      {"kitty Alt alone", {"\x1b[57443;3u\x1b[57443;1:3u"}, {kAltDown, kAltUp}},
      {"kitty right Alt", {"\x1b[57449u\x1b[57449;3:3u"}, {kAltDown, kAltUp}},
      {"kitty Alt held with x", {"\x1b[57443;3u\x1b[120;3u\x1b[120;3:3u\x1b[57443;1:3u"},
       {kAltDown, alt(45), kAltUp}},
      {"kitty letter", {"\x1b[97u"}, {chr('a')}},
      {"kitty letter with text", {"\x1b[97;2;65u"}, {chr('A')}},
      {"kitty shifted key", {"\x1b[49:33;2u"}, {chr('!')}},
      {"kitty Shift without text", {"\x1b[97;2u"}, {chr('A')}},
      {"kitty typed text beyond ASCII", {"\x1b[233;1;233u"}, {chr(130)}},
      {"kitty release makes no key", {"\x1b[97;1:3u\x1b[1;1:3A"}, {}},
      {"kitty repeat is a key", {"\x1b[1;1:2A"}, {ext(72)}},
      {"kitty Esc", {"\x1b[27u"}, {chr(27)}},
      {"kitty Enter", {"\x1b[13u"}, {chr(13)}},
      {"kitty Backspace", {"\x1b[127u"}, {chr(8)}},
      {"kitty F3", {"\x1b[13~"}, {ext(61)}},
      {"kitty keypad digit", {"\x1b[57406;129;55u"}, {chr('7')}},
      {"kitty keypad Enter", {"\x1b[57414u"}, {chr(13)}},
      {"kitty keypad Home", {"\x1b[57423u"}, {ext(71)}},
      {"kitty keypad Ctrl+Left", {"\x1b[57417;5u"}, {ext(115)}},
      {"kitty Caps Lock ignored", {"\x1b[57358u"}, {}},
      {"lone Esc after the wait", {"\x1b"}, {chr(27)}},
      {"Esc then x in time is Alt+X", {"\x1b", "x"}, {alt(45)}},
      {"two Esc", {"\x1b\x1b"}, {chr(27), chr(27)}},
      {"Esc before a sequence", {"\x1b\x1b[A"}, {chr(27), ext(72)}},
      {"UTF-8 e acute", {"\xC3\xA9"}, {chr(130)}},
      {"UTF-8 light shade", {"\xE2\x96\x91"}, {chr(176)}},
      {"UTF-8 no-break space", {"\xC2\xA0"}, {chr(255)}},
      {"UTF-8 missing from code page 437", {"\xE2\x82\xAC" "a"}, {chr('a')}},
      {"UTF-8 arrow glyph is not Esc", {"\xE2\x86\x90"}, {}},
      {"UTF-8 overlong", {"\xE0\x83\xA9" "b"}, {chr('b')}},
      {"UTF-8 cut off by a new key", {"\xC3" "a"}, {chr('a')}},
      {"stray continuation byte", {"\x80" "a"}, {chr('a')}},
      {"unknown CSI ignored", {"\x1b[99~" "a"}, {chr('a')}},
      {"device report ignored", {"\x1b[?1;2c" "a"}, {chr('a')}},
      {"focus event ignored", {"\x1b[I"}, {}},
      {"CSI with intermediates ignored", {"\x1b[4 q" "a"}, {chr('a')}},
      {"CSI broken by a control byte", {"\x1b[1\r"}, {chr(13)}},
      {"unfinished CSI dropped after the wait", {"\x1b[1;"}, {}},
      {"unfinished UTF-8 dropped after the wait", {"\xE2\x96"}, {}},
      {"split CSI", {"\x1b[1", ";5C"}, {ext(116)}},
      {"split after Esc", {"\x1b", "[15~"}, {ext(63)}},
      {"split SS3", {"\x1bO", "P"}, {ext(59)}},
      {"split UTF-8", {"\xE2", "\x96\x92"}, {chr(177)}},
  };
  for (const Case& c : cases) {
    const auto keys = decode(c.parts);
    EXPECT_EQ(keys, c.expected) << c.name << ": got " << describe(keys);
  }
}

// Every way of cutting the bytes into reads: each cut is a bit of `cuts`.
std::vector<std::string> split_at(const std::string& bytes, unsigned long cuts) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0 && (cuts >> (i - 1) & 1u)) parts.emplace_back();
    parts.back() += bytes[i];
  }
  return parts;
}

TEST(KeyDecoder, GivesTheSameKeysHoweverTheReadsSplitTheBytes) {
  const std::string long_left = "\x1b[" + std::string(31, '1') + "D";  // 34 bytes: too long for a key
  const std::string long_kitty = "\x1b[97;" + std::string(30, '0') + "1u";
  const std::vector<std::string> inputs = {
      "\x1b[D",          "\x1b[1;5D",      "\x1bOP",        "\x1b[15~",   "\x1b[[A",
      "\x1bx",           "\x1b\x1b[A",     "\xc3\xa9",      "\xe2\x96\x91", "\x1b[97;2;65u",
      "\x1b[57443;3u",   "a\x1b[Bb",       "\x1bO2Q",       "\x1b[200~",  long_left,
      long_kitty,        long_left + "x",  "\x1b[" + std::string(40, ';') + "A" + "y",
  };
  for (const std::string& bytes : inputs) {
    const auto whole = describe(decode({bytes}));
    // Every cut into two or three reads of a long sequence; every way at all of a short one.
    const std::size_t gaps = bytes.size() - 1;
    const bool all_ways = gaps <= 12;
    const unsigned long ways = all_ways ? 1ul << gaps : static_cast<unsigned long>(gaps * gaps);
    for (unsigned long way = 1; way < ways; ++way) {
      const unsigned long cuts =
          all_ways ? way : (1ul << (way % gaps)) | (1ul << (way / gaps));
      const auto parts = split_at(bytes, cuts);
      std::string shown;
      for (const auto& part : parts) shown += "[" + std::to_string(part.size()) + "]";
      ASSERT_EQ(describe(decode(parts)), whole) << "bytes of " << bytes.size() << " cut into " << shown;
    }
  }
}

TEST(KeyDecoder, AltWithEveryLetterAndDigit) {
  for (char key : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
    const char lower = static_cast<char>(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key);
    EXPECT_EQ(decode({std::string{'\x1b', lower}}), std::vector{alt(alt_scan_code(key))}) << key;
  }
}

TEST(KeyDecoder, WaitsForTheRestOfASequenceUntilTheTimeout) {
  KeyDecoder decoder;
  decoder.feed("\x1b");
  EXPECT_FALSE(decoder.next(0));
  EXPECT_FALSE(decoder.next(KeyDecoder::kEscTimeoutMs - 1));
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(decoder.next(KeyDecoder::kEscTimeoutMs), chr(27));
  EXPECT_FALSE(decoder.pending());

  // A byte that came in time joins the Esc; the clock counts from the last byte.
  decoder.feed("\x1b[");
  EXPECT_FALSE(decoder.next(KeyDecoder::kEscTimeoutMs - 1));
  decoder.feed("D");
  EXPECT_EQ(decoder.next(0), ext(scan::kLeft));
}

// Outside a UTF-8 locale the terminal may send either; bytes that are no UTF-8 are Latin-1.
TEST(KeyDecoder, ReadsUtf8OrLatin1OutsideUtf8Locales) {
  EXPECT_EQ(decode({"\xC3\xA9"}, false), std::vector{chr(130)});
  EXPECT_EQ(decode({"\xC3"}, false), std::vector<DecodedKey>{});  // a lone A tilde: not in code page 437
  EXPECT_EQ(decode({"\xE9\xFC" "a"}, false), (std::vector{chr(130), chr(129), chr('a')}));
  EXPECT_EQ(decode({"\xA4" "b"}, false), std::vector{chr('b')});  // the currency sign is not in code page 437
}

// Whatever the terminal sends, the decoder never crashes, never makes a key of code 0, and leaves
// nothing pending once the timeout has passed.
TEST(KeyDecoder, SurvivesRandomBytes) {
  std::mt19937 random(20240601);
  const std::vector<std::string> pieces = {"\x1b", "[", "O", ";", "1", "5", "~", "A", "u", "\xC3", "\xE2",
                                           "\x96", "\xA9", "\x80", "\xFF", "\x00", "?", " ", "^", "27;",
                                           ":", "57443", "57417", "3", "99999999999"};
  for (int round = 0; round < 2000; ++round) {
    KeyDecoder decoder(round % 2 == 0);
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
      std::string bytes;
      if (random() % 2) {
        bytes = pieces[random() % pieces.size()];
      } else {
        bytes.push_back(static_cast<char>(random() % 256));
      }
      decoder.feed(bytes);
      const int elapsed = static_cast<int>(random() % 80);
      while (auto key = decoder.next(elapsed)) {
        if (key->alt_press != DecodedKey::AltPress::None) {
          ASSERT_EQ(key->stroke, kNoKey);
          continue;
        }
        ASSERT_NE(key->stroke, kNoKey);
      }
    }
    while (decoder.next(kLongAgo)) {
    }
    ASSERT_FALSE(decoder.pending()) << "round " << round;
  }
}

}  // namespace
}  // namespace travo::platform
