// The start-up write check, the shell and the ways TRAVO ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/travo_process.h"

namespace travo {
namespace {

using test::TravoProcess;

TEST(Lifecycle, UnwritableFilesDirectoryAsksUntilEsc) {
  TravoProcess travo;
  travo.set_env("TRAVO", (travo.dir() / "missing").string());
  const auto asked = travo.run("x");
  EXPECT_EQ(asked.dump.text(2, 28, 24), "║ Remove the write     ║");
  const auto left = travo.run("x{Esc}");
  EXPECT_EQ(left.status, 0);
  EXPECT_FALSE(std::filesystem::exists(travo.dir() / "TRAVO.INI"));  // the settings were not loaded
  std::filesystem::create_directory(travo.dir() / "missing");
  const auto freed = travo.run("");
  EXPECT_EQ(freed.dump.text(1, 4, 4), "Path");
  EXPECT_FALSE(std::filesystem::exists(travo.dir() / "missing" / "LIKE-WOW.MAN"));
}

TEST(Lifecycle, ShellRunsTheCommandInterpreterAndComesBackToTheMainScreen) {
  TravoProcess travo;
  const auto script = travo.dir() / "interpreter.sh";
  std::ofstream(script) << "#!/bin/sh\necho ran > \"$PWD/shell-ran\"\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  travo.set_env("COMSPEC", script.string());
  const auto r = travo.run("{Alt+L}D");
  EXPECT_EQ(r.status, 0) << r.error_output;
  EXPECT_TRUE(std::filesystem::exists(travo.dir() / "shell-ran"));
  TravoProcess plain;
  const auto main_screen = plain.run("");
  EXPECT_TRUE(r.dump.rows == main_screen.dump.rows);  // the full main screen, no pull-down
  EXPECT_TRUE(r.dump.attrs == main_screen.dump.attrs);
}

TEST(Lifecycle, AnInterpreterThatCannotStartIsUnrecoverable) {
  TravoProcess travo;
  travo.set_env("COMSPEC", (travo.dir() / "no-such-shell").string());
  const auto r = travo.run("{Alt+T}E7{Enter}{Esc}{Alt+L}D");
  EXPECT_EQ(r.status, 0);  // the error trap ends with 0 whatever error level was chosen
  EXPECT_EQ(r.dump.text(2, 34, 13), "Unrecoverable");
}

}  // namespace
}  // namespace travo
