#pragma once
// What the terminal can do, as its terminfo description says, and the few things terminfo does
// not say (how to shape the cursor, whether to ask for the kitty keyboard protocol).
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace travo::platform {

// The strings of the capabilities the console uses, without padding marks ($<5>); empty where
// the terminal lacks one. Parameterised ones are expanded by `expand`.
struct TerminalCapabilities {
  // Cursor movement: cup (row, column from 0), hpa (column), vpa (row), cuf and cub (columns
  // right and left), cuf1 and cub1 (one right, one left), cud and cuu (rows down and up), cuu1
  // (one up), cr (to column 0), home.
  std::string cup, hpa, vpa, cuf, cub, cuf1, cub1, cud, cuu, cuu1, cr, home;
  // Attributes: all off, foreground and background colour, bold, blink, reverse; the alternate
  // character set on and off, acsc (the line-drawing characters it has) and enacs (what makes
  // the set available, sent once).
  std::string sgr0, setaf, setab, bold, blink, rev, smacs, rmacs, acsc, enacs;
  // The cursor hidden and shown, the program's own screen entered and left, clear, the bell, and
  // Ss, the cursor's style (DECSCUSR).
  std::string civis, cnorm, smcup, rmcup, clear, bel, Ss;
  int colors = 0;     // 0: monochrome
  bool am = false;    // writing the last column wraps
  bool xenl = false;  // ... only once the next character comes

  // The description of the terminal named `term` (the TERM variable when null), or nothing when
  // terminfo does not know it.
  static std::optional<TerminalCapabilities> load(const char* term = nullptr);
};

// A parameterised capability with its parameters filled in (terminfo's % language).
std::string expand(const std::string& capability, int first, int second = 0);

// How the cursor's shape is set: DECSCUSR (xterm and most emulators), the Linux console's own
// sequence, or not at all.
class CursorShapes {
 public:
  static CursorShapes detect(std::string_view term, const TerminalCapabilities& capabilities);

  // Insert mode shows a block, overwrite an underline; both steady.
  std::string shape(CursorShape shape) const;
  // The terminal's own shape again.
  std::string reset() const;

 private:
  enum class Kind { None, Decscusr, LinuxConsole };
  Kind kind_ = Kind::None;
};

// The kitty keyboard protocol: every key as an unambiguous sequence, with releases and the text
// it types, and (what nothing else gives) the Alt key pressed and let go on its own. Terminals
// without it ignore the request; the Linux console is left alone, as it would take the pop for a
// cursor restore.
class KeyboardProtocol {
 public:
  static KeyboardProtocol detect(std::string_view term);
  // All five enhancements: disambiguate, event types, alternate keys, all keys, associated text.
  std::string push() const { return enabled_ ? "\033[>31u" : ""; }
  std::string pop() const { return enabled_ ? "\033[<u" : ""; }

 private:
  bool enabled_ = false;
};

}  // namespace travo::platform
