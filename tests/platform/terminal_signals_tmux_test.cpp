// TRAVO on a real terminal, ended, stopped and continued from outside, and left from a terminal
// too small for it: whatever happens, the user gets the terminal back as it was.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "support/tmux.h"
#include "support/files.h"

namespace travo::test {
namespace {


class TerminalSignalsInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
    std::ofstream(dir_.path() / "TRAVO.INI", std::ios::binary) << test::kDefaultSettingsFile;
  }

  // TRAVO itself, in its own directory, on a UTF-8 xterm.
  std::string travo(const std::string& comspec = {}) const {
    const std::string dir = quoted(dir_.path().string());
    const std::string interpreter = comspec.empty() ? "-u COMSPEC" : "COMSPEC=" + quoted(comspec);
    return "env " + interpreter + " TRAVO=" + dir + " HOME=" + dir + " XDG_CONFIG_HOME=" + dir +
           " TRAVO_CONSOLE=terminal TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 " + quoted(TRAVO_BINARY) +
           " /NFA";
  }

  // The pane: a line before TRAVO, TRAVO, then how it ended and the terminal modes it left.
  std::string pane_command(const std::string& comspec = {}) const {
    return "sh -c " + quoted("cd " + quoted(dir_.path().string()) + "; ulimit -c 0; echo BEFORE; " + travo(comspec) +
                             "; echo EXIT-$?; stty -a; sleep 60");
  }

  static int travo_pid(const TmuxSession& session) {
    std::string pane = session.display("#{pane_pid}");
    if (!pane.empty() && pane.back() == '\n') pane.pop_back();
    for (int tries = 0; tries < 100; ++tries) {
      const std::string child = output_of("pgrep -n -P " + pane);
      if (!child.empty()) return std::stoi(child);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
  }

  // The normal screen again, cleared of TRAVO's and of what was there before, the cursor shown,
  // no colour left set, and the modes of the line discipline back.
  static void expect_terminal_restored(const TmuxSession& session, const std::string& exit_line) {
    ASSERT_TRUE(session.wait_for_text(exit_line)) << session.capture();
    ASSERT_TRUE(session.wait_for_text("icanon"));
    EXPECT_EQ(session.display("#{alternate_on} #{cursor_flag}"), "0 1\n");
    const std::string shown = session.capture();
    EXPECT_EQ(shown.find("BEFORE"), std::string::npos) << shown;  // cleared (the shell may name the signal)
    EXPECT_EQ(shown.find("sheLl"), std::string::npos) << shown;
    EXPECT_NE(shown.find(" icanon"), std::string::npos) << shown;
    EXPECT_NE(shown.find(" echo "), std::string::npos) << shown;
    EXPECT_EQ(session.capture(true).find("\x1b["), std::string::npos) << "a colour is still set";
  }

  TemporaryDirectory dir_;
};

TEST_F(TerminalSignalsInTmux, SigquitAtTheMainScreenGivesTheTerminalBack) {
  TmuxSession session(80, 25, pane_command());
  ASSERT_TRUE(session.wait_for_text("sheLl"));
  EXPECT_EQ(session.display("#{alternate_on} #{cursor_flag}"), "1 0\n");
  const int pid = travo_pid(session);
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGQUIT), 0);
  expect_terminal_restored(session, "EXIT-" + std::to_string(128 + SIGQUIT));
}

class EndingSignal : public TerminalSignalsInTmux, public ::testing::WithParamInterface<int> {};

TEST_P(EndingSignal, RestoresTheTerminalAndEndsAsTheSignalWould) {
  const int signal_number = GetParam();
  TmuxSession session(80, 25, pane_command());
  ASSERT_TRUE(session.wait_for_text("sheLl"));
  const int pid = travo_pid(session);
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, signal_number), 0);
  expect_terminal_restored(session, "EXIT-" + std::to_string(128 + signal_number));
}

INSTANTIATE_TEST_SUITE_P(EverySignalThatEndsTheProgram, EndingSignal,
                         ::testing::Values(SIGHUP, SIGINT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGTRAP,
                                           SIGVTALRM, SIGPROF, SIGXCPU),
                         [](const ::testing::TestParamInfo<int>& signal) { return std::string(sigabbrev_np(signal.param)); });

TEST_F(TerminalSignalsInTmux, ACrashSignalRestoresTheTerminalAndEndsWithTheTrapsStatus) {
  TmuxSession session(80, 25, pane_command());
  ASSERT_TRUE(session.wait_for_text("sheLl"));
  const int pid = travo_pid(session);
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGSEGV), 0);
  ASSERT_TRUE(session.wait_for_text("EXIT-0"));
  EXPECT_EQ(session.display("#{alternate_on} #{cursor_flag}"), "0 1\n");
  const std::string shown = session.capture();
  EXPECT_EQ(shown.rfind("travo: Unrecoverable Screw-up", 0), 0u) << shown;  // one line on a cleared screen
}

// A failure the program finds itself (here: no command interpreter for the shell) is thrown up to
// the top, where the box is drawn on the terminal taken back from the interpreter.
TEST_F(TerminalSignalsInTmux, ADetectedFailureShowsUnrecoverableAndEndsWithZero) {
  TmuxSession session(80, 25, pane_command("/no/such/interpreter"));
  ASSERT_TRUE(session.wait_for_text("sheLl"));
  session.send_keys("Escape l");
  ASSERT_TRUE(session.wait_for_text("D.O.S."));
  session.send_keys("d");
  ASSERT_TRUE(session.wait_for_text("Unrecoverable"));
  EXPECT_EQ(session.display("#{alternate_on}"), "1\n");
  EXPECT_NE(session.capture().find("Screw-up"), std::string::npos);
  expect_terminal_restored(session, "EXIT-0");
}

TEST_F(TerminalSignalsInTmux, StoppedAndContinuedFromAShellWithJobControl) {
  if (std::system("command -v bash >/dev/null 2>&1") != 0) GTEST_SKIP() << "bash is not installed";
  // An interactive shell keeps no history file: nothing of the test outlives it.
  TmuxSession session(80, 25, "env PS1='shell> ' HISTFILE= bash --norc --noprofile -i");
  ASSERT_TRUE(session.wait_for_text("shell>"));
  session.send_keys(quoted(travo()) + " Enter");
  ASSERT_TRUE(session.wait_for_text("sheLl"));
  const int pid = travo_pid(session);
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGTSTP), 0);  // what a terminal's suspend key sends (in TRAVO Ctrl+Z is a key)
  ASSERT_TRUE(session.wait_for_text("Stopped"));
  EXPECT_EQ(session.display("#{alternate_on} #{cursor_flag}"), "0 1\n");
  session.send_keys("fg Enter");
  ASSERT_TRUE(session.wait_for_text("sheLl"));
  EXPECT_EQ(session.display("#{alternate_on} #{cursor_flag}"), "1 0\n");
  const auto lines = session.pane_lines();
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(utf8(lines.back()).substr(0, 6), " [Alt]");  // all of the main screen drawn again
  // And it goes on taking keys: Alt+Q, Yes.
  session.send_keys("Escape q");
  ASSERT_TRUE(session.wait_for_text("Yes"));
  session.send_keys("y");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  session.send_keys("'echo EXIT-$?' Enter");
  ASSERT_TRUE(session.wait_for_text("EXIT-0"));
  EXPECT_EQ(session.display("#{alternate_on}"), "0\n");
}

// 80 x 24 is the most common default; the notice says how to leave, and both ways work.
TEST_F(TerminalSignalsInTmux, ATerminalOf80x24IsLeftWithCtrlCOrEscThenY) {
  struct Case {
    const char* name;
    const char* keys;
  };
  const Case cases[] = {{"Ctrl+C", "C-c"}, {"Esc then Y", "Escape"}};
  for (const Case& c : cases) {
    TmuxSession session(80, 24, pane_command());
    ASSERT_TRUE(session.wait_for_text("TRAVO needs a terminal of 80 x 25; this one is 80x24")) << c.name;
    ASSERT_TRUE(session.wait_for_text("leave with Ctrl+C (or Esc, then Y)")) << c.name;
    session.send_keys(c.keys);
    if (std::string(c.keys) == "Escape") {
      ASSERT_TRUE(session.wait_for_text("Leave TRAVO? Y leaves")) << c.name;
      session.send_keys("y");
    }
    expect_terminal_restored(session, "EXIT-" + std::to_string(128 + SIGINT));
  }
}

}  // namespace
}  // namespace travo::test
