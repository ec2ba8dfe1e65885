#pragma once
// The one interface between the program and whatever shows its screen, reads its keys, keeps its
// time and sounds its speaker. The terminal and headless consoles are its only implementations.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "platform/run_end.h"

namespace travo::platform {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;

// A text cell: a code page 437 character and an attribute byte (bits 0-3 foreground,
// bits 4-6 background, bit 7 blink).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

enum class CursorShape { Underline, HalfBlock };

struct Cursor {
  int row = 1;
  int col = 1;
  bool visible = true;
  CursorShape shape = CursorShape::Underline;
  friend bool operator==(const Cursor&, const Cursor&) = default;
};

// Everything the display shows: the cells, the cursor and the overscan colour.
struct ScreenBuffer {
  std::array<Cell, kRows * kCols> cells{};
  Cursor cursor{};
  int border = 0;

  Cell& at(int row, int col) { return cells[static_cast<std::size_t>((row - 1) * kCols + (col - 1))]; }
  const Cell& at(int row, int col) const {
    return cells[static_cast<std::size_t>((row - 1) * kCols + (col - 1))];
  }
};

inline constexpr double kTicksPerSecond = 18.2;

class Console {
 public:
  virtual ~Console() = default;

  // Shows the buffer (only what changed since the last call needs to be sent).
  virtual void present(const ScreenBuffer& screen) = 0;

  // One keyboard read: waits up to timeout_ms for a key (0: not at all, negative: until one
  // comes) and returns kNoKey when there is none by then.
  virtual KeyCode read_key(int timeout_ms) = 0;
  virtual bool alt_held() = 0;
  virtual int keys_waiting() = 0;
  virtual void set_numlock(bool /*on*/) {}

  // Ticks of 1/18.2 s since the program started (real or virtual), and waiting until a time.
  virtual double now_ticks() = 0;
  virtual void sleep_until(double ticks) = 0;
  // Waits until the time as sleep_until does, but no longer than until a key is typed; whether a
  // key is waiting then (it stays waiting for the next read). A console whose keys come only when
  // the keyboard is read, as the headless one's do, never has one waiting and sleeps the whole time.
  virtual bool key_comes_before(double ticks) {
    sleep_until(ticks);
    return false;
  }

  // The speaker: a square wave of the frequency until switched off.
  virtual void speaker_on(int hertz) = 0;
  virtual void speaker_off() = 0;

  virtual int display_kind() = 0;

  // Gives the real terminal back for a command interpreter, and takes it again.
  virtual void suspend() = 0;
  virtual void resume() = 0;

  // The program ends: write what must be written and leave the terminal as it was found.
  virtual void finish(const ScreenBuffer& screen) = 0;
};

// Picks the console from TRAVO_CONSOLE ("headless" or "terminal", the default). Writes one line on
// standard error and exits with status 1 when the terminal console has no terminal; exits with
// status 2, before anything runs, on a fault in the console's own inputs (TRAVO_CONSOLE or
// TRAVO_DISPLAY outside their values, a key script that cannot be read or parsed, a TRAVO_DUMP,
// TRAVO_FRAMES or TRAVO_TONES file that cannot be written; a file that is not a regular one is
// refused without waiting on it).
// program_name is the name messages begin with ("travo: ..."). A run that returns to its caller
// (run_end.h) throws RunEnded with those statuses instead of exiting, and its headless console
// returns at the end of the script in the same way.
std::unique_ptr<Console> make_console_from_environment(std::string_view program_name,
                                                       RunEnding ending = RunEnding::EndsProcess);

}  // namespace travo::platform
