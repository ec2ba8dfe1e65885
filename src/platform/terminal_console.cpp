// The console on a real terminal: ncursesw draws the cells, the keys are read as raw bytes and
// decoded here, time is the steady clock.
#include "platform/terminal_console.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/cell_style.h"
#include "platform/cp437.h"
#include "platform/key_decoder.h"
#include "platform/sound.h"
#include "platform/terminal_restore.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <term.h>

namespace travo::platform {
namespace {

using Clock = std::chrono::steady_clock;

// ---- Signals --------------------------------------------------------------------------------

volatile std::sig_atomic_t g_resize_pending = 0;
int g_wake_fd = -1;  // the write end of the pipe that wakes a waiting read on a resize

extern "C" void on_resize_signal(int) {
  const int saved_errno = errno;
  g_resize_pending = 1;
  if (g_wake_fd >= 0) {
    const char byte = 1;
    if (::write(g_wake_fd, &byte, 1) < 0) {
      // The pipe is full: a wake-up is already waiting.
    }
  }
  errno = saved_errno;
}

extern "C" void on_end_signal(int signal_number) {
  restore_terminal_now();
  _exit(128 + signal_number);
}

void install_handler(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

// ---- Terminal capabilities ------------------------------------------------------------------

// A terminfo string without its padding marks ($<5>), or empty when the terminal lacks it.
std::string capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string text;
  for (const char* p = value; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end) {
        p = end;
        continue;
      }
    }
    text += *p;
  }
  return text;
}

void write_raw(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

// How the cursor's shape is set: DECSCUSR (xterm and most emulators), the Linux console's own
// sequence, or not at all.
class CursorShapes {
 public:
  // Needs the terminal's description loaded.
  static CursorShapes detect() {
    CursorShapes shapes;
    const char* term_env = std::getenv("TERM");
    const std::string term = term_env ? term_env : "";
    if (term.rfind("linux", 0) == 0) {
      shapes.kind_ = Kind::LinuxConsole;
      return shapes;
    }
    static constexpr const char* kKnown[] = {"xterm", "tmux", "screen", "rxvt", "vte", "kitty",
                                             "foot", "alacritty", "wezterm", "konsole", "st-"};
    const bool known = std::any_of(std::begin(kKnown), std::end(kKnown),
                                   [&](const char* name) { return term.find(name) != std::string::npos; });
    if (!capability("Ss").empty() || known) shapes.kind_ = Kind::Decscusr;
    return shapes;
  }

  // Insert mode shows a block, overwrite an underline; both steady.
  std::string shape(CursorShape shape) const {
    const bool block = shape == CursorShape::HalfBlock;
    switch (kind_) {
      case Kind::Decscusr: return block ? "\033[2 q" : "\033[4 q";
      case Kind::LinuxConsole: return block ? "\033[?4c" : "\033[?2c";
      case Kind::None: return {};
    }
    return {};
  }

  std::string reset() const {
    switch (kind_) {
      case Kind::Decscusr: return "\033[0 q";
      case Kind::LinuxConsole: return "\033[?0c";
      case Kind::None: return {};
    }
    return {};
  }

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
  static KeyboardProtocol detect() {
    const char* term = std::getenv("TERM");
    KeyboardProtocol protocol;
    protocol.enabled_ = !(term && std::string_view(term).rfind("linux", 0) == 0);
    return protocol;
  }
  // All five enhancements: disambiguate, event types, alternate keys, all keys, associated text.
  std::string push() const { return enabled_ ? "\033[>31u" : ""; }
  std::string pop() const { return enabled_ ? "\033[<u" : ""; }

 private:
  bool enabled_ = false;
};

// ---- Glyphs ---------------------------------------------------------------------------------

struct Glyph {
  wchar_t ch = L' ';
  attr_t attrs = A_NORMAL;  // A_ALTCHARSET for line drawing
};

// Line drawing and symbols that the terminal's alternate character set has.
std::optional<chtype> acs_glyph(std::uint8_t code) {
  switch (code) {
    case 179: case 186: return ACS_VLINE;
    case 196: case 205: return ACS_HLINE;
    case 218: case 201: case 213: case 214: return ACS_ULCORNER;
    case 191: case 187: case 184: case 183: return ACS_URCORNER;
    case 192: case 200: case 212: case 211: return ACS_LLCORNER;
    case 217: case 188: case 190: case 189: return ACS_LRCORNER;
    case 195: case 204: case 198: case 199: return ACS_LTEE;
    case 180: case 185: case 181: case 182: return ACS_RTEE;
    case 194: case 203: case 209: case 210: return ACS_TTEE;
    case 193: case 202: case 207: case 208: return ACS_BTEE;
    case 197: case 206: case 215: case 216: return ACS_PLUS;
    case 176: case 177: case 178: return ACS_CKBOARD;
    case 219: return ACS_BLOCK;
    case 248: return ACS_DEGREE;
    case 241: return ACS_PLMINUS;
    case 242: return ACS_GEQUAL;
    case 243: return ACS_LEQUAL;
    case 227: return ACS_PI;
    case 156: return ACS_STERLING;
    case 7: case 249: case 250: return ACS_BULLET;
    case 4: return ACS_DIAMOND;
    case 16: case 26: return ACS_RARROW;
    case 17: case 27: return ACS_LARROW;
    case 24: case 30: return ACS_UARROW;
    case 25: case 31: return ACS_DARROW;
    default: return std::nullopt;
  }
}

Glyph fallback_glyph(std::uint8_t code) {
  if (code >= 32 && code < 127) return {static_cast<wchar_t>(code), A_NORMAL};
  if (const auto acs = acs_glyph(code)) {
    return {static_cast<wchar_t>(*acs & A_CHARTEXT), static_cast<attr_t>(*acs & A_ATTRIBUTES)};
  }
  return {static_cast<wchar_t>(ascii_lookalike(code)), A_NORMAL};
}

// What each code page 437 byte is drawn as: its Unicode character in a UTF-8 locale (unless the
// terminal would give it two columns), the alternate character set or a look-alike elsewhere.
std::array<Glyph, 256> glyph_table(bool utf8) {
  std::array<Glyph, 256> table{};
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    const auto unicode = static_cast<wchar_t>(cp437_to_unicode(byte));
    table[static_cast<std::size_t>(code)] =
        utf8 && ::wcwidth(unicode) == 1 ? Glyph{unicode, A_NORMAL} : fallback_glyph(byte);
  }
  return table;
}

bool locale_is_utf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// ---- The console ----------------------------------------------------------------------------

class TerminalConsole final : public Console {
 public:
  TerminalConsole(std::string program, int display_kind_setting, ToneLog tones);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void present(const ScreenBuffer& screen) override;
  KeyCode read_key(int timeout_ms) override;
  bool alt_held() override { return alt_down_ || alt_with_key_; }
  int keys_waiting() override;
  // Num Lock belongs to the keyboard of the machine the terminal runs on; a program behind a
  // terminal can neither see nor switch it, and the keys it sends do not depend on it.
  void set_numlock(bool /*on*/) override {}
  double now_ticks() override;
  void sleep_until(double ticks) override;
  void speaker_on(int hertz) override;
  void speaker_off() override;
  int display_kind() override { return display_kind_; }
  void suspend() override;
  void resume() override;
  void finish(const ScreenBuffer& screen) override;

 private:
  void take_terminal_modes();
  void hold_terminal();
  std::string leave_sequence() const;
  void handle_resize();
  void fit_to_terminal();
  void show_size_notice();
  void update_display();
  void paint_border();
  void draw_cell(int row, int col, Cell cell);
  cchar_t styled(wchar_t ch, attr_t extra, const CellStyle& style);
  short colour_pair(int foreground, int background);
  void place_cursor(const Cursor& cursor);
  void set_cursor_mode(int mode);
  void retake_if_given_back();

  void read_waiting_bytes();
  void decode_ready_keys();
  void wait_for_input(int timeout_ms);
  int ms_since_last_byte() const;
  [[noreturn]] void terminal_lost();

  std::string program_;
  Clock::time_point start_ = Clock::now();
  ToneLog tones_;
  std::unique_ptr<SoundDevice> sound_;
  SCREEN* curses_ = nullptr;
  termios original_modes_{};
  bool utf8_ = false;
  int colours_ = 0;
  bool mono_ = false;
  int display_kind_ = 3;
  std::array<Glyph, 256> glyphs_{};
  std::unordered_map<int, short> pairs_;
  short next_pair_ = 1;
  CursorShapes cursor_shapes_;
  KeyboardProtocol keyboard_protocol_;
  int wake_read_fd_ = -1;

  // Layout: the terminal's size and where the 80 x 25 screen sits in it.
  int rows_ = 0;
  int cols_ = 0;
  int top_ = 0;
  int left_ = 0;
  bool too_small_ = false;
  bool asked_to_grow_ = false;

  ScreenBuffer latest_{};  // the last screen presented
  ScreenBuffer shown_{};   // what the terminal shows now, when !redraw_all_
  bool redraw_all_ = true;
  int cursor_mode_ = -1;  // the last curs_set value
  std::optional<CursorShape> shape_sent_;

  KeyDecoder decoder_;
  std::deque<DecodedKey> ready_;
  Clock::time_point last_byte_{};
  bool alt_down_ = false;      // the Alt key itself is down (kitty protocol)
  bool alt_with_key_ = false;  // the key read last came with Alt

  bool suspended_ = false;
  bool finished_ = false;
  struct sigaction saved_interrupt_ {};
  struct sigaction saved_quit_ {};
};

TerminalConsole::TerminalConsole(std::string program, int display_kind_setting, ToneLog tones)
    : program_(std::move(program)), tones_(std::move(tones)), sound_(open_sound_device([] { beep(); })) {
  // The user's character set (UTF-8 or not) decides how cells are drawn and keys read. Only that:
  // numbers, dates and sorting stay those of the C locale, which the rest of the program expects.
  std::setlocale(LC_CTYPE, "");
  utf8_ = locale_is_utf8();
  decoder_ = KeyDecoder(utf8_);
  tcgetattr(STDIN_FILENO, &original_modes_);

  use_tioctl(TRUE);  // the size the terminal reports wins over LINES and COLUMNS
  curses_ = newterm(nullptr, stdout, stdin);
  if (curses_ == nullptr) {
    const char* term = std::getenv("TERM");
    std::fprintf(stderr, "%s: cannot use this terminal (TERM=%s)\n", program_.c_str(), term ? term : "");
    std::exit(1);
  }
  set_term(curses_);
  if (capability("cup").empty()) {
    // A terminal that cannot place the cursor cannot show a screen of cells.
    endwin();
    const char* term = std::getenv("TERM");
    std::fprintf(stderr, "%s: this terminal cannot place the cursor (TERM=%s)\n", program_.c_str(), term ? term : "");
    std::exit(1);
  }
  take_terminal_modes();
  if (has_colors()) {
    start_color();
    colours_ = COLORS;
  }
  display_kind_ = display_kind_setting != 0 ? display_kind_setting : (has_colors() ? 3 : 1);
  mono_ = display_kind_ == 1 || !has_colors();
  glyphs_ = glyph_table(utf8_);
  cursor_shapes_ = CursorShapes::detect();
  keyboard_protocol_ = KeyboardProtocol::detect();

  int pipe_fds[2];
  if (pipe2(pipe_fds, O_NONBLOCK | O_CLOEXEC) == 0) {
    wake_read_fd_ = pipe_fds[0];
    g_wake_fd = pipe_fds[1];
  }
  hold_terminal();
  install_handler(SIGWINCH, on_resize_signal);
  install_handler(SIGTERM, on_end_signal);
  install_handler(SIGHUP, on_end_signal);
  static const bool at_exit_registered = [] { return std::atexit([] { restore_terminal_now(); }) == 0; }();
  (void)at_exit_registered;
  fit_to_terminal();
  write_raw(keyboard_protocol_.push());  // once the program's screen is up: each screen has its own
}

TerminalConsole::~TerminalConsole() {
  if (!finished_) restore_terminal_now();
  sound_.reset();
}

void TerminalConsole::take_terminal_modes() {
  raw();  // Ctrl+C, Ctrl+S and the like are keys of the program, as on the machines it comes from
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // the bytes are decoded here
  meta(stdscr, TRUE);
  typeahead(-1);  // never cut a screen update short because keys are waiting
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
}

void TerminalConsole::hold_terminal() { arm_terminal_restore(original_modes_, leave_sequence()); }

std::string TerminalConsole::leave_sequence() const {
  return capability("sgr0") + capability("cnorm") + cursor_shapes_.reset() + keyboard_protocol_.pop() +
         capability("rmcup");
}

// ---- Size and layout ------------------------------------------------------------------------

void TerminalConsole::handle_resize() {
  // The pipe is emptied first and always: a byte left behind would keep every wait from waiting.
  char drain[64];
  while (wake_read_fd_ >= 0 && ::read(wake_read_fd_, drain, sizeof drain) > 0) {
  }
  if (!g_resize_pending) return;
  g_resize_pending = 0;
  if (!suspended_ && !finished_) fit_to_terminal();
}

void TerminalConsole::fit_to_terminal() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows_ = size.ws_row;
    cols_ = size.ws_col;
  } else {
    rows_ = LINES;
    cols_ = COLS;
  }
  if (rows_ != LINES || cols_ != COLS) resizeterm(rows_, cols_);
  too_small_ = rows_ < kRows || cols_ < kCols;
  // A larger terminal shows the screen in its middle, framed in the border colour.
  top_ = too_small_ ? 0 : (rows_ - kRows) / 2;
  left_ = too_small_ ? 0 : (cols_ - kCols) / 2;
  clearok(curscr, TRUE);
  redraw_all_ = true;
  if (too_small_) {
    show_size_notice();
    if (!asked_to_grow_) {
      asked_to_grow_ = true;
      write_raw("\033[8;25;80t");  // xterm: resize the window to 25 rows of 80 columns
    }
    return;
  }
  update_display();
}

void TerminalConsole::show_size_notice() {
  const std::string notice = "TRAVO needs a terminal of 80 x 25; this one is " + std::to_string(cols_) + "x" +
                             std::to_string(rows_);
  attrset(A_NORMAL);
  erase();
  mvaddnstr(0, 0, notice.c_str(), cols_);
  set_cursor_mode(0);
  refresh();
}

// ---- Drawing --------------------------------------------------------------------------------

short TerminalConsole::colour_pair(int foreground, int background) {
  const int key = foreground * 256 + background;
  if (const auto it = pairs_.find(key); it != pairs_.end()) return it->second;
  if (next_pair_ >= COLOR_PAIRS || next_pair_ == SHRT_MAX) return 0;
  const short pair = next_pair_++;
  init_extended_pair(pair, foreground, background);  // direct-colour terminals take RGB values
  pairs_.emplace(key, pair);
  return pair;
}

cchar_t TerminalConsole::styled(wchar_t ch, attr_t extra, const CellStyle& style) {
  attr_t attrs = extra;
  if (style.bold) attrs |= A_BOLD;
  if (style.blink) attrs |= A_BLINK;
  if (style.reverse) attrs |= A_REVERSE;
  short pair = 0;
  if (!mono_) pair = colour_pair(style.foreground, style.background);
  if (style.hidden) {
    ch = L' ';
    attrs &= ~A_ALTCHARSET;
  }
  const wchar_t text[2] = {ch, L'\0'};
  cchar_t cell{};
  setcchar(&cell, text, attrs, pair, nullptr);
  return cell;
}

void TerminalConsole::draw_cell(int row, int col, Cell cell) {
  const Glyph& glyph = glyphs_[cell.ch];
  const CellStyle style = mono_ ? mono_style(cell.attr) : colour_style(cell.attr, colours_);
  const cchar_t shown = styled(glyph.ch, glyph.attrs, style);
  mvadd_wchnstr(top_ + row - 1, left_ + col - 1, &shown, 1);  // never moves the cursor or scrolls
}

void TerminalConsole::paint_border() {
  CellStyle style;
  if (!mono_) {
    style.foreground = terminal_colour(7, colours_);
    style.background = terminal_colour(latest_.border & 0x0F, colours_);
  }
  const cchar_t blank = styled(L' ', A_NORMAL, style);
  const int right = left_ + kCols;
  for (int y = 0; y < rows_; ++y) {
    if (y < top_ || y >= top_ + kRows) {
      mvhline_set(y, 0, &blank, cols_);
      continue;
    }
    if (left_ > 0) mvhline_set(y, 0, &blank, left_);
    if (right < cols_) mvhline_set(y, right, &blank, cols_ - right);
  }
}

void TerminalConsole::set_cursor_mode(int mode) {
  if (mode == cursor_mode_) return;
  curs_set(mode);
  cursor_mode_ = mode;
}

void TerminalConsole::place_cursor(const Cursor& cursor) {
  if (!cursor.visible) {
    set_cursor_mode(0);
    return;
  }
  const int row = std::clamp(cursor.row, 1, kRows);
  const int col = std::clamp(cursor.col, 1, kCols);
  move(top_ + row - 1, left_ + col - 1);
  set_cursor_mode(1);
}

// Sends the cells that differ from what the terminal shows, in one update.
void TerminalConsole::update_display() {
  if (too_small_ || suspended_ || finished_) return;
  bool changed = redraw_all_;
  if (redraw_all_ || latest_.border != shown_.border) {
    paint_border();
    changed = true;
  }
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      const Cell cell = latest_.at(row, col);
      if (!redraw_all_ && cell == shown_.at(row, col)) continue;
      draw_cell(row, col, cell);
      changed = true;
    }
  }
  if (changed || latest_.cursor != shown_.cursor) {
    place_cursor(latest_.cursor);
    refresh();
  }
  if (latest_.cursor.visible && shape_sent_ != latest_.cursor.shape) {
    write_raw(cursor_shapes_.shape(latest_.cursor.shape));  // after refresh has flushed curses' output
    shape_sent_ = latest_.cursor.shape;
  }
  shown_ = latest_;
  redraw_all_ = false;
}

// The error trap may have given the terminal back (restore_terminal_now) and then draw again.
void TerminalConsole::retake_if_given_back() {
  if (suspended_ || finished_ || terminal_restore_armed()) return;
  endwin();
  suspended_ = true;
  resume();
}

void TerminalConsole::present(const ScreenBuffer& screen) {
  if (finished_) return;
  latest_ = screen;
  retake_if_given_back();
  handle_resize();
  update_display();
}

// ---- Keys -----------------------------------------------------------------------------------

int TerminalConsole::ms_since_last_byte() const {
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - last_byte_);
  return static_cast<int>(std::min<std::chrono::milliseconds::rep>(elapsed.count(), 1'000'000));
}

void TerminalConsole::terminal_lost() {
  // The terminal is gone (hung up): nothing can be shown or read any more.
  restore_terminal_now();
  std::_Exit(128 + SIGHUP);
}

void TerminalConsole::read_waiting_bytes() {
  char bytes[256];
  for (;;) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0 || (input.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) == 0) return;
    const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) {
      decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count)));
      last_byte_ = Clock::now();
      continue;
    }
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
    terminal_lost();
  }
}

// Keys typed while the terminal is too small to show the screen are dropped: the user cannot see
// what they would act on.
void TerminalConsole::decode_ready_keys() {
  const int elapsed = ms_since_last_byte();
  while (const auto key = decoder_.next(elapsed)) {
    if (!too_small_) {
      ready_.push_back(*key);
    } else if (key->alt_press != DecodedKey::AltPress::None) {
      alt_down_ = key->alt_press == DecodedKey::AltPress::Down;
    }
  }
}

void TerminalConsole::wait_for_input(int timeout_ms) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake_read_fd_, POLLIN, 0}};
  poll(fds, wake_read_fd_ >= 0 ? 2 : 1, timeout_ms);
}

KeyCode TerminalConsole::read_key(int timeout_ms) {
  alt_with_key_ = false;
  if (finished_) return kNoKey;
  retake_if_given_back();
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  for (;;) {
    handle_resize();
    read_waiting_bytes();
    decode_ready_keys();
    if (!ready_.empty()) {
      const DecodedKey key = ready_.front();
      ready_.pop_front();
      // The Alt key alone uses up a read that finds no key, as the headless console's AltDown.
      if (key.alt_press != DecodedKey::AltPress::None) {
        alt_down_ = key.alt_press == DecodedKey::AltPress::Down;
        return kNoKey;
      }
      alt_with_key_ = key.alt;
      return key.stroke;
    }
    int wait_ms = -1;
    if (timeout_ms >= 0) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return kNoKey;
      wait_ms = static_cast<int>(left);
    }
    if (decoder_.pending()) {
      // Part of a sequence came: wait no longer than it takes to tell what it is.
      const int rest = std::max(KeyDecoder::kEscTimeoutMs - ms_since_last_byte(), 1);
      wait_ms = wait_ms < 0 ? rest : std::min(wait_ms, rest);
    }
    wait_for_input(wait_ms);
  }
}

int TerminalConsole::keys_waiting() {
  if (finished_) return 0;
  read_waiting_bytes();
  decode_ready_keys();
  return static_cast<int>(std::count_if(ready_.begin(), ready_.end(), [](const DecodedKey& key) {
    return key.alt_press == DecodedKey::AltPress::None;
  }));
}

// ---- Time and sound -------------------------------------------------------------------------

double TerminalConsole::now_ticks() {
  return std::chrono::duration<double>(Clock::now() - start_).count() * kTicksPerSecond;
}

void TerminalConsole::sleep_until(double ticks) {
  const auto target = start_ + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(ticks / kTicksPerSecond));
  std::this_thread::sleep_until(target);
}

void TerminalConsole::speaker_on(int hertz) {
  tones_.on(now_ticks(), hertz);
  if (!finished_ && !suspended_) sound_->start(hertz);
}

void TerminalConsole::speaker_off() {
  tones_.off(now_ticks());
  sound_->stop();
}

// ---- Giving the terminal away ---------------------------------------------------------------

void TerminalConsole::suspend() {
  if (suspended_ || finished_) return;
  sound_->stop();
  write_raw(keyboard_protocol_.pop());
  def_prog_mode();
  endwin();
  write_raw(cursor_shapes_.reset());
  alt_down_ = false;  // whatever Alt does while away is not seen
  disarm_terminal_restore();
  // Ctrl+C and Ctrl+\ in the command interpreter are meant for it, not for the program waiting
  // behind it; the child puts the default actions back for itself.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &saved_interrupt_);
  sigaction(SIGQUIT, &ignore, &saved_quit_);
  suspended_ = true;
}

void TerminalConsole::resume() {
  if (!suspended_ || finished_) return;
  sigaction(SIGINT, &saved_interrupt_, nullptr);
  sigaction(SIGQUIT, &saved_quit_, nullptr);
  suspended_ = false;
  hold_terminal();
  refresh();  // the first update after endwin takes the terminal back (program modes, screen)
  write_raw(keyboard_protocol_.push());
  cursor_mode_ = -1;
  shape_sent_.reset();
  g_resize_pending = 0;
  fit_to_terminal();  // the size may have changed while away; this redraws everything
}

void TerminalConsole::finish(const ScreenBuffer& /*screen*/) {
  if (finished_) return;
  sound_->stop();
  if (!suspended_) {
    write_raw(keyboard_protocol_.pop());
    endwin();
  }
  finished_ = true;
  disarm_terminal_restore();
  // The program leaves a cleared screen behind, with the cursor as the user had it.
  std::string clear = capability("clear");
  write_raw((clear.empty() ? std::string("\033[H\033[2J") : clear) + cursor_shapes_.reset());
}

}  // namespace

std::unique_ptr<Console> make_terminal_console(const std::string& program, int display_kind, ToneLog tones) {
  return std::make_unique<TerminalConsole>(program, display_kind, std::move(tones));
}

}  // namespace travo::platform
