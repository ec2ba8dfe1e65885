// SHOW on a real terminal: its messages stay readable after the terminal is given back.
#include <gtest/gtest.h>

#include "support/screen_file_fixture.h"
#include "support/tmux.h"
#include "support/travo_process.h"

namespace travo::test {
namespace {

class ShowInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  }
  std::string command(const std::string& args) const {
    return "cd " + quoted(dir_.dir().string()) + " && env TRAVO_CONSOLE=terminal TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 " +
           quoted(SHOW_BINARY) + args + "; echo EXIT-$?; sleep 60";
  }
  TravoProcess dir_;  // only for its directory
};

TEST_F(ShowInTmux, MessagesAreLeftOnTheTerminal) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "The syntax is  `SHOW XYZ'  where XYZ is a TRAVOSCR file extension."},
      {" Q", "Can't find TRAVOSCR.Q"},
  };
  for (const auto& [args, message] : cases) {
    TmuxSession session(80, 25, command(args));
    ASSERT_TRUE(session.wait_for_text("EXIT-2")) << args;  // nothing to show: a usage error
    EXPECT_NE(session.capture().find(message + "\nEXIT-2"), std::string::npos) << session.capture();
    EXPECT_EQ(session.display("#{alternate_on}"), "0\n");
  }
}

TEST_F(ShowInTmux, ShowsTheScreenUntilEsc) {
  dir_.write_file("TRAVOSCR.ABC", screen_file_bytes(' ', 0x07, "\xC9\xCD\xBB on the terminal"));
  TmuxSession session(80, 25, command(" ABC"));
  ASSERT_TRUE(session.wait_for_text("╔═╗ on the terminal"));
  session.send_keys("F9");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  session.send_keys("Escape");
  ASSERT_TRUE(session.wait_for_text("EXIT-0"));
  EXPECT_EQ(session.capture().find("on the terminal"), std::string::npos);
  EXPECT_EQ(dir_.read_file("TRAVOTXT.ABC").substr(0, 19), "\xC9\xCD\xBB on the terminal");
}

}  // namespace
}  // namespace travo::test
