#pragma once
// Files as tests read and write them whole, and the temporary directory a test keeps them in.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace travo::test {

// Every byte of the file; empty when it cannot be read.
inline std::string file_contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the text as the file's every byte; gives the file's path as text, for a command line.
inline std::string write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

// TRAVO.INI with the default settings, as a run creates it without "/NFA".
inline const std::string kDefaultSettingsFile = "112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1\r\n";

// A directory of the test's own under the temporary directory, removed with all it holds when the
// test is done.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "travo-tmp-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A file outside the test's own directory that a tool the test runs writes to: what it held before
// (or its absence) is put back when the test is done.
class KeptAsItWas {
 public:
  explicit KeptAsItWas(std::filesystem::path path) : path_(std::move(path)) {
    had_ = std::filesystem::exists(path_);
    if (had_) contents_ = file_contents(path_);
  }
  ~KeptAsItWas() {
    std::error_code ignored;
    if (had_) {
      std::ofstream(path_, std::ios::binary) << contents_;
    } else {
      std::filesystem::remove(path_, ignored);
    }
  }
  KeptAsItWas(const KeptAsItWas&) = delete;
  KeptAsItWas& operator=(const KeptAsItWas&) = delete;

 private:
  std::filesystem::path path_;
  bool had_ = false;
  std::string contents_;
};

#ifdef TRAVO_BUILD_DIR
// The list of the files installed, which cmake --install and cpack always write into the build
// directory.
inline const std::filesystem::path kInstallManifest = std::filesystem::path(TRAVO_BUILD_DIR) / "install_manifest.txt";
#endif

}  // namespace travo::test
