#pragma once
// Files as tests read and write them whole.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace travo::test {

// Every byte of the file; empty when it cannot be read.
inline std::string file_contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file name in the test's temporary folder that no other test process uses at the same time
// (the suite runs its tests in parallel processes that share that folder).
inline std::string scratch_path(const std::string& name) {
  return ::testing::TempDir() + "/" + std::to_string(::getpid()) + "-" + name;
}

// TRAVO.INI with the default settings, as a run creates it without "/NFA".
inline const std::string kDefaultSettingsFile = "112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1\r\n";

}  // namespace travo::test
