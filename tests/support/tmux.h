#pragma once
// Real-terminal tests: a program in a detached tmux session of its own, keys typed by tmux, and
// the pane read back as text.
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/files.h"
#include "support/text.h"

namespace travo::test {

namespace fs = std::filesystem;

inline std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

inline std::string output_of(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, count);
    pclose(pipe);
  }
  return out;
}

inline bool tmux_available() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

inline std::vector<std::u32string> lines_of(const std::string& text) {
  std::vector<std::u32string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(to_u32(line));
  return lines;
}

inline std::u32string without_trailing_blanks(std::u32string line) {
  while (!line.empty() && line.back() == U' ') line.pop_back();
  return line;
}

// A tmux server of its own (its socket in a directory of its own, no configuration) with one
// detached session; the server goes when the test ends, however it ends. What runs in the session
// has that directory for its home, so that nothing it keeps (a shell's history) lands elsewhere.
class TmuxSession {
 public:
  TmuxSession(int cols, int rows, const std::string& command) {
    socket_ = (dir_.path() / "tmux.socket").string();
    tmux("new-session -d -s main -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " " +
         quoted(command));
  }
  ~TmuxSession() { tmux("kill-server"); }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  const fs::path& home() const { return dir_.path(); }
  std::string tmux(const std::string& arguments) const {
    return output_of("HOME=" + quoted(dir_.path().string()) + " LC_ALL=C.UTF-8 tmux -u -S " + quoted(socket_) +
                     " -f /dev/null " + arguments + " 2>/dev/null");
  }
  std::string capture(bool escapes = false) const {
    return tmux(std::string("capture-pane -p ") + (escapes ? "-e " : "") + "-t main");
  }
  std::vector<std::u32string> pane_lines() const { return lines_of(capture()); }
  std::string display(const std::string& format) const {
    return tmux("display-message -p -t main " + quoted(format));
  }
  void send_keys(const std::string& keys) const { tmux("send-keys -t main " + keys); }
  void resize(int cols, int rows) const {
    tmux("resize-window -t main -x " + std::to_string(cols) + " -y " + std::to_string(rows));
  }

  // Waits up to ten seconds until `done` holds (slow machines run tests side by side).
  template <typename Condition>
  static bool wait_until(Condition done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < give_up) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // Waits for the pane to show the text.
  bool wait_for_text(const std::string& text) const {
    return wait_until([&] { return capture().find(text) != std::string::npos; });
  }

 private:
  TemporaryDirectory dir_;
  std::string socket_;
};

}  // namespace travo::test
