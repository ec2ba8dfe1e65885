#pragma once
// Runs the TRAVO program itself on the headless console, in a temporary directory of its own,
// and reads back the dump, the exit status and the tone log.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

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
  int status = -1;
  Dump dump;
  std::vector<Frame> frames;  // every screen shown during a pause, in order
  // The first frame whose rows contain the text, or nullptr.
  const Frame* frame_with(const std::string& text) const;
  std::string tones;
  std::string error_output;
};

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
  // Runs without the variable (TRAVO is set to dir() unless a test unsets it).
  void unset_env(const std::string& name) { unset_.insert(name); }
  // Another program of the project in TRAVO's place (the viewers SHOW and FANFARO).
  void set_program(const std::string& path) { program_ = path; }

  // Runs the program with the key script and arguments; the default arguments skip the opening.
  RunResult run(const std::string& keys, const std::vector<std::string>& args = {"/NFA"});

  void write_file(const std::string& name, const std::string& contents) const;
  std::string read_file(const std::string& name) const;

 private:
  std::filesystem::path dir_;
  std::map<std::string, std::string> env_;
  std::set<std::string> unset_;
  std::string program_ = TRAVO_BINARY;
};

// The program run once in a fresh directory of its own; a status other than 0 fails the test.
RunResult run_travo(const std::string& keys);

// n copies of a text.
std::string repeat(const std::string& text, int n);

// The frequencies of a tone log, in the order they sounded.
std::vector<int> tone_frequencies(const std::string& log);

}  // namespace travo::test
