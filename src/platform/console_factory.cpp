#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/headless_console.h"
#include "platform/key_script.h"
#include "platform/regular_file.h"
#include "platform/terminal_console.h"

namespace travo::platform {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Who the messages are from, and how the run ends when it cannot start.
struct Caller {
  std::string program;
  RunEnding ending;
};

// A fault in the console's own inputs: one line for the script's author, status 2, nothing run.
[[noreturn]] void input_error(const Caller& caller, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", caller.program.c_str(), message.c_str());
  end_run(caller.ending, 2);
}

// The whole file, or an error for a file that is not a regular one, cannot be read, or is larger
// than a key script may be (/dev/zero, say, would never end).
std::string read_key_script_file(const Caller& program, const std::string& file) {
  const std::string named = "the key script " + file + " (TRAVO_KEYS_FILE)";
  const OpenedFile opened = open_regular_file(file, FileUse::Read);
  if (opened.fd < 0) input_error(program, "cannot read " + named + ": " + opened.reason);
  auto refuse = [&](const std::string& reason) {
    ::close(opened.fd);
    input_error(program, "cannot read " + named + ": " + reason);
  };
  struct stat st {};
  if (::fstat(opened.fd, &st) != 0) refuse(std::strerror(errno));
  const std::string too_large = "larger than " + std::to_string(kKeyScriptFileLimit >> 20) + " MiB";
  if (static_cast<std::uintmax_t>(st.st_size) > kKeyScriptFileLimit) refuse(too_large);
  std::string text;
  text.reserve(static_cast<std::size_t>(st.st_size));
  char chunk[4096];
  // A file that grows while it is read still stops one chunk past the limit.
  while (text.size() <= kKeyScriptFileLimit) {
    const ssize_t got = ::read(opened.fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) refuse(std::strerror(errno));
    if (got == 0) break;
    text.append(chunk, static_cast<std::size_t>(got));
  }
  if (text.size() > kKeyScriptFileLimit) refuse(too_large);
  ::close(opened.fd);
  return text;
}

std::string key_script_text(const Caller& program) {
  if (const char* keys = std::getenv("TRAVO_KEYS")) return keys;
  const std::string file = environment("TRAVO_KEYS_FILE");
  if (file.empty()) return {};
  return read_key_script_file(program, file);
}

// TRAVO_DISPLAY: 0 when unset or empty, else a kind 1-11 written as a plain number.
int display_kind_setting(const Caller& program) {
  const std::string text = environment("TRAVO_DISPLAY");
  if (text.empty()) return 0;
  int kind = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || kind > 11) {
      kind = 0;
      break;
    }
    kind = kind * 10 + (c - '0');
  }
  if (kind < 1 || kind > 11) input_error(program, "TRAVO_DISPLAY must be a display kind from 1 to 11, not " + text);
  return kind;
}

// Opens the file as the console will (appending or replacing) to learn now that it can be written.
void check_writable(const Caller& program, const char* variable, FileUse use, const char* what) {
  const std::string path = environment(variable);
  if (path.empty()) return;
  const OpenedFile opened = open_regular_file(path, use);
  if (opened.fd < 0) input_error(program, std::string("cannot write ") + what + " " + path + " (" + variable + "): " + opened.reason);
  ::close(opened.fd);
}

std::unique_ptr<Console> make_headless(const Caller& program, int display_kind) {
  auto parsed = parse_key_script(key_script_text(program));
  if (auto* error = std::get_if<KeyScriptError>(&parsed)) input_error(program, describe(*error));
  // The dump is written at the end; a path that cannot take it must fail before the run, not after.
  check_writable(program, "TRAVO_DUMP", FileUse::Replace, "the dump file");
  std::FILE* frames = nullptr;
  if (const std::string path = environment("TRAVO_FRAMES"); !path.empty()) {
    std::string reason;
    frames = open_regular_stream(path, FileUse::Append, reason);
    if (!frames) input_error(program, "cannot write the frames file " + path + " (TRAVO_FRAMES): " + reason);
  }
  auto console = std::make_unique<HeadlessConsole>(std::get<std::vector<ScriptStep>>(std::move(parsed)),
                                                   display_kind ? display_kind : 3, ToneLog::from_environment(),
                                                   environment("TRAVO_DUMP"),
                                                   program.ending == RunEnding::EndsProcess
                                                       ? HeadlessConsole::AtScriptEnd::DumpAndExit
                                                       : HeadlessConsole::AtScriptEnd::DumpAndReturn);
  console->record_frames(frames);
  console->report_errors_as(program.program);
  return console;
}

}  // namespace

std::unique_ptr<Console> make_console_from_environment(std::string_view program_name, RunEnding ending) {
  const Caller program{std::string(program_name), ending};
  const std::string choice = environment("TRAVO_CONSOLE");
  if (!choice.empty() && choice != "headless" && choice != "terminal")
    input_error(program, "TRAVO_CONSOLE must be terminal or headless, not " + choice);
  const int display_kind = display_kind_setting(program);
  check_writable(program, "TRAVO_TONES", FileUse::Append, "the tone log");
  if (choice == "headless") return make_headless(program, display_kind);
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: no terminal on standard input and output (set TRAVO_CONSOLE=headless to run without one)\n", program.program.c_str());
    end_run(ending, 1);
  }
  return make_terminal_console(program.program, display_kind, ToneLog::from_environment());
}

}  // namespace travo::platform
