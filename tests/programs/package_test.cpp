// cpack -G DEB in the build directory: a Debian package with the three programs in /usr/bin, their
// manual pages compressed, and travo's bash completion, that runs once unpacked.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_run.h"
#include "support/files.h"

namespace travo {
namespace {

namespace fs = std::filesystem;

bool have(const std::string& program) {
  return test::run_command({{"-c", "command -v " + program}, "", {}, {}, "/bin/sh"}).status == 0;
}

// The package is made once for the tests below, outside the build directory, from what
// cmake --install puts there.
class DebianPackage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!have("dpkg-deb")) return;
    std::string pattern = (fs::temp_directory_path() / "travo-package-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    dir_ = pattern;
    const test::KeptAsItWas manifest(test::kInstallManifest);
    made_ = test::run_command(
        {{"--config", std::string(TRAVO_BUILD_DIR) + "/CPackConfig.cmake", "-G", "DEB", "-B", dir_.string()}, "", {},
         dir_, TRAVO_CPACK_COMMAND});
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().extension() == ".deb") package_ = entry.path();
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }
  void SetUp() override {
    if (!have("dpkg-deb")) GTEST_SKIP() << "dpkg-deb is not installed";
    ASSERT_EQ(made_.status, 0) << made_.out << made_.err;
    ASSERT_FALSE(package_.empty()) << made_.out;
  }

  static std::string deb(const std::vector<std::string>& args) {
    std::vector<std::string> command = {"dpkg-deb"};
    command.insert(command.end(), args.begin(), args.end());
    const test::CommandResult r = test::run_command({command, "", {}, dir_, "/usr/bin/env"});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
  }

  static inline fs::path dir_;
  static inline fs::path package_;
  static inline test::CommandResult made_;
};

TEST_F(DebianPackage, HoldsTheProgramsTheirManualPagesAndTheCompletion) {
  std::string architecture = test::run_command({{"dpkg", "--print-architecture"}, "", {}, {}, "/usr/bin/env"}).out;
  architecture.erase(architecture.find_last_not_of('\n') + 1);
  EXPECT_EQ(package_.filename().string(), std::string("travo_") + TRAVO_VERSION + "_" + architecture + ".deb");
  // The files, with their modes, leaving out the directories.
  std::vector<std::string> files;
  for (const std::string& line : test::text_lines(deb({"-c", package_.string()}))) {
    if (line.starts_with("d")) continue;
    files.push_back(line.substr(0, 10) + " " + line.substr(line.rfind(' ') + 1));
  }
  std::sort(files.begin(), files.end());
  const std::vector<std::string> expected = {
      "-rw-r--r-- ./usr/share/bash-completion/completions/travo",
      "-rw-r--r-- ./usr/share/doc/travo/copyright",
      "-rw-r--r-- ./usr/share/man/man1/fanfaro.1.gz",
      "-rw-r--r-- ./usr/share/man/man1/show.1.gz",
      "-rw-r--r-- ./usr/share/man/man1/travo.1.gz",
      "-rwxr-xr-x ./usr/bin/fanfaro",
      "-rwxr-xr-x ./usr/bin/show",
      "-rwxr-xr-x ./usr/bin/travo",
  };
  EXPECT_EQ(files, expected);

  EXPECT_EQ(deb({"-f", package_.string(), "Package"}), "travo\n");
  EXPECT_EQ(deb({"-f", package_.string(), "Version"}), std::string(TRAVO_VERSION) + "\n");
  const std::string maintainer = deb({"-f", package_.string(), "Maintainer"});
  EXPECT_NE(maintainer, "\n");
  EXPECT_EQ(maintainer.find("example."), std::string::npos) << maintainer;  // no made-up address
  // It depends on the package of every library its programs load.
  const std::string depends = deb({"-f", package_.string(), "Depends"});
  EXPECT_NE(depends.find("libc6"), std::string::npos) << depends;
  const fs::path root = dir_ / "depends-root";
  deb({"-x", package_.string(), root.string()});
  const std::map<std::string, std::string> package_of = {
      {"libc.so.6", "libc6"},         {"libm.so.6", "libc6"},           {"libstdc++.so.6", "libstdc++6"},
      {"libgcc_s.so.1", "libgcc-s1"}, {"libtinfo.so.6", "libtinfo6"},   {"libncursesw.so.6", "libncursesw6"},
      {"libformw.so.6", "libncursesw6"},
      {"libasound.so.2", "libasound2"}, {"libasan.so.8", "libasan8"}, {"libubsan.so.1", "libubsan1"}};  // sanitized
  for (const std::string program : {"travo", "show", "fanfaro"}) {
    for (const std::string& library : test::needed_libraries(root / "usr/bin" / program)) {
      // The dynamic loader, named for the machine (ld-linux-x86-64.so.2), comes with the C library.
      const auto package = package_of.find(library.starts_with("ld-linux") ? std::string("libc.so.6") : library);
      ASSERT_NE(package, package_of.end()) << program << " loads " << library << ", which no package here provides";
      EXPECT_NE(depends.find(package->second), std::string::npos) << program << " loads " << library << ": " << depends;
    }
  }
  for (const std::string& line : test::text_lines(deb({"-f", package_.string(), "Description"})))
    EXPECT_LE(line.size(), 80u) << line;
}

// The copyright file, in Debian's machine-readable form, gives LICENSE's holders and terms.
TEST_F(DebianPackage, HoldsTheMitLicenceAsItsCopyright) {
  const fs::path root = dir_ / "copyright-root";
  deb({"-x", package_.string(), root.string()});
  const std::string copyright = test::file_contents(root / "usr/share/doc/travo/copyright");
  const std::vector<std::string> lines = test::text_lines(copyright);
  ASSERT_GE(lines.size(), 6u) << copyright;
  EXPECT_EQ(lines[0], "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
  EXPECT_NE(copyright.find("\nFiles: *\n"), std::string::npos);
  EXPECT_NE(copyright.find("\nLicense: Expat\n"), std::string::npos);  // Debian's name for the MIT licence
  const std::string licence = test::file_contents(fs::path(TRAVO_SOURCE_DIR) / "LICENSE");
  const std::string holders = licence.substr(licence.find("Copyright (c) ") + 14);
  EXPECT_NE(copyright.find("\nCopyright: " + holders.substr(0, holders.find('\n')) + "\n"), std::string::npos);
  bool in_terms = false;
  for (const std::string& line : test::text_lines(licence)) {
    in_terms = in_terms || line.starts_with("Permission is hereby granted");
    if (!in_terms) continue;
    EXPECT_NE(copyright.find("\n " + (line.empty() ? std::string(".") : line) + "\n"), std::string::npos) << line;
  }
  EXPECT_TRUE(in_terms);
}

TEST_F(DebianPackage, RunsOnceUnpacked) {
  const fs::path root = dir_ / "root";
  deb({"-x", package_.string(), root.string()});
  const test::CommandResult version =
      test::run_command({{"--version"}, "", {{"HOME", dir_.string()}}, dir_, (root / "usr/bin/travo").string()});
  EXPECT_EQ(version.out, std::string("travo ") + TRAVO_VERSION + "\n");
  const test::CommandResult page =
      test::run_command({{"gzip", "-dc", (root / "usr/share/man/man1/travo.1.gz").string()}, "", {}, dir_, "/usr/bin/env"});
  EXPECT_EQ(page.out, test::file_contents(fs::path(TRAVO_SOURCE_DIR) / "man/travo.1"));
  EXPECT_EQ(test::file_contents(root / "usr/share/bash-completion/completions/travo"),
            test::file_contents(fs::path(TRAVO_SOURCE_DIR) / "completions/travo"));
}

}  // namespace
}  // namespace travo
