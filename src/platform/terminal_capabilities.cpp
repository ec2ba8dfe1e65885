#include "platform/terminal_capabilities.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <term.h>

namespace travo::platform {
namespace {

// A terminfo string without its padding marks ($<5>), or empty when the terminal lacks it.
std::string without_padding(const char* value) {
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string text;
  for (const char* p = value; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      if (const char* end = std::strchr(p, '>')) {
        p = end;
        continue;
      }
    }
    text += *p;
  }
  return text;
}

std::string string_capability(const char* name) { return without_padding(tigetstr(name)); }

bool flag_capability(const char* name) { return tigetflag(name) > 0; }

}  // namespace

std::optional<TerminalCapabilities> TerminalCapabilities::load(const char* term) {
  TERMINAL* const previous = cur_term;
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    set_curterm(previous);
    return std::nullopt;
  }
  TerminalCapabilities c;
  c.cup = string_capability("cup");
  c.hpa = string_capability("hpa");
  c.vpa = string_capability("vpa");
  c.cuf = string_capability("cuf");
  c.cub = string_capability("cub");
  c.cuf1 = string_capability("cuf1");
  c.cub1 = string_capability("cub1");
  c.cud = string_capability("cud");
  c.cuu = string_capability("cuu");
  c.cuu1 = string_capability("cuu1");
  c.cr = string_capability("cr");
  c.home = string_capability("home");
  c.sgr0 = string_capability("sgr0");
  c.setaf = string_capability("setaf");
  c.setab = string_capability("setab");
  c.bold = string_capability("bold");
  c.blink = string_capability("blink");
  c.rev = string_capability("rev");
  c.smacs = string_capability("smacs");
  c.rmacs = string_capability("rmacs");
  c.acsc = string_capability("acsc");
  c.enacs = string_capability("enacs");
  c.civis = string_capability("civis");
  c.cnorm = string_capability("cnorm");
  c.smcup = string_capability("smcup");
  c.rmcup = string_capability("rmcup");
  c.clear = string_capability("clear");
  c.bel = string_capability("bel");
  c.Ss = string_capability("Ss");
  const int colours = tigetnum("colors");
  c.colors = c.setaf.empty() || colours < 0 ? 0 : colours;
  c.am = flag_capability("am");
  c.xenl = flag_capability("xenl");
  // The strings are copies: the description itself is not kept.
  del_curterm(cur_term);
  set_curterm(previous);
  return c;
}

std::string expand(const std::string& capability, int first, int second) {
  if (capability.empty()) return {};
  const char* text = tiparm(capability.c_str(), first, second);
  return text ? std::string(text) : std::string();
}

CursorShapes CursorShapes::detect(std::string_view term, const TerminalCapabilities& capabilities) {
  CursorShapes shapes;
  if (term.rfind("linux", 0) == 0) {
    shapes.kind_ = Kind::LinuxConsole;
    return shapes;
  }
  static constexpr const char* kKnown[] = {"xterm", "tmux", "screen", "rxvt", "vte", "kitty",
                                           "foot", "alacritty", "wezterm", "konsole", "st-"};
  const bool known = std::any_of(std::begin(kKnown), std::end(kKnown),
                                 [&](const char* name) { return term.find(name) != std::string_view::npos; });
  if (!capabilities.Ss.empty() || known) shapes.kind_ = Kind::Decscusr;
  return shapes;
}

std::string CursorShapes::shape(CursorShape shape) const {
  const bool block = shape == CursorShape::HalfBlock;
  switch (kind_) {
    case Kind::Decscusr: return block ? "\033[2 q" : "\033[4 q";
    case Kind::LinuxConsole: return block ? "\033[?4c" : "\033[?2c";
    case Kind::None: return {};
  }
  return {};
}

std::string CursorShapes::reset() const {
  switch (kind_) {
    case Kind::Decscusr: return "\033[0 q";
    case Kind::LinuxConsole: return "\033[?0c";
    case Kind::None: return {};
  }
  return {};
}

KeyboardProtocol KeyboardProtocol::detect(std::string_view term) {
  KeyboardProtocol protocol;
  protocol.enabled_ = term.rfind("linux", 0) != 0;
  return protocol;
}

}  // namespace travo::platform
