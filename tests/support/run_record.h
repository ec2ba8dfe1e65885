#pragma once
// Keeps what a test's run of travo, show or fanfaro took in, so that the run can be replayed
// against another build and its outputs compared (scripts/compare_outputs.py). Nothing is kept
// unless TRAVO_TEST_RECORD names a folder: each run then gets a case folder there, named by its
// test, holding the program, its arguments, working directory, environment (and which names the
// test set), standard input, where standard error went, and a tar of the temporary folders the
// run could see, taken just before it started.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace travo::test {

struct RecordedRun {
  bool own_input = false;                  // standard input given (a command); else /dev/null
  std::string program;                     // as started: a program of the build, a copy of one, or
                                           // /usr/bin/timeout in front of one
  std::vector<std::string> args;           // without the program's name
  std::filesystem::path cwd;
  std::vector<std::string> env;            // NAME=VALUE, the run's whole environment
  std::set<std::string> chosen;            // the names the test set
  std::string input;                       // standard input, when own_input
  std::filesystem::path stderr_to;         // where standard error went; empty: collected apart
};

// Writes the case folder when TRAVO_TEST_RECORD asks for it; a run of another program is passed
// over. A failure to record fails the test.
void record_run(const RecordedRun& run);

// The name of the variable; a run's environment never carries it.
inline constexpr const char* kRecordVariable = "TRAVO_TEST_RECORD";

}  // namespace travo::test
