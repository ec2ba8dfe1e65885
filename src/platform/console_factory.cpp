#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/console.h"
#include "platform/headless_console.h"
#include "platform/key_script.h"
#include "platform/terminal_console.h"

namespace travo::platform {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string key_script_text(const std::string& program) {
  if (const char* keys = std::getenv("TRAVO_KEYS")) return keys;
  const std::string file = environment("TRAVO_KEYS_FILE");
  if (file.empty()) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read the key script %s\n", program.c_str(), file.c_str());
    std::exit(2);
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int display_kind_setting() {
  const std::string text = environment("TRAVO_DISPLAY");
  if (text.empty()) return 0;
  const int kind = std::atoi(text.c_str());
  return kind >= 1 && kind <= 11 ? kind : 0;
}

std::unique_ptr<Console> make_headless(const std::string& program) {
  auto parsed = parse_key_script(key_script_text(program));
  if (auto* unknown = std::get_if<UnknownKeyName>(&parsed)) {
    std::fprintf(stderr, "%s: unknown key name in the key script: {%s}\n", program.c_str(), unknown->name.c_str());
    std::exit(2);
  }
  const int kind = display_kind_setting();
  std::FILE* frames = nullptr;
  if (const std::string path = environment("TRAVO_FRAMES"); !path.empty()) {
    frames = std::fopen(path.c_str(), "a");
    if (!frames) {
      std::fprintf(stderr, "%s: cannot write the frames file %s\n", program.c_str(), path.c_str());
      std::exit(2);
    }
  }
  auto console = std::make_unique<HeadlessConsole>(std::get<std::vector<ScriptStep>>(std::move(parsed)),
                                                   kind ? kind : 3, ToneLog::from_environment(),
                                                   environment("TRAVO_DUMP"));
  console->record_frames(frames);
  return console;
}

}  // namespace

std::unique_ptr<Console> make_console_from_environment(std::string_view program_name) {
  const std::string program(program_name);
  const std::string choice = environment("TRAVO_CONSOLE");
  if (choice == "headless") return make_headless(program);
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: no terminal on standard input and output (set TRAVO_CONSOLE=headless to run without one)\n", program.c_str());
    std::exit(1);
  }
  return make_terminal_console(program, display_kind_setting(), ToneLog::from_environment());
}

}  // namespace travo::platform
