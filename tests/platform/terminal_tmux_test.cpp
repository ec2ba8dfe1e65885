// The terminal console on a real terminal: the demo program runs in a detached tmux session,
// tmux types the keys, and what the pane shows is compared with the headless console's dump of
// the same run.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/travo_process.h"

namespace travo::test {
namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string output_of(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, count);
    pclose(pipe);
  }
  return out;
}

bool tmux_available() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

std::u32string to_u32(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t ch = extra == 0 ? lead : static_cast<char32_t>(lead & (0x3F >> extra));
    for (std::size_t k = 1; k <= extra && i + k < text.size(); ++k)
      ch = (ch << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    out += ch;
    i += extra + 1;
  }
  return out;
}

std::vector<std::u32string> lines_of(const std::string& text) {
  std::vector<std::u32string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(to_u32(line));
  return lines;
}

std::u32string without_trailing_blanks(std::u32string line) {
  while (!line.empty() && line.back() == U' ') line.pop_back();
  return line;
}

std::string utf8(const std::u32string& text) {
  std::string out;
  for (char32_t ch : text) {
    if (ch < 0x80) {
      out += static_cast<char>(ch);
    } else if (ch < 0x800) {
      out += static_cast<char>(0xC0 | (ch >> 6));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (ch >> 12));
      out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (ch & 0x3F));
    }
  }
  return out;
}

// A tmux server of its own (private socket, no configuration) with one detached session; the
// server goes when the test ends, however it ends.
class TmuxSession {
 public:
  TmuxSession(int cols, int rows, const std::string& command) {
    static int serial = 0;
    name_ = "travo-term-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
    tmux("new-session -d -s main -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " " +
         quoted(command));
    socket_ = tmux("display-message -p '#{socket_path}'");
    if (!socket_.empty() && socket_.back() == '\n') socket_.pop_back();
  }
  ~TmuxSession() {
    tmux("kill-server");
    std::error_code ignored;
    if (!socket_.empty()) fs::remove(socket_, ignored);
  }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  std::string tmux(const std::string& arguments) const {
    return output_of("LC_ALL=C.UTF-8 tmux -u -L " + name_ + " -f /dev/null " + arguments + " 2>/dev/null");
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

  // Waits up to five seconds for the pane to show the text.
  bool wait_for_text(const std::string& text) const {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < give_up) {
      if (capture().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

 private:
  std::string name_;
  std::string socket_;
};

class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string pattern = (fs::temp_directory_path() / "travo-term-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The demo on the terminal console, as a pane command: a UTF-8 xterm whatever the caller has.
std::string demo_command(const std::string& extra_environment = {}) {
  return "env TRAVO_CONSOLE=terminal TRAVO_DISPLAY= TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 " +
         extra_environment + " " + quoted(TRAVO_CONSOLE_DEMO);
}

// The demo's screen after the keys, from the headless console.
Dump headless_dump(const std::string& keys) {
  TemporaryDirectory dir;
  const fs::path dump = dir.path() / "dump.txt";
  const std::string command = "env TRAVO_CONSOLE=headless TRAVO_DISPLAY= TRAVO_KEYS=" + quoted(keys) +
                              " TRAVO_DUMP=" + quoted(dump.string()) + " " + quoted(TRAVO_CONSOLE_DEMO) +
                              " >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(dump, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return parse_dump(text.str());
}

// The 80 x 25 area of the pane from (top, left), counted from 0, against the dump's characters.
void expect_pane_shows(const TmuxSession& session, const Dump& expected, int top, int left) {
  const auto lines = session.pane_lines();
  ASSERT_EQ(expected.rows.size(), 25u);
  for (int row = 0; row < 25; ++row) {
    std::u32string shown;
    const auto index = static_cast<std::size_t>(top + row);
    if (index < lines.size() && lines[index].size() > static_cast<std::size_t>(left)) {
      shown = lines[index].substr(static_cast<std::size_t>(left), 80);
    }
    const std::u32string wanted = expected.rows[static_cast<std::size_t>(row)];
    EXPECT_EQ(utf8(without_trailing_blanks(shown)), utf8(without_trailing_blanks(wanted))) << "row " << row + 1;
  }
}

// Raw bytes for send-keys, for sequences tmux itself never sends.
std::string raw_bytes(const std::string& bytes) {
  std::string keys = "-H";
  char hex[4];
  for (unsigned char byte : bytes) {
    std::snprintf(hex, sizeof hex, " %02x", byte);
    keys += hex;
  }
  return keys;
}

class TerminalConsoleInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  }
};

TEST_F(TerminalConsoleInTmux, ShowsTheSameScreenAsTheHeadlessConsole) {
  TmuxSession session(80, 25, demo_command());
  ASSERT_TRUE(session.wait_for_text("Press keys"));
  session.send_keys("F5");
  ASSERT_TRUE(session.wait_for_text("Key 1: -63"));
  expect_pane_shows(session, headless_dump("{F5}"), 0, 0);
  EXPECT_EQ(session.display("#{alternate_on} #{cursor_flag} #{cursor_y} #{cursor_x}"), "1 1 8 26\n");
}

TEST_F(TerminalConsoleInTmux, CentresTheScreenInALargerTerminalOnItsBorderColour) {
  TmuxSession session(100, 30, demo_command());
  ASSERT_TRUE(session.wait_for_text("Press keys"));
  session.send_keys("F5");
  ASSERT_TRUE(session.wait_for_text("Key 1: -63"));
  expect_pane_shows(session, headless_dump("{F5}"), 2, 10);
  const auto lines = session.pane_lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(without_trailing_blanks(lines[0]), U"");
  EXPECT_EQ(lines[2].substr(0, 10), U"          ");
  // The frame around the screen has the border's colour (blue, colour 19 of 256) as background.
  std::istringstream coloured(session.capture(true));
  std::string row;
  for (int i = 0; i < 3; ++i) std::getline(coloured, row);
  EXPECT_EQ(row.rfind("\x1b[48;5;19m", 0), 0u) << row.substr(0, 40);
}

TEST_F(TerminalConsoleInTmux, DecodesTheKeysTmuxTypes) {
  struct Case {
    const char* keys;  // as send-keys takes them
    const char* shown;
  };
  const Case cases[] = {
      {"F5", "-63"},          {"Escape x", "-45 alt"}, {"Up", "-72"},       {"F1", "-59"},
      {"F10", "-68"},         {"Home", "-71"},         {"End", "-79"},      {"PPage", "-73"},
      {"NPage", "-81"},       {"IC", "-82"},           {"DC", "-83"},       {"C-Left", "-115"},
      {"C-Right", "-116"},    {"BTab", "-15"},         {"Tab", "9"},        {"BSpace", "8"},
      {"Enter", "13"},        {"Escape", "27"},        {"M-5", "-124 alt"}, {"-l 'é'", "130"},
      {"-l '░'", "176"},      {"Left", "-75"},
  };
  // A terminal speaking the kitty keyboard protocol: Alt down, x, x up, Alt up; then Shift+a.
  const std::string kitty_alt_x = raw_bytes("\x1b[57443;3u\x1b[120;3u\x1b[120;3:3u\x1b[57443;1:3u");
  const std::string kitty_shift_a = raw_bytes("\x1b[97;2;65u");
  const std::vector<Case> kitty_cases = {{kitty_alt_x.c_str(), "-45 alt"}, {kitty_shift_a.c_str(), "65"}};
  TmuxSession session(80, 25, demo_command());
  ASSERT_TRUE(session.wait_for_text("Press keys"));
  int count = 0;
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.insert(all.end(), kitty_cases.begin(), kitty_cases.end());
  for (const Case& c : all) {
    session.send_keys(c.keys);
    const std::string line = "Key " + std::to_string(++count) + ": " + c.shown + " ";
    EXPECT_TRUE(session.wait_for_text(line)) << c.keys << " should show " << line << "\n" << session.capture();
  }
}

TEST_F(TerminalConsoleInTmux, WaitsForATerminalLargeEnoughAndDropsKeysMeanwhile) {
  TmuxSession session(70, 20, demo_command());
  ASSERT_TRUE(session.wait_for_text("TRAVO needs a terminal of 80 x 25; this one is 70x20"));
  session.send_keys("a");
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  session.resize(80, 25);
  ASSERT_TRUE(session.wait_for_text("Press keys"));
  session.send_keys("F5");
  ASSERT_TRUE(session.wait_for_text("Key 1: -63"));  // the a typed while too small never arrived
  expect_pane_shows(session, headless_dump("{F5}"), 0, 0);

  session.resize(90, 27);  // a resize redraws everything, centred anew
  ASSERT_TRUE(session.wait_for_text("     \u250C\u2500"));
  expect_pane_shows(session, headless_dump("{F5}"), 1, 5);
}

TEST_F(TerminalConsoleInTmux, LeavesAClearedNormalScreenAtTheEnd) {
  TmuxSession session(80, 25, "sh -c " + quoted("echo BEFORE; " + demo_command() + "; echo DONE-$?; sleep 20"));
  ASSERT_TRUE(session.wait_for_text("Press keys"));
  EXPECT_EQ(session.display("#{alternate_on}"), "1\n");
  session.send_keys("q");
  ASSERT_TRUE(session.wait_for_text("DONE-0"));
  EXPECT_EQ(session.display("#{alternate_on}"), "0\n");
  const auto lines = session.pane_lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(utf8(lines[0]), "DONE-0");  // cleared: the text from before the run is gone
}

TEST_F(TerminalConsoleInTmux, LogsTonesInRealTime) {
  TemporaryDirectory dir;
  const fs::path tones = dir.path() / "tones.txt";
  TmuxSession session(80, 25, demo_command("TRAVO_TONES=" + quoted(tones.string())));
  ASSERT_TRUE(session.wait_for_text("Press keys"));
  session.send_keys("b");
  ASSERT_TRUE(session.wait_for_text("Key 1: 98"));
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::string log;
  while (log.find("off") == std::string::npos && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream file(tones);
    log.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  std::istringstream in(log);
  double on_ms = 0, off_ms = 0;
  std::string on, off;
  int hertz = 0;
  ASSERT_TRUE(in >> on_ms >> on >> hertz >> off_ms >> off);
  EXPECT_EQ(on, "on");
  EXPECT_EQ(hertz, 440);
  EXPECT_EQ(off, "off");
  // Two ticks from a point within a tick: between one and two ticks (55 to 110 ms) of real time.
  EXPECT_GE(off_ms - on_ms, 50.0);
  EXPECT_LE(off_ms - on_ms, 400.0);
}

TEST_F(TerminalConsoleInTmux, GivesTheTerminalBackOnSigterm) {
  TemporaryDirectory dir;
  const fs::path pid_file = dir.path() / "pid";
  const std::string demo = demo_command("CONSOLE_DEMO_PID_FILE=" + quoted(pid_file.string()));
  TmuxSession session(80, 25, "sh -c " + quoted(demo + "; echo DONE-$?; stty -a; sleep 20"));
  ASSERT_TRUE(session.wait_for_text("Press keys"));
  std::ifstream in(pid_file);
  int pid = 0;
  in >> pid;
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  ASSERT_TRUE(session.wait_for_text("DONE-143"));
  EXPECT_EQ(session.display("#{alternate_on}"), "0\n");
  const std::string shown = session.capture();
  EXPECT_NE(shown.find(" icanon"), std::string::npos) << shown;  // the line discipline is back
  EXPECT_NE(shown.find(" echo "), std::string::npos) << shown;
}

}  // namespace
}  // namespace travo::test
