#include "support/travo_process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "codepage/cp437.h"
#include "support/files.h"
#include "support/run_here.h"
#include "support/run_record.h"
#include "support/text.h"

extern char** environ;

namespace travo::test {

std::string Dump::text(int row, int col, int n) const {
  std::string out;
  if (row < 1 || row > static_cast<int>(rows.size())) return out;
  const std::u32string& line = rows[static_cast<std::size_t>(row - 1)];
  for (int i = 0; i < n && col - 1 + i < static_cast<int>(line.size()); ++i)
    codepage::append_utf8(out, line[static_cast<std::size_t>(col - 1 + i)]);
  return out;
}

int Dump::attr(int row, int col) const {
  if (row < 1 || row > static_cast<int>(attrs.size())) return -1;
  return std::stoi(attrs[static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>((col - 1) * 2), 2),
                   nullptr, 16);
}

Dump parse_dump(const std::string& raw) {
  Dump dump;
  dump.raw = raw;
  std::istringstream in(raw);
  std::string line;
  for (int r = 0; r < 25 && std::getline(in, line); ++r) dump.rows.push_back(to_u32(line));
  std::getline(in, line);  // --
  for (int r = 0; r < 25 && std::getline(in, line); ++r) dump.attrs.push_back(line);
  std::string on_off;
  if (std::getline(in, line)) {
    std::istringstream cursor(line);
    std::string dashes, word;
    cursor >> dashes >> word >> dump.cursor_row >> dump.cursor_col >> on_off;
    dump.cursor_on = on_off == "on";
  }
  if (std::getline(in, line)) {
    std::istringstream border(line);
    std::string dashes, word;
    border >> dashes >> word >> dump.border;
  }
  return dump;
}

TravoProcess::TravoProcess() {
  std::string pattern = (std::filesystem::temp_directory_path() / "travo-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  dir_ = pattern;
  env_["TRAVO_CONSOLE"] = "headless";
  env_["TRAVO_DUMP"] = (dir_ / "dump.txt").string();
  env_["TRAVO_TONES"] = (dir_ / "tones.txt").string();
  env_["TRAVO_FRAMES"] = (dir_ / "frames.txt").string();
  // Files the program writes (the settings, saved screens) stay in this run's own directory, not
  // beside the program, where parallel runs would meet.
  env_["TRAVO"] = dir_.string();
  env_["HOME"] = dir_.string();
  env_["XDG_CONFIG_HOME"] = (dir_ / ".config").string();
}

TravoProcess::~TravoProcess() {
  std::error_code ignored;
  // Read-only files and folders a test left behind must not stop the clean-up.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_, ignored))
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(dir_, ignored);
}

EnvironmentChange TravoProcess::environment_for(const std::string& keys) const {
  // What the run must not take from the test's own environment.
  EnvironmentChange change{{"TRAVO", std::nullopt}, {"TRAVO_KEYS", std::nullopt}, {"TRAVO_KEYS_FILE", std::nullopt},
                           {"TRAVO_DISPLAY", std::nullopt}};
  for (const auto& [name, value] : env_) change[name] = value;
  for (const auto& name : unset_) change[name] = std::nullopt;
  if (!unset_.count("TRAVO_KEYS")) change["TRAVO_KEYS"] = keys;
  return change;
}

RunResult TravoProcess::run(const std::string& keys, const std::vector<std::string>& args) {
  std::filesystem::remove(dir_ / "dump.txt");
  std::filesystem::remove(dir_ / "tones.txt");
  std::filesystem::remove(dir_ / "frames.txt");
  const std::filesystem::path errors = dir_ / "stderr.txt";
  const EnvironmentChange environment = environment_for(keys);
  record_run({false, program_, args, dir_, environment_strings(environment), chosen_names(environment), "", errors});

  RunResult result;
  if (needs_own_process()) {
    run_in_child(environment, args, errors, result);
  } else {
    const HereRun here = run_travo_here(dir_, environment, args, errors, kTimeLimitSeconds);
    result.status = here.status;
    result.peak_memory_kb = here.peak_memory_kb;
  }
  result.dump = parse_dump(file_contents(dir_ / "dump.txt"));
  result.tones = file_contents(dir_ / "tones.txt");
  result.frames = parse_frames(file_contents(dir_ / "frames.txt"));
  result.error_output = file_contents(errors);
  return result;
}

std::vector<std::string> TravoProcess::environment_strings(const EnvironmentChange& environment) {
  std::vector<std::string> env_strings;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!environment.count(entry.substr(0, entry.find('=')))) env_strings.push_back(entry);
  }
  for (const auto& [name, value] : environment) {
    if (value) env_strings.push_back(name + "=" + *value);
  }
  return env_strings;
}

std::set<std::string> TravoProcess::chosen_names(const EnvironmentChange& environment) {
  std::set<std::string> names;
  for (const auto& [name, value] : environment)
    if (value) names.insert(name);
  return names;
}

void TravoProcess::run_in_child(const EnvironmentChange& environment, const std::vector<std::string>& args,
                                const std::filesystem::path& errors, RunResult& result) const {
  std::vector<std::string> env_strings = environment_strings(environment);

  std::string program = program_;
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(dir_.c_str()) != 0) _exit(126);
    if (!freopen(errors.c_str(), "w", stderr)) _exit(126);
    if (!freopen("/dev/null", "r", stdin)) _exit(126);
    std::vector<char*> argv{program.data()};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env_strings) envp.push_back(e.data());
    envp.push_back(nullptr);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeLimitSeconds);
  while (wait4(child, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      wait4(child, &status, 0, &usage);
      result.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  result.peak_memory_kb = usage.ru_maxrss;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void TravoProcess::write_file(const std::string& name, const std::string& contents) const {
  std::ofstream out(dir_ / name, std::ios::binary);
  out << contents;
}

std::string TravoProcess::read_file(const std::string& name) const { return file_contents(dir_ / name); }

std::vector<Frame> parse_frames(const std::string& raw) {
  std::vector<Frame> frames;
  static const std::string kMark = "-- frame at ";
  std::size_t start = 0;
  while (start < raw.size()) {
    const std::size_t mark = raw.find(kMark, start);
    if (mark == std::string::npos) break;
    const std::size_t end = raw.find('\n', mark);
    Frame frame;
    frame.dump = parse_dump(raw.substr(start, mark - start));
    frame.ms = std::stod(raw.substr(mark + kMark.size()));
    frames.push_back(std::move(frame));
    start = end == std::string::npos ? raw.size() : end + 1;
  }
  return frames;
}

const Frame* RunResult::frame_with(const std::string& text) const {
  for (const Frame& frame : frames)
    for (int row = 1; row <= 25; ++row)
      if (frame.dump.row(row).find(text) != std::string::npos) return &frame;
  return nullptr;
}

RunResult TravoProcess::run_ok(const std::string& keys, const std::vector<std::string>& args) {
  RunResult result = run(keys, args);
  EXPECT_EQ(result.status, 0) << result.error_output;
  return result;
}

RunResult run_travo(const std::string& keys) { return TravoProcess().run_ok(keys); }

std::string repeat(const std::string& text, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

std::vector<int> tone_frequencies(const std::string& log) {
  std::vector<int> out;
  std::istringstream in(log);
  std::string time, state;
  while (in >> time >> state) {
    if (state != "on") continue;
    int hertz = 0;
    in >> hertz;
    out.push_back(hertz);
  }
  return out;
}

}  // namespace travo::test
