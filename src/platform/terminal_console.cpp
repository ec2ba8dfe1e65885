// The console on a real terminal: the cells go out as the sequences of the terminal's terminfo
// description, only what changed and one write per update; the keys are read as raw bytes and
// decoded here; time is the steady clock.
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
#include <cmath>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <thread>

#include "platform/cell_style.h"
#include "platform/key_decoder.h"
#include "platform/sound.h"
#include "platform/terminal_capabilities.h"
#include "platform/terminal_glyphs.h"
#include "platform/terminal_output.h"
#include "platform/terminal_restore.h"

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

void install_resize_handler() {
  struct sigaction action {};
  action.sa_handler = on_resize_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &action, nullptr);
}

// ---- The terminal ---------------------------------------------------------------------------

void write_raw(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

bool locale_is_utf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

std::string term_name() {
  const char* term = std::getenv("TERM");
  return term ? term : "";
}

// The program's terminal modes: every byte as it is typed and not echoed. Ctrl+C, Ctrl+S, Ctrl+Z
// and the like are keys of the program, as on the machines it comes from.
termios program_modes_from(termios modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  modes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  modes.c_cflag |= CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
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
  bool key_comes_before(double ticks) override;
  void speaker_on(int hertz) override;
  void speaker_off() override;
  int display_kind() override { return display_kind_; }
  void suspend() override;
  void resume() override;
  void finish(const ScreenBuffer& screen) override;

 private:
  void take_terminal();
  std::string enter_sequence() const;
  std::string leave_sequence() const;
  std::string clear_sequence() const;
  void handle_resize();
  void fit_to_terminal();
  TerminalFrame compose() const;
  void compose_notice(TerminalFrame& frame) const;
  TerminalCell cell_of(Cell cell) const;
  CellStyle border_style() const;
  void update_display();
  void retake_if_given_back();

  void read_waiting_bytes();
  void decode_ready_keys();
  void small_terminal_key(const DecodedKey& key);
  void wait_for_input(int timeout_ms);
  int ms_since_last_byte() const;
  [[noreturn]] void terminal_lost();

  std::string program_;
  Clock::time_point start_ = Clock::now();
  ToneLog tones_;
  TerminalCapabilities caps_;
  std::unique_ptr<SoundDevice> sound_;
  termios original_modes_{};
  termios program_modes_{};
  bool utf8_ = false;
  int colours_ = 0;
  bool mono_ = false;
  int display_kind_ = 3;
  CursorShapes cursor_shapes_;
  KeyboardProtocol keyboard_protocol_;
  std::optional<TerminalOutput> output_;
  int wake_read_fd_ = -1;

  // Layout: the terminal's size and where the 80 x 25 screen sits in it.
  int rows_ = 0;
  int cols_ = 0;
  int top_ = 0;
  int left_ = 0;
  bool too_small_ = false;
  bool asked_to_grow_ = false;
  bool leave_asked_ = false;  // Esc at the size notice: Y leaves

  ScreenBuffer latest_{};  // the last screen presented
  bool have_screen_ = false;  // nothing is drawn before the program's first screen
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
    : program_(std::move(program)), tones_(std::move(tones)) {
  // The user's character set (UTF-8 or not) decides how cells are drawn and keys read. Only that:
  // numbers, dates and sorting stay those of the C locale, which the rest of the program expects.
  std::setlocale(LC_CTYPE, "");
  utf8_ = locale_is_utf8();
  decoder_ = KeyDecoder(utf8_);
  const std::string term = term_name();
  auto capabilities = TerminalCapabilities::load();
  if (!capabilities) {
    std::fprintf(stderr, "%s: cannot use this terminal (TERM=%s)\n", program_.c_str(), term.c_str());
    std::exit(1);
  }
  if (capabilities->cup.empty()) {
    // A terminal that cannot place the cursor cannot show a screen of cells.
    std::fprintf(stderr, "%s: this terminal cannot place the cursor (TERM=%s)\n", program_.c_str(), term.c_str());
    std::exit(1);
  }
  caps_ = std::move(*capabilities);
  sound_ = open_sound_device([this] { write_raw(caps_.bel); });
  colours_ = caps_.colors;
  display_kind_ = display_kind_setting != 0 ? display_kind_setting : (colours_ > 0 ? 3 : 1);
  mono_ = display_kind_ == 1 || colours_ == 0;
  cursor_shapes_ = CursorShapes::detect(term, caps_);
  keyboard_protocol_ = KeyboardProtocol::detect(term);
  output_.emplace(caps_, glyph_table(utf8_, caps_.acsc));

  tcgetattr(STDIN_FILENO, &original_modes_);
  program_modes_ = program_modes_from(original_modes_);
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_NONBLOCK | O_CLOEXEC) == 0) {
    wake_read_fd_ = pipe_fds[0];
    g_wake_fd = pipe_fds[1];
  }
  take_terminal();
  install_resize_handler();
  install_terminal_signal_handlers(g_wake_fd);
  static const bool at_exit_registered = [] { return std::atexit([] { restore_terminal_now(); }) == 0; }();
  (void)at_exit_registered;
  fit_to_terminal();
}

TerminalConsole::~TerminalConsole() {
  if (!finished_) restore_terminal_now();
  sound_.reset();
}

// The program's modes and screen; what the terminal shows is unknown from here on.
void TerminalConsole::take_terminal() {
  tcsetattr(STDIN_FILENO, TCSADRAIN, &program_modes_);
  write_raw(enter_sequence());
  arm_terminal_restore(original_modes_, program_modes_, leave_sequence(), clear_sequence(), enter_sequence());
  output_->forget();
  shape_sent_.reset();
}

// The alternate screen; the kitty keyboard protocol is asked for on it, as each screen keeps its own.
std::string TerminalConsole::enter_sequence() const {
  return caps_.smcup + caps_.enacs + keyboard_protocol_.push();
}

std::string TerminalConsole::leave_sequence() const {
  return caps_.sgr0 + caps_.cnorm + cursor_shapes_.reset() + keyboard_protocol_.pop() +
         caps_.rmcup;
}

std::string TerminalConsole::clear_sequence() const {
  return caps_.clear.empty() ? std::string("\033[H\033[2J") : caps_.clear;
}

// ---- Size and layout ------------------------------------------------------------------------

void TerminalConsole::handle_resize() {
  // The pipe is emptied first and always: a byte left behind would keep every wait from waiting.
  char drain[64];
  while (wake_read_fd_ >= 0 && ::read(wake_read_fd_, drain, sizeof drain) > 0) {
  }
  const bool continued = terminal_was_continued();
  if (continued) {
    // Stopped and continued: the terminal was someone else's meanwhile.
    output_->forget();
    shape_sent_.reset();
  }
  if (!g_resize_pending && !continued) return;
  g_resize_pending = 0;
  if (!suspended_ && !finished_) fit_to_terminal();
}

void TerminalConsole::fit_to_terminal() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows_ = size.ws_row;
    cols_ = size.ws_col;
  } else {
    rows_ = kRows;
    cols_ = kCols;
  }
  too_small_ = rows_ < kRows || cols_ < kCols;
  // A larger terminal shows the screen in its middle, framed in the border colour.
  top_ = too_small_ ? 0 : (rows_ - kRows) / 2;
  left_ = too_small_ ? 0 : (cols_ - kCols) / 2;
  if (!too_small_) leave_asked_ = false;
  // Whatever a resize did to the old contents (reflowed, cut, scrolled), all is drawn anew.
  output_->forget();
  if (too_small_ && !asked_to_grow_) {
    asked_to_grow_ = true;
    write_raw("\033[8;25;80t");  // xterm: resize the window to 25 rows of 80 columns
  }
  update_display();
}

// ---- Drawing --------------------------------------------------------------------------------

CellStyle TerminalConsole::border_style() const {
  if (mono_) return CellStyle{-1, -1};
  return CellStyle{terminal_colour(7, colours_), terminal_colour(latest_.border & 0x0F, colours_)};
}

TerminalCell TerminalConsole::cell_of(Cell cell) const {
  if (!mono_) return {cell.ch, colour_style(cell.attr, colours_)};
  CellStyle style = mono_style(cell.attr);
  style.foreground = style.background = -1;
  if (style.hidden) return {' ', CellStyle{-1, -1}};
  return {cell.ch, style};
}

// What a terminal too small for the screen shows instead: what it needs and how to leave.
void TerminalConsole::compose_notice(TerminalFrame& frame) const {
  const std::string lines[] = {
      "TRAVO needs a terminal of 80 x 25; this one is " + std::to_string(cols_) + "x" + std::to_string(rows_),
      leave_asked_ ? "Leave TRAVO? Y leaves, any other key stays." : "Make it larger, or leave with Ctrl+C (or Esc, then Y).",
  };
  for (int row = 0; row < 2 && row < frame.rows; ++row) {
    const std::string& text = lines[row];
    for (int col = 0; col < frame.cols && col < static_cast<int>(text.size()); ++col) {
      frame.at(row, col).code = static_cast<std::uint8_t>(text[static_cast<std::size_t>(col)]);
    }
  }
}

TerminalFrame TerminalConsole::compose() const {
  TerminalFrame frame(rows_, cols_);
  if (too_small_) {
    compose_notice(frame);
    return frame;
  }
  const TerminalCell border{' ', border_style()};
  std::fill(frame.cells.begin(), frame.cells.end(), border);
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) frame.at(top_ + row - 1, left_ + col - 1) = cell_of(latest_.at(row, col));
  }
  const Cursor& cursor = latest_.cursor;
  frame.cursor_visible = cursor.visible;
  frame.cursor_row = top_ + std::clamp(cursor.row, 1, kRows) - 1;
  frame.cursor_col = left_ + std::clamp(cursor.col, 1, kCols) - 1;
  return frame;
}

// Sends what changed since the last update, in one write.
void TerminalConsole::update_display() {
  if (suspended_ || finished_ || (!have_screen_ && !too_small_)) return;
  std::string bytes = output_->update(compose());
  if (!too_small_ && latest_.cursor.visible && shape_sent_ != latest_.cursor.shape) {
    bytes += cursor_shapes_.shape(latest_.cursor.shape);
    shape_sent_ = latest_.cursor.shape;
  }
  write_raw(bytes);
}

// The error trap may have given the terminal back (restore_terminal_now) and then draw again.
void TerminalConsole::retake_if_given_back() {
  if (suspended_ || finished_ || terminal_restore_armed()) return;
  take_terminal();
  fit_to_terminal();
}

void TerminalConsole::present(const ScreenBuffer& screen) {
  if (finished_) return;
  latest_ = screen;
  have_screen_ = true;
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

// Keys typed while the terminal is too small to show the screen are dropped (the user cannot see
// what they would act on), except those that leave.
void TerminalConsole::decode_ready_keys() {
  const int elapsed = ms_since_last_byte();
  while (const auto key = decoder_.next(elapsed)) {
    if (!too_small_) {
      ready_.push_back(*key);
    } else {
      small_terminal_key(*key);
    }
  }
}

// At the size notice Ctrl+C leaves, and so does Esc then Y (which come together as Alt+Y when
// typed quickly): the program ends as interrupted, the terminal given back.
void TerminalConsole::small_terminal_key(const DecodedKey& key) {
  if (key.alt_press != DecodedKey::AltPress::None) {
    alt_down_ = key.alt_press == DecodedKey::AltPress::Down;
    return;
  }
  const bool yes = key.stroke == 'y' || key.stroke == 'Y';
  if (key.stroke == 3 || (leave_asked_ && yes) || key.stroke == extended_key(alt_scan_code('Y'))) {
    restore_terminal_now();
    // As interrupted, even where whoever started the program had SIGINT ignored.
    std::signal(SIGINT, SIG_DFL);
    std::raise(SIGINT);
    std::_Exit(128 + SIGINT);
  }
  const bool asked = key.stroke == 27;
  if (asked != leave_asked_) {
    leave_asked_ = asked;
    update_display();
  }
}

void TerminalConsole::wait_for_input(int timeout_ms) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake_read_fd_, POLLIN, 0}};
  poll(fds, wake_read_fd_ >= 0 ? 2 : 1, timeout_ms);
}

KeyCode TerminalConsole::read_key(int timeout_ms) {
  // Alt that came with the last key was let go with it: the read after it sees it released,
  // even one that would otherwise wait.
  const bool alt_let_go = alt_with_key_ && !alt_down_;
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
    if (alt_let_go) return kNoKey;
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

bool TerminalConsole::key_comes_before(double ticks) {
  for (;;) {
    if (keys_waiting() > 0) return true;
    const double left_ms = (ticks - now_ticks()) * 1000.0 / kTicksPerSecond;
    if (left_ms <= 0) return false;
    if (finished_) {
      sleep_until(ticks);
      return false;
    }
    int wait_ms = static_cast<int>(std::ceil(left_ms));
    // Part of a sequence came: look again once it can be told from a lone Esc.
    if (decoder_.pending()) wait_ms = std::min(wait_ms, std::max(KeyDecoder::kEscTimeoutMs - ms_since_last_byte(), 1));
    wait_for_input(wait_ms);
  }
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
  disarm_terminal_restore();
  write_raw(leave_sequence());
  tcsetattr(STDIN_FILENO, TCSADRAIN, &original_modes_);
  alt_down_ = false;  // whatever Alt does while away is not seen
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
  take_terminal();
  g_resize_pending = 0;
  fit_to_terminal();  // the size may have changed while away; this redraws everything
}

void TerminalConsole::finish(const ScreenBuffer& /*screen*/) {
  if (finished_) return;
  sound_->stop();
  disarm_terminal_restore();
  // The program leaves a cleared screen behind, with the cursor as the user had it.
  write_raw((suspended_ ? std::string() : leave_sequence()) + clear_sequence());
  if (!suspended_) tcsetattr(STDIN_FILENO, TCSADRAIN, &original_modes_);
  finished_ = true;
}

}  // namespace

std::unique_ptr<Console> make_terminal_console(const std::string& program, int display_kind, ToneLog tones) {
  return std::make_unique<TerminalConsole>(program, display_kind, std::move(tones));
}

}  // namespace travo::platform
