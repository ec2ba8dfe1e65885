// The README's set-up: its start command builds the three programs and nothing else (the tests and
// benchmarks are the test command's), and it names everything configuring the build requires.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_run.h"
#include "support/files.h"

namespace travo {
namespace {

namespace fs = std::filesystem;

std::string readme() { return test::file_contents(fs::path(TRAVO_SOURCE_DIR) / "README.md"); }

// The set-up section: from its heading to the next one.
std::string setup_section() {
  const std::string text = readme();
  const std::size_t start = text.find("## Set-up on a fresh machine");
  if (start == std::string::npos) return {};
  return text.substr(start, text.find("\n## ", start + 1) - start);
}

// The command shown (indented by four blanks) after the line that begins with the caption.
std::string command_after(const std::string& caption) {
  std::istringstream in(setup_section());
  std::string line;
  bool captioned = false;
  while (std::getline(in, line)) {
    if (line.starts_with(caption)) captioned = true;
    if (captioned && line.starts_with("    ")) return line.substr(4);
  }
  return {};
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

// The targets of the command's "cmake --build build" step; empty when it builds them all.
std::vector<std::string> build_targets(const std::string& command) {
  const std::size_t build = command.find("cmake --build build");
  EXPECT_NE(build, std::string::npos) << command;
  const std::size_t end = command.find("&&", build);
  const std::vector<std::string> step = words(command.substr(build, end == std::string::npos ? end : end - build));
  std::vector<std::string> targets;
  bool listing = false;
  for (const std::string& word : step) {
    if (word.starts_with("--")) listing = word == "--target";
    else if (listing) targets.push_back(word);
  }
  return targets;
}

std::string ninja_program() {
  std::string path = test::run_command({{"-c", "command -v ninja"}, "", {}, {}, "/bin/sh"}).out;
  while (!path.empty() && path.back() == '\n') path.pop_back();
  return path;
}

TEST(ReadmeSetup, TheStartCommandBuildsTheProgramsAndNothingElse) {
  const std::string command = command_after("Build and start TRAVO");
  ASSERT_FALSE(command.empty());
  EXPECT_TRUE(command.ends_with("&& ./build/travo")) << command;
  const std::vector<std::string> targets = build_targets(command);
  EXPECT_EQ(targets, (std::vector<std::string>{"travo", "show", "fanfaro"})) << command;

  // What building those targets runs, read from this build tree's own rules.
  const std::string ninja = ninja_program();
  if (ninja.empty() || !fs::exists(fs::path(TRAVO_BUILD_DIR) / "build.ninja")) GTEST_SKIP() << "not a Ninja build";
  std::vector<std::string> args = {"-C", TRAVO_BUILD_DIR, "-t", "commands"};
  args.insert(args.end(), targets.begin(), targets.end());
  const test::CommandResult steps = test::run_command({args, "", {}, {}, ninja});
  ASSERT_EQ(steps.status, 0) << steps.err;
  for (const std::string program : {"travo", "show", "fanfaro"})
    EXPECT_NE(steps.out.find("-o " + program + " "), std::string::npos) << program << " is not linked";
  int others = 0;
  std::string first_other;
  for (const std::string& step : test::text_lines(steps.out)) {
    for (const std::string other : {"/tests/", "/bench/", "travo_tests", "travo_bench", "gtest", "benchmark"}) {
      if (step.find(other) == std::string::npos) continue;
      if (others++ == 0) first_other = step;
      break;
    }
  }
  EXPECT_EQ(others, 0) << "steps for the tests or benchmarks, the first: " << first_other;
}

TEST(ReadmeSetup, TheTestCommandBuildsEverythingAndRunsTheTests) {
  const std::string command = command_after("Build and run every test");
  ASSERT_FALSE(command.empty());
  EXPECT_TRUE(build_targets(command).empty()) << command;
  EXPECT_NE(command.find("&& ctest --test-dir build"), std::string::npos) << command;
}

// Each package that configuring requires is named where the README says what the build needs.
TEST(ReadmeSetup, NamesEverythingConfiguringRequires) {
  const std::map<std::string, std::string> named_as = {
      {"Curses", "ncursesw"},     {"Python3", "Python 3"},           {"GTest", "GoogleTest"},
      {"benchmark", "Google Benchmark"}, {"Threads", "a C++20 compiler"},  // threads come with its library
  };
  const std::string section = std::regex_replace(setup_section(), std::regex(R"(\s+)"), " ");  // lines wrap
  const std::string cmake = test::file_contents(fs::path(TRAVO_SOURCE_DIR) / "CMakeLists.txt");
  const std::regex required(R"(find_package\((\w+)[^)]*\bREQUIRED\b)");
  int found = 0;
  for (auto it = std::sregex_iterator(cmake.begin(), cmake.end(), required); it != std::sregex_iterator(); ++it) {
    const std::string package = (*it)[1];
    ++found;
    const auto name = named_as.find(package);
    ASSERT_NE(name, named_as.end()) << package << ": name it in the README's set-up, and here";
    EXPECT_NE(section.find(name->second), std::string::npos) << package << " as " << name->second;
  }
  EXPECT_GE(found, 5);
}

}  // namespace
}  // namespace travo
