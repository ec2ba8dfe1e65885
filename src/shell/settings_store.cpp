#include "shell/settings_store.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "shell/app.h"
#include "shell/lifecycle.h"
#include "toolkit/settings.h"
#include "shell/settings_file.h"
#include "toolkit/context.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"
#include "toolkit/files.h"

namespace travo {
namespace {

// Where the settings were found, for the whole run.
struct SettingsFileState {
  std::string files_directory;
  std::string settings_path;
  int settings_attr = -1;
};
SettingsFileState& file_state() { return context().part<SettingsFileState>(); }

const char* const kNotice[] = {
    "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB",
    "\xBA   The initial settings file, TRAVO.INI,  \xBA",
    "\xBA cannot be found in its normal location.  \xBA",
    "\xBA   A new one using default values will be \xBA",
    "\xBA created.  These settings may be changed  \xBA",
    "\xBA from within the program if you wish.     \xBA",
    "\xBA              --Please Wait--             \xBA",
    "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC",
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

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the settings file");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void report_corrupt_file() {
  locate(cursor_row());
  message_box(" TRAVO.INI file corrupt.  It will be erased and a new one will be created. ", 24, 0x1A, 0x11);
  pause_ticks(90);
  message_box("", 0, 0, 0);
  delete_file(locate_settings().settings_path);
}

void restore_settings_attr() {
  // A file created in this run keeps normal attributes; a failure changes nothing worth a word.
  if (file_state().settings_attr != -1) set_file_attr(file_state().settings_path, file_state().settings_attr);
}

}  // namespace

void load_settings() {
  set_exit_hook(restore_settings_attr);
  for (;;) {
    const SettingsLocation location = locate_settings();
    file_state().files_directory = location.files_directory;
    file_state().settings_path = location.settings_path;
    file_state().settings_attr = location.found ? get_file_attr(file_state().settings_path) : -1;
    if (location.found) {
      set_file_attr(file_state().settings_path, 0);  // so that a read-only file can be saved over
    } else {
      create_default_file();
    }
    const ParseResult parsed = parse_settings_text(read_text(file_state().settings_path));
    switch (parsed.kind) {
      case ParseResult::Kind::ok:
        settings() = parsed.settings;
        return;
      case ParseResult::Kind::too_few_values:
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

const std::string& files_directory() {
  if (file_state().files_directory.empty()) file_state().files_directory = locate_settings().files_directory;
  return file_state().files_directory;
}

const std::string& settings_path() { return file_state().settings_path; }

}  // namespace travo
