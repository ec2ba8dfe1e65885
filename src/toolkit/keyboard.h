#pragma once
// Keystrokes, the speaker and the tick clock. Keys are the program's one key type, KeyCode: the
// character code 1-255 of an ordinary key or the negated scan code of an extended key; 0 means no
// key (platform/keys.h, with the key:: codes).
#include <string>
#include <string_view>

#include "platform/keys.h"

namespace travo {

using platform::KeyCode;

// Discards every key waiting, then waits for a new one.
KeyCode get_key();
// The next waiting key, or 0 without waiting.
KeyCode poll_key();
// As poll_key, but waits up to timeout_ms for a key to come (negative: as long as it takes); a
// change of the Alt key alone also ends the wait, with no key.
KeyCode poll_key_idle(int timeout_ms);
// Waits for the next key without discarding what was typed before.
KeyCode wait_key();
bool alt_held();
int keys_waiting();
void set_numlock(bool on);
// Replaces the program's own keyboard buffer with the keys of a key text (at most 15; character 0
// followed by a scan code makes one extended key); nothing reaches other programs.
void stuff_keys(std::string_view text);

void sound_tone(int hertz, int ticks);
// The bell that marks an entry no result can come from: 800 Hz for a quarter of a second.
void sound_bell();
void pause_ticks(int ticks);
double tick_count();

}  // namespace travo
