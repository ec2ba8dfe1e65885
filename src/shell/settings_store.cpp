#include "shell/settings_store.h"

#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "shell/app.h"
#include "shell/lifecycle.h"
#include "shell/shell_state.h"
#include "toolkit/settings.h"
#include "shell/settings_file.h"
#include "codepage/cp437_literal.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"
#include "toolkit/file_services.h"

namespace travo {
namespace {

// Where the settings were found, for the whole run.
SettingsFileState& file_state() { return shell_state().settings_file; }

// The attribute the file had when it was found, given back on every way out: exit_program, the
// end of a key script, a std::exit anywhere, the signals that end a run (SIGTERM, SIGHUP, SIGINT)
// and those of a crash, whatever the handlers installed before do next. A signal handler may
// neither allocate nor take locks, so the path and the permissions wait in fixed storage.
struct PendingRestore {
  char path[4096] = {};
  mode_t mode = 0;
};
PendingRestore g_restore;
volatile sig_atomic_t g_restore_pending = 0;

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS};
struct sigaction g_previous_actions[std::size(kEndSignals)];

void restore_settings_attr() {
  // A file created in this run keeps normal attributes; a failure changes nothing worth a word.
  if (!g_restore_pending) return;
  g_restore_pending = 0;
  ::chmod(g_restore.path, g_restore.mode);
}

// Gives the attribute back, then lets the signal do what it did before: the handler installed
// earlier (the console's, the error trap's), or the default action.
extern "C" void restore_then_go_on(int signal_number, siginfo_t* info, void* context) {
  restore_settings_attr();
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i) {
    if (kEndSignals[i] != signal_number) continue;
    const struct sigaction& previous = g_previous_actions[i];
    if ((previous.sa_flags & SA_SIGINFO) != 0) {
      previous.sa_sigaction(signal_number, info, context);
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
      previous.sa_handler(signal_number);
    } else {
      sigaction(signal_number, &previous, nullptr);
      raise(signal_number);  // delivered once this handler returns
    }
    return;
  }
}

void install_restore_on_signals() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::atexit(restore_settings_attr);
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i) {
    struct sigaction action {};
    action.sa_sigaction = restore_then_go_on;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigaction(kEndSignals[i], &action, &g_previous_actions[i]);
    // A signal the run ignores stays ignored.
    if ((g_previous_actions[i].sa_flags & SA_SIGINFO) == 0 && g_previous_actions[i].sa_handler == SIG_IGN)
      sigaction(kEndSignals[i], &g_previous_actions[i], nullptr);
  }
}

// Clears the attributes of the file found, so that it can be saved over, and arranges for them
// to come back however the run ends.
void make_writable_until_exit(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || path.size() >= sizeof g_restore.path) {
    set_file_attr(path, 0);
    return;
  }
  g_restore_pending = 0;
  std::memcpy(g_restore.path, path.c_str(), path.size() + 1);
  g_restore.mode = st.st_mode & 07777;
  install_restore_on_signals();
  g_restore_pending = 1;
  set_file_attr(path, 0);
}

const char* const kNotice[] = {
    "╔══════════════════════════════════════════╗"_cp,
    "║   The initial settings file, TRAVO.INI,  ║"_cp,
    "║ cannot be found in its normal location.  ║"_cp,
    "║   A new one using default values will be ║"_cp,
    "║ created.  These settings may be changed  ║"_cp,
    "║ from within the program if you wish.     ║"_cp,
    "║              --Please Wait--             ║"_cp,
    "╚══════════════════════════════════════════╝"_cp,
};

SettingsLocation locate_settings() {
  return find_settings_file(current_settings_environment(program_state().program_dir));
}

void create_default_file() {
  clear_screen();
  show_cursor(false);
  int row = 3;
  for (const char* line : kNotice) print_at(line, row++, 1, text_colour());
  paint_area(3, 1, 10, 44, 0x4E);
  pause_ticks(60);
  if (!write_settings_file(file_state().settings_path, settings_file_default_text(program_state().switches.effects)))
    throw std::runtime_error("cannot create the settings file");
}

// Anything but a regular file, or a file that cannot be read, is a failure for the error trap.
std::string read_text(const std::string& path) {
  SettingsFileText read = read_settings_file(path);
  switch (read.kind) {
    case SettingsFileText::Kind::ok:
      return std::move(read.text);
    case SettingsFileText::Kind::not_a_file:
      throw std::runtime_error("the settings file is not a regular file");
    case SettingsFileText::Kind::cannot_read:
      throw std::runtime_error("cannot read the settings file");
    case SettingsFileText::Kind::too_long:
      throw std::runtime_error("the settings file holds no 19 values at its start");
  }
  throw std::runtime_error("cannot read the settings file");
}

void report_corrupt_file() {
  locate(cursor_row());
  message_box(" TRAVO.INI file corrupt.  It will be erased and a new one will be created. ", 24, 0x1A, 0x11);
  pause_ticks(90);
  message_box("", 0, 0, 0);
  delete_file(locate_settings().settings_path);
  g_restore_pending = 0;  // the file made again in its place keeps normal attributes
}

}  // namespace

void load_settings() {
  set_exit_hook(restore_settings_attr);
  for (;;) {
    const SettingsLocation location = locate_settings();
    file_state().settings_path = location.settings_path;
    file_state().settings_attr = location.found ? get_file_attr(file_state().settings_path) : -1;
    remove_dead_temporaries(file_state().settings_path);
    if (location.found) {
      if (file_state().settings_attr != -1) make_writable_until_exit(file_state().settings_path);
    } else {
      create_default_file();
    }
    const ParseResult parsed = parse_settings_text(read_text(file_state().settings_path));
    switch (parsed.kind) {
      case ParseResult::Kind::ok:
        settings() = parsed.settings;
        return;
      case ParseResult::Kind::too_few_values:
      case ParseResult::Kind::not_a_number:
        report_corrupt_file();
        continue;
      case ParseResult::Kind::value_out_of_range:
        throw std::runtime_error("a settings value does not fit 16 bits");
    }
  }
}

void save_settings() {
  if (!write_settings_file(file_state().settings_path, settings_file_save_text(settings())))
    throw std::runtime_error("cannot save the settings");
}

const std::string& settings_path() { return file_state().settings_path; }

}  // namespace travo
