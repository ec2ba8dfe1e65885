#pragma once
// Keystrokes, the speaker and the tick clock. A key code is the character code 1-255 of an
// ordinary key or the negated scan code of an extended key; 0 means no key.
#include <string>
#include <string_view>

namespace travo {

namespace key {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;
inline constexpr int kBackTab = -15;
inline constexpr int kF1 = -59;
inline constexpr int kF2 = -60;
inline constexpr int kF3 = -61;
inline constexpr int kF4 = -62;
inline constexpr int kF5 = -63;
inline constexpr int kF6 = -64;
inline constexpr int kF7 = -65;
inline constexpr int kF8 = -66;
inline constexpr int kF9 = -67;
inline constexpr int kF10 = -68;
inline constexpr int kHome = -71;
inline constexpr int kUp = -72;
inline constexpr int kPgUp = -73;
inline constexpr int kLeft = -75;
inline constexpr int kRight = -77;
inline constexpr int kEnd = -79;
inline constexpr int kDown = -80;
inline constexpr int kPgDn = -81;
inline constexpr int kIns = -82;
inline constexpr int kDel = -83;
inline constexpr int kCtrlLeft = -115;
inline constexpr int kCtrlRight = -116;
inline constexpr int kCtrlEnd = -117;
inline constexpr int kCtrlHome = -119;
inline constexpr int kAltC = -46;
inline constexpr int kAltR = -19;
}  // namespace key

// The code of a key text: empty gives 0, one character its code, code 0 + scan code the negated scan.
int key_code(std::string_view key_text);

// Discards every key waiting, then waits for a new one.
int get_key();
// The next waiting key as key text (empty, one character, or character 0 and the scan code).
std::string poll_key();
// As poll_key, but the terminal may sleep up to timeout_ms for a key to come (an idle loop's read).
std::string poll_key_idle(int timeout_ms);
// Waits for the next key without discarding what was typed before.
int wait_key();
bool alt_held();
int keys_waiting();
void set_numlock(bool on);
// Replaces the program's own keyboard buffer (at most 15 keys); nothing reaches other programs.
void stuff_keys(std::string_view text);

void sound_tone(int hertz, int ticks);
void pause_ticks(int ticks);
double tick_count();

}  // namespace travo
