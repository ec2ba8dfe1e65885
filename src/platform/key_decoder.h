#pragma once
// Turns the bytes a terminal sends for its keys into keystrokes: xterm and VT sequences for the
// function and cursor keys, Esc followed by a key for Alt with that key, the CSI u keys of the
// kitty keyboard protocol, and UTF-8 (or Latin-1) characters as code page 437. Pure: no terminal,
// no clock; the caller says how long ago the last byte came, which is what tells a lone Esc from
// the start of a sequence.
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace travo::platform {

struct DecodedKey {
  // The Alt key alone, pressed or let go (only terminals that speak the kitty keyboard protocol
  // tell of it); such an event has no stroke.
  enum class AltPress { None, Down, Up };

  KeyCode stroke;
  bool alt = false;  // the key was typed with Alt held
  AltPress alt_press = AltPress::None;
  friend bool operator==(const DecodedKey&, const DecodedKey&) = default;
};

class KeyDecoder {
 public:
  // How long bytes that could still grow into a longer sequence wait for the rest: a lone Esc is
  // the Esc key only once this much time has passed without another byte.
  static constexpr int kEscTimeoutMs = 50;

  explicit KeyDecoder(bool utf8 = true) : utf8_(utf8) {}

  void feed(std::string_view bytes) { buffer_.append(bytes); }

  // The next key in the bytes fed so far, or nothing when they hold no whole key yet (more bytes
  // or more time are needed). Sequences without a meaning here are dropped silently.
  std::optional<DecodedKey> next(int elapsed_ms_since_last_byte);

  // Bytes fed but not yet turned into keys (an unfinished sequence).
  bool pending() const { return !buffer_.empty() || dropping_sequence_; }

 private:
  void drop_rest_of_sequence();

  std::string buffer_;
  bool dropping_sequence_ = false;
  bool utf8_;
};

}  // namespace travo::platform
