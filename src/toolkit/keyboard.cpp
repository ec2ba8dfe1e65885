#include "toolkit/keyboard.h"

#include <cmath>
#include <deque>

#include "toolkit/runtime.h"

namespace travo {
namespace {

using platform::KeyStroke;

std::deque<std::string>& stuffed_keys() {
  static std::deque<std::string> keys;
  return keys;
}

std::string key_text(KeyStroke stroke) {
  switch (stroke.kind) {
    case KeyStroke::Kind::None: return {};
    case KeyStroke::Kind::Char: return std::string(1, static_cast<char>(stroke.code));
    case KeyStroke::Kind::Extended: return std::string{'\0', static_cast<char>(stroke.code)};
  }
  return {};
}

std::string read_key_text(int timeout_ms) {
  if (!stuffed_keys().empty()) {
    std::string text = stuffed_keys().front();
    stuffed_keys().pop_front();
    return text;
  }
  present_screen();
  return key_text(console().read_key(timeout_ms));
}

}  // namespace

int key_code(std::string_view text) {
  if (text.empty()) return 0;
  if (text.size() >= 2 && text[0] == '\0') return -static_cast<int>(static_cast<unsigned char>(text[1]));
  return static_cast<unsigned char>(text[0]);
}

int get_key() {
  stuffed_keys().clear();
  while (console().keys_waiting() > 0) console().read_key(0);
  return wait_key();
}

int wait_key() {
  for (;;) {
    // A waiting read can still come back empty (an Alt press in a key script, a resize).
    if (const int code = key_code(read_key_text(-1)); code != 0) return code;
  }
}

std::string poll_key() { return read_key_text(0); }

std::string poll_key_idle(int timeout_ms) { return read_key_text(timeout_ms); }

bool alt_held() { return console().alt_held(); }

int keys_waiting() { return static_cast<int>(stuffed_keys().size()) + console().keys_waiting(); }

void set_numlock(bool on) { console().set_numlock(on); }

void stuff_keys(std::string_view text) {
  auto& keys = stuffed_keys();
  keys.clear();
  for (std::size_t i = 0; i < text.size() && keys.size() < 15; ++i) {
    if (text[i] == '\0' && i + 1 < text.size()) {
      keys.push_back(std::string{'\0', text[i + 1]});
      ++i;
    } else {
      keys.push_back(std::string(1, text[i]));
    }
  }
}

void pause_ticks(int ticks) {
  if (ticks <= 0) return;
  present_screen();
  // The first step ends at the next whole tick, so it may be a fraction of one.
  const double target = std::floor(console().now_ticks()) + ticks;
  console().sleep_until(target);
}

void sound_tone(int hertz, int ticks) {
  if (hertz < 37) return;
  console().speaker_on(hertz);
  pause_ticks(ticks);
  console().speaker_off();
}

double tick_count() { return console().now_ticks(); }

}  // namespace travo
