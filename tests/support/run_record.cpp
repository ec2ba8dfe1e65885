#include "support/run_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

namespace travo::test {
namespace {

namespace fs = std::filesystem;

// The build's program a path runs, by its name ("travo"), or empty for any other program.
std::string build_program(const fs::path& path) {
  static const std::map<std::string, fs::path> programs = {
      {"travo", TRAVO_BINARY}, {"show", SHOW_BINARY}, {"fanfaro", FANFARO_BINARY}};
  std::error_code ignored;
  for (const auto& [name, built] : programs) {
    if (fs::equivalent(path, built, ignored)) return name;
    // A copy of the program (where a hard link could not be made) has its name and size.
    if (path.filename() == name && fs::is_regular_file(path, ignored) &&
        fs::file_size(path, ignored) == fs::file_size(built, ignored))
      return name;
  }
  return {};
}

// The program and its arguments with a leading "/usr/bin/timeout DURATION" taken away.
struct Started {
  std::string program;
  std::vector<std::string> args;
};
Started without_timeout(const RecordedRun& run) {
  Started started{run.program, run.args};
  if (fs::path(run.program).filename() == "timeout" && started.args.size() >= 2) {
    started.program = started.args[1];
    started.args.erase(started.args.begin(), started.args.begin() + 2);
  }
  return started;
}

bool is_name_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

// The folders directly in the temporary directory that a text names.
void add_roots(const std::string& text, std::set<fs::path>& roots) {
  const std::string temp = fs::temp_directory_path().string() + "/";
  for (std::size_t at = text.find(temp); at != std::string::npos; at = text.find(temp, at + 1)) {
    std::size_t end = at + temp.size();
    while (end < text.size() && is_name_char(text[end])) ++end;
    const fs::path folder = text.substr(at, end - at);
    std::error_code ignored;
    if (end > at + temp.size() && fs::is_directory(folder, ignored)) roots.insert(folder);
  }
}

std::set<fs::path> roots_of(const RecordedRun& run, const Started& started) {
  std::set<fs::path> roots;
  add_roots(run.cwd.string(), roots);
  add_roots(run.stderr_to.string(), roots);
  add_roots(run.input, roots);
  for (const std::string& arg : started.args) add_roots(arg, roots);
  for (const std::string& entry : run.env) {
    const std::string name = entry.substr(0, entry.find('='));
    if (run.chosen.count(name)) add_roots(entry.substr(name.size() + 1), roots);
  }
  return roots;
}

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::string nul_list(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += item + '\0';
  return out;
}

std::string quoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The roots as tar members named by their own folder names; the programs copied into them are
// left out (a replay runs the build it is given).
void write_roots_tar(const fs::path& tar, const std::set<fs::path>& roots) {
  std::string command = "tar -cf " + quoted(tar.string());
  for (const fs::path& root : roots) {
    std::error_code ignored;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
      if (it->is_regular_file(ignored) && !build_program(it->path()).empty())
        command += " --exclude=" + quoted(fs::relative(it->path(), root.parent_path(), ignored).string());
    }
  }
  for (const fs::path& root : roots)
    command += " -C " + quoted(root.parent_path().string()) + " " + quoted(root.filename().string());
  command += " 2>/dev/null";
  // A file the run cannot read either is left out with a warning; the tar is written all the same.
  if (std::system(command.c_str()) == -1) ADD_FAILURE() << "cannot run tar";
}

// A folder of its own for each run of a test, in the order the test makes them.
fs::path case_folder(const fs::path& corpus) {
  static int runs = 0;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "outside-a-test";
  for (char& c : name)
    if (!is_name_char(c)) c = '_';
  const std::string count = std::to_string(++runs);
  name += "#" + std::string(count.size() < 3 ? 3 - count.size() : 0, '0') + count;
  fs::path folder = corpus / name;
  for (int again = 2; fs::exists(folder); ++again) folder = corpus / (name + "~" + std::to_string(again));
  return folder;
}

}  // namespace

void record_run(const RecordedRun& run) {
  const char* corpus = std::getenv(kRecordVariable);
  if (corpus == nullptr || *corpus == '\0') return;
  const Started started = without_timeout(run);
  const std::string program = build_program(started.program);
  if (program.empty()) return;
  std::error_code failed;
  fs::create_directories(corpus, failed);
  const fs::path folder = case_folder(corpus);
  if (failed || !fs::create_directory(folder, failed)) {
    ADD_FAILURE() << "cannot make " << folder << ": " << failed.message();
    return;
  }
  std::vector<std::string> env, chosen(run.chosen.begin(), run.chosen.end());
  for (const std::string& entry : run.env)
    if (!entry.starts_with(std::string(kRecordVariable) + "=")) env.push_back(entry);
  const std::set<fs::path> roots = roots_of(run, started);
  std::vector<std::string> root_names;
  for (const fs::path& root : roots) root_names.push_back(root.string());
  write_file(folder / "mode", run.own_input ? "command" : "process");
  write_file(folder / "program", program);
  write_file(folder / "cwd", run.cwd.string());
  write_file(folder / "args", nul_list(started.args));
  write_file(folder / "env", nul_list(env));
  write_file(folder / "set", nul_list(chosen));
  write_file(folder / "stdin", run.input);
  write_file(folder / "stderr_to", run.stderr_to.string());
  write_file(folder / "roots", nul_list(root_names));
  if (!roots.empty()) write_roots_tar(folder / "roots.tar", roots);
}

}  // namespace travo::test
