// The opening on a real terminal: a key typed while the animation runs is kept for the notices'
// key wait, which it then ends at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "support/files.h"
#include "support/tmux.h"
#include "support/travo_process.h"

namespace travo::test {
namespace {

TEST(OpeningInTmux, AKeyTypedDuringTheAnimationEndsTheNoticesWait) {
  if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  TravoProcess travo;
  travo.write_file("TRAVO.INI", kDefaultSettingsFile);
  const std::string dir = quoted(travo.dir().string());
  const std::string command = "cd " + dir + " && env -u TRAVO HOME=" + dir + " XDG_CONFIG_HOME=" + dir +
                              " TRAVO_CONSOLE=terminal TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 " +
                              quoted(TRAVO_BINARY) + "; echo EXIT-$?; sleep 60";
  TmuxSession session(80, 25, command);
  ASSERT_TRUE(session.wait_for_text("╔"));  // the growing boxes
  EXPECT_EQ(session.capture().find("Press any key"), std::string::npos);
  session.send_keys("x");
  const auto typed = std::chrono::steady_clock::now();
  ASSERT_TRUE(session.wait_for_text("sheLl"));
  // The animation and the notices take about five seconds; nothing waits beyond them.
  EXPECT_LT(std::chrono::steady_clock::now() - typed, std::chrono::seconds(9));
}

// The closing tune takes about 19 seconds; a key typed while it plays ends it, and the program,
// at once, with the terminal given back as always.
TEST(OpeningInTmux, AKeyEndsTheClosingTuneAtOnce) {
  if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  TravoProcess travo;
  travo.write_file("TRAVO.INI", kDefaultSettingsFile);
  const std::string dir = quoted(travo.dir().string());
  const fs::path tones = travo.dir() / "tones.txt";
  const std::string command = "cd " + dir + " && env -u TRAVO HOME=" + dir + " XDG_CONFIG_HOME=" + dir +
                              " TRAVO_TONES=" + quoted(tones.string()) +
                              " TRAVO_CONSOLE=terminal TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 " +
                              quoted(TRAVO_BINARY) + "; echo EXIT-$?; stty -a; sleep 60";
  TmuxSession session(80, 25, command);
  ASSERT_TRUE(session.wait_for_text("Press any key"));
  session.send_keys("x");
  ASSERT_TRUE(session.wait_for_text("sheLl"));
  session.send_keys("Escape q");
  ASSERT_TRUE(session.wait_for_text("Yes"));
  session.send_keys("y");
  // The first note of the tune (D, 587 Hz) sounds: then the key.
  ASSERT_TRUE(TmuxSession::wait_until([&] { return file_contents(tones).find(" on 587\n") != std::string::npos; }));
  session.send_keys("x");
  ASSERT_TRUE(session.wait_for_text("EXIT-0")) << session.capture();
  ASSERT_TRUE(session.wait_for_text("icanon"));
  EXPECT_EQ(session.display("#{alternate_on} #{cursor_flag}"), "0 1\n");
  const std::string log = file_contents(tones);
  const std::vector<int> heard = tone_frequencies(log);
  const auto tune = std::find(heard.begin(), heard.end(), 587);  // no tone of the opening is a D
  EXPECT_LT(heard.end() - tune, 16) << log;  // the whole tune has 16 notes
  EXPECT_TRUE(log.ends_with(" off\n")) << log;  // the speaker left silent
}

}  // namespace
}  // namespace travo::test
