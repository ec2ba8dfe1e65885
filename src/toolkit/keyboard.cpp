#include "toolkit/keyboard.h"

#include <cmath>

#include "toolkit/context.h"

namespace travo {
namespace {

KeyCode read_key(int timeout_ms) {
  auto& stuffed = context().stuffed_keys;
  if (!stuffed.empty()) {
    const KeyCode key = stuffed.front();
    stuffed.pop_front();
    return key;
  }
  present_screen();
  return console().read_key(timeout_ms);
}

}  // namespace

KeyCode get_key() {
  context().stuffed_keys.clear();
  while (console().keys_waiting() > 0) console().read_key(0);
  return wait_key();
}

KeyCode wait_key() {
  for (;;) {
    // A waiting read can still come back empty (an Alt press in a key script, a resize).
    if (const KeyCode key = read_key(-1); key != platform::kNoKey) return key;
  }
}

KeyCode poll_key() { return read_key(0); }

KeyCode poll_key_idle(int timeout_ms) { return read_key(timeout_ms); }

bool alt_held() { return console().alt_held(); }

int keys_waiting() { return static_cast<int>(context().stuffed_keys.size()) + console().keys_waiting(); }

void set_numlock(bool on) { console().set_numlock(on); }

void stuff_keys(std::string_view text) {
  auto& keys = context().stuffed_keys;
  keys.clear();
  for (std::size_t i = 0; i < text.size() && keys.size() < 15; ++i) {
    if (text[i] == '\0' && i + 1 < text.size()) {
      keys.push_back(platform::extended_key(static_cast<std::uint8_t>(text[++i])));
    } else {
      keys.push_back(platform::character_key(static_cast<std::uint8_t>(text[i])));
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

void sound_bell() { sound_tone(800, 5); }

double tick_count() { return console().now_ticks(); }

}  // namespace travo
