#include "platform/headless_console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "codepage/cp437.h"
#include "platform/regular_file.h"
#include "platform/run_end.h"

namespace travo::platform {

HeadlessConsole::HeadlessConsole(std::vector<ScriptStep> script, int display_kind, ToneLog tones,
                                 std::string dump_path, AtScriptEnd at_end)
    : script_(std::move(script)),
      display_kind_(display_kind),
      tones_(std::move(tones)),
      dump_path_(std::move(dump_path)),
      at_end_(at_end) {}

void HeadlessConsole::present(const ScreenBuffer& screen) { last_screen_ = &screen; }

KeyCode HeadlessConsole::read_key(int /*timeout_ms*/) {
  if (alt_key_pending_release_) {
    alt_key_pending_release_ = false;
    alt_held_ = false;
  }
  if (next_ >= script_.size()) {
    if (at_end_ == AtScriptEnd::Throw) throw KeyScriptEnded{};
    // The script is used up: the run ends here, as if the user had walked away.
    static const ScreenBuffer blank{};
    finish(last_screen_ ? *last_screen_ : blank);
    end_run(at_end_ == AtScriptEnd::DumpAndExit ? RunEnding::EndsProcess : RunEnding::ReturnsToCaller, 0);
  }
  const ScriptStep& step = script_[next_++];
  switch (step.kind) {
    case ScriptStep::Kind::Key:
      return step.stroke;
    case ScriptStep::Kind::AltKey:
      alt_held_ = true;
      alt_key_pending_release_ = true;
      return step.stroke;
    case ScriptStep::Kind::AltDown:
      alt_held_ = true;
      return kNoKey;
    case ScriptStep::Kind::AltUp:
      alt_held_ = false;
      return kNoKey;
    case ScriptStep::Kind::Wait:
      return kNoKey;
  }
  return kNoKey;
}

HeadlessConsole::~HeadlessConsole() {
  if (frames_) std::fclose(frames_);
}

void HeadlessConsole::sleep_until(double ticks) {
  if (ticks <= now_) return;
  write_frame();
  now_ = ticks;
}

void HeadlessConsole::write_frame() {
  if (!frames_ || !last_screen_) return;
  const ScreenBuffer& screen = *last_screen_;
  if (last_frame_ && last_frame_->cells == screen.cells && last_frame_->cursor == screen.cursor &&
      last_frame_->border == screen.border)
    return;
  last_frame_ = screen;
  const std::string dump = dump_screen(screen);
  std::fwrite(dump.data(), 1, dump.size(), frames_);
  std::fprintf(frames_, "-- frame at %.3f ms\n", now_ * 1000.0 / kTicksPerSecond);
  std::fflush(frames_);
}

void HeadlessConsole::speaker_on(int hertz) { tones_.on(now_, hertz); }

void HeadlessConsole::speaker_off() { tones_.off(now_); }

void HeadlessConsole::finish(const ScreenBuffer& screen) {
  if (finished_) return;
  finished_ = true;
  const std::string dump = dump_screen(screen);
  std::string reason;
  std::FILE* out = dump_path_.empty() ? stdout : open_regular_stream(dump_path_, FileUse::Replace, reason);
  bool written = out != nullptr && std::fwrite(dump.data(), 1, dump.size(), out) == dump.size();
  if (out == stdout) {
    written = std::fflush(out) == 0 && written;
  } else if (out != nullptr) {
    written = std::fclose(out) == 0 && written;
  }
  // The exit status stays the program's own; the line says the dump is missing or cut short.
  if (!written) {
    if (out != nullptr) reason = std::strerror(errno);
    std::fprintf(stderr, "%s: cannot write the dump file %s: %s\n", program_name_.c_str(),
                 dump_path_.empty() ? "(standard output)" : dump_path_.c_str(), reason.c_str());
  }
}

std::string dump_screen(const ScreenBuffer& screen) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) codepage::append_utf8(out, codepage::cp437_to_unicode(screen.at(row, col).ch));
    out += '\n';
  }
  out += "--\n";
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      const std::uint8_t attr = screen.at(row, col).attr;
      out += kHex[attr >> 4];
      out += kHex[attr & 0xF];
    }
    out += '\n';
  }
  out += "-- cursor " + std::to_string(screen.cursor.row) + " " + std::to_string(screen.cursor.col) +
         (screen.cursor.visible ? " on" : " off") + "\n";
  out += "-- border " + std::to_string(screen.border) + "\n";
  return out;
}

}  // namespace travo::platform
