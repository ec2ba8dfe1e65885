#include "platform/headless_console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/files.h"
#include "support/headless.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

TEST(HeadlessConsole, KeysComeOneReadAtATimeAndAltFollowsTheScript) {
  test::use_headless_console("a{AltDown}{Wait}{AltUp}{Alt+T}{F9}");
  EXPECT_EQ(keys_waiting(), 0);
  EXPECT_EQ(poll_key(), 'a');
  EXPECT_FALSE(alt_held());
  EXPECT_EQ(poll_key(), platform::kNoKey);  // AltDown is used up by a read that finds no key
  EXPECT_TRUE(alt_held());
  EXPECT_EQ(poll_key(), platform::kNoKey);  // Wait
  EXPECT_TRUE(alt_held());
  EXPECT_EQ(poll_key(), platform::kNoKey);  // AltUp
  EXPECT_FALSE(alt_held());
  EXPECT_EQ(platform::key_text(poll_key()), std::string("\0\x14", 2));
  EXPECT_TRUE(alt_held());  // held while Alt+T is read, released before the next read
  EXPECT_EQ(platform::key_text(poll_key()), std::string("\0\x43", 2));
  EXPECT_FALSE(alt_held());
  EXPECT_THROW(poll_key(), platform::KeyScriptEnded);
}

TEST(HeadlessConsole, GetKeyDiscardsNothingAndSkipsEmptyReads) {
  test::use_headless_console("{Wait}{AltDown}{AltUp}x");
  EXPECT_EQ(get_key(), 'x');
}

TEST(HeadlessConsole, VirtualTimeAndTheToneLog) {
  const test::TemporaryDirectory dir;
  const std::string log = (dir.path() / "tones.txt").string();
  test::use_headless_console("", 3, log);
  sound_tone(20, 18);  // below 37 Hz: no sound and no wait
  EXPECT_EQ(tick_count(), 0);
  sound_tone(400, 2);
  pause_ticks(0);
  pause_ticks(-5);
  EXPECT_DOUBLE_EQ(tick_count(), 2);
  pause_ticks(18);
  EXPECT_DOUBLE_EQ(tick_count(), 20);
  install_console(nullptr);  // closes the log
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "0.000 on 400\n109.890 off\n");
}

TEST(HeadlessConsole, DumpFormat) {
  test::use_headless_console("");
  print_at("\x01\x10\x7F\xFF", 1, 1, 0x1F);
  screen_buffer().at(1, 5).ch = 0;
  locate(3, 7);
  show_cursor(false);
  set_border(5);
  const std::string dump = platform::dump_screen(screen_buffer());
  std::istringstream lines(dump);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line.substr(0, 12), "☺►⌂\u00A0 ");
  int count = 1;
  while (std::getline(lines, line) && line != "--") ++count;
  EXPECT_EQ(count, 25);
  std::getline(lines, line);
  EXPECT_EQ(line.substr(0, 10), "1F1F1F1F07");
  EXPECT_EQ(line.size(), 160u);
  for (int i = 0; i < 24; ++i) std::getline(lines, line);
  std::getline(lines, line);
  EXPECT_EQ(line, "-- cursor 3 7 off");
  std::getline(lines, line);
  EXPECT_EQ(line, "-- border 5");
}

}  // namespace
}  // namespace travo
