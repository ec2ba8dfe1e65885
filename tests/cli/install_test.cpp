// cmake --install into a temporary prefix: the three programs, their manual pages, which man
// shows without a warning, and travo's bash completion.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/command_run.h"
#include "support/files.h"

namespace travo {
namespace {

namespace fs = std::filesystem;

TEST(Install, ProgramsAndManualPagesUnderThePrefix) {
  const test::TemporaryDirectory installed;
  const fs::path prefix = installed.path() / "prefix";
  const test::KeptAsItWas manifest(test::kInstallManifest);
  const test::CommandResult install =
      test::run_command({{"--install", TRAVO_BUILD_DIR, "--prefix", prefix.string()}, "", {}, {}, TRAVO_CMAKE_COMMAND});
  ASSERT_EQ(install.status, 0) << install.out << install.err;
  for (const std::string program : {"travo", "show", "fanfaro"}) {
    SCOPED_TRACE(program);
    const fs::path bin = prefix / "bin" / program;
    ASSERT_TRUE(fs::exists(bin));
    EXPECT_NE(fs::status(bin).permissions() & fs::perms::owner_exec, fs::perms::none);
    // Compressed as Debian keeps them, where gzip was there at build time.
    EXPECT_TRUE(fs::exists(prefix / "share/man/man1" / (program + ".1.gz")) ||
                fs::exists(prefix / "share/man/man1" / (program + ".1")));
  }
  const fs::path completion = prefix / "share/bash-completion/completions/travo";
  ASSERT_TRUE(fs::exists(completion));
  EXPECT_EQ(fs::file_size(completion), fs::file_size(fs::path(TRAVO_SOURCE_DIR) / "completions/travo"));
  // The installed travo runs from its new place.
  const test::CommandResult version = test::run_command({{"--version"}, "", {{"HOME", prefix.string()}}, prefix,
                                                         (prefix / "bin/travo").string()});
  EXPECT_EQ(version.out, "travo 1.0.0\n");

  if (test::run_command({{"-c", "command -v man"}, "", {}, {}, "/bin/sh"}).status != 0) GTEST_SKIP() << "man is not installed";
  for (const std::string page : {"travo", "show", "fanfaro"}) {
    SCOPED_TRACE(page);
    fs::path path = prefix / "share/man/man1" / (page + ".1.gz");
    if (!fs::exists(path)) path.replace_extension();
    const test::CommandResult shown =
        test::run_command({{"man", "--warnings", "-l", path.string()}, "", {{"MANWIDTH", "80"}, {"MANPAGER", "cat"}, {"PAGER", "cat"}},
                           {}, "/usr/bin/env"});
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.err, "") << "man warns about " << page;
    EXPECT_NE(shown.out.find("NAME"), std::string::npos);
    EXPECT_NE(shown.out.find("SYNOPSIS"), std::string::npos);
  }
  fs::path travo_path = prefix / "share/man/man1/travo.1.gz";
  if (!fs::exists(travo_path)) travo_path.replace_extension();
  const std::string travo_page =
      test::run_command({{"man", "-l", travo_path.string()}, "",
                         {{"MANWIDTH", "80"}, {"MANPAGER", "cat"}}, {}, "/usr/bin/env"}).out;
  for (const std::string part : {"KEYS", "FILES", "ENVIRONMENT", "travo path", "travo bc", "travo stats", "--sight-height",
                                 "TRAVO_CONSOLE", "TRAVO.INI"})
    EXPECT_NE(travo_page.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace travo
