#pragma once
// Runs the TRAVO program itself on the headless console, in a temporary directory of its own,
// and reads back the dump, the exit status and the tone log.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/run_here.h"

namespace travo::test {

struct Dump {
  std::vector<std::u32string> rows;  // 25 rows of 80 characters
  std::vector<std::string> attrs;    // 25 rows of 160 hex digits
  int cursor_row = 0;
  int cursor_col = 0;
  bool cursor_on = false;
  int border = -1;
  std::string raw;

  // n characters from (row, col) as UTF-8.
  std::string text(int row, int col, int n) const;
  std::string row(int r) const { return text(r, 1, 80); }
  int attr(int row, int col) const;
};

Dump parse_dump(const std::string& raw);

// A screen the program showed while virtual time advanced (a pause, a tone), and when.
struct Frame {
  Dump dump;
  double ms = 0;
};
std::vector<Frame> parse_frames(const std::string& raw);

struct RunResult {
  int status = -1;  // 128 + the signal when a signal ended it
  bool timed_out = false;  // killed after TravoProcess::kTimeLimit (a run in its own process)
  long peak_memory_kb = 0;  // of a run in its own process; else of the whole test process
  Dump dump;
  std::vector<Frame> frames;  // every screen shown during a pause, in order
  // The first frame whose rows contain the text, or nullptr.
  const Frame* frame_with(const std::string& text) const;
  std::string tones;
  std::string error_output;
};

// TRAVO in a temporary directory of its own, run on the headless console as many times as a
// test likes. A run of TRAVO's full screen happens inside the test's process (see run_here.h),
// unless the test asks for a process of its own or runs another program.
class TravoProcess {
 public:
  TravoProcess();
  ~TravoProcess();
  TravoProcess(const TravoProcess&) = delete;
  TravoProcess& operator=(const TravoProcess&) = delete;

  // The program's working directory (also where TRAVO.INI lands unless TRAVO says otherwise).
  const std::filesystem::path& dir() const { return dir_; }
  void set_env(const std::string& name, const std::string& value) {
    env_[name] = value;
    unset_.erase(name);
  }
  // Runs without the variable (TRAVO is set to dir() unless a test unsets it; TRAVO_KEYS too,
  // which run sets otherwise).
  void unset_env(const std::string& name) { unset_.insert(name); }
  // Another program of the project in TRAVO's place (the viewers SHOW and FANFARO), always in a
  // process of its own.
  void set_program(const std::string& path) { program_ = path; }
  // Each run in a process of its own, for what only a process shows: two runs at the same time,
  // the memory one run takes.
  void use_own_process() { own_process_ = true; }

  // A run that has not ended by then is killed: a hang fails its test instead of the whole suite.
  static constexpr int kTimeLimitSeconds = 30;

  // Runs the program with the key script and arguments; the default arguments skip the opening.
  RunResult run(const std::string& keys, const std::vector<std::string>& args = {"/NFA"});
  // The same, for a run that must end with status 0: another status fails the test.
  RunResult run_ok(const std::string& keys, const std::vector<std::string>& args = {"/NFA"});

  void write_file(const std::string& name, const std::string& contents) const;
  std::string read_file(const std::string& name) const;

 private:
  std::filesystem::path dir_;
  std::map<std::string, std::string> env_;
  std::set<std::string> unset_;
  std::string program_ = TRAVO_BINARY;
  bool own_process_ = false;

  bool needs_own_process() const { return own_process_ || program_ != TRAVO_BINARY; }
  EnvironmentChange environment_for(const std::string& keys) const;
  // The whole environment of a run, and the names the test set in it.
  static std::vector<std::string> environment_strings(const EnvironmentChange& environment);
  static std::set<std::string> chosen_names(const EnvironmentChange& environment);
  void run_in_child(const EnvironmentChange& environment, const std::vector<std::string>& args,
                    const std::filesystem::path& errors, RunResult& result) const;
};

// The program run once in a fresh directory of its own; a status other than 0 fails the test.
RunResult run_travo(const std::string& keys);

// n copies of a text.
std::string repeat(const std::string& text, int n);

// The frequencies of a tone log, in the order they sounded.
std::vector<int> tone_frequencies(const std::string& log);

}  // namespace travo::test
