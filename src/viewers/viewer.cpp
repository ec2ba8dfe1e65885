#include "viewers/viewer.h"

#include <cstdio>

#include "codepage/text.h"
#include "platform/headless_console.h"
#include "toolkit/screen_files.h"
#include "toolkit/keyboard.h"
#include "toolkit/context.h"
#include "toolkit/screen.h"
#include "toolkit/file_services.h"

namespace travo {
namespace {

constexpr int kUsageStatus = 2;  // what the command line gives a call it cannot carry out

bool is_there(const std::string& name) { return get_file_attr(name) != -1; }

// A message over the shown screen for a moment, where the cursor is and in the colours there;
// then the screen is back as it was, so that a later F9 exports it without the message.
void say_for_a_moment(const std::string& message) {
  const SavedArea shown = save_area(1, 1, platform::kRows, platform::kCols);
  print_here(message, kKeepAttr);
  pause_ticks(36);
  restore_area(1, 1, platform::kRows, platform::kCols, shown);
}

void show_until_esc(const Viewer& viewer, const std::string& screen_file, const std::string& text_file) {
  const platform::CursorShape shape = cursor_shape();
  show_cursor(false);
  load_display(screen_file);
  if (viewer.tune != nullptr) {
    viewer.tune();
    pause_ticks(30);
  }
  for (;;) {
    const int key = get_key();
    if (key == key::kF9 && !write_display_text(text_file)) say_for_a_moment(not_a_regular_file_text(text_file));
    if (key == key::kEsc) break;
  }
  set_cursor_shape(shape);
  show_cursor(true);
  clear_screen();
}

// The message goes where the cursor is, in the colours there. A real terminal gets its screen
// back as the program ends, so the message is repeated on standard output for it.
void say(const std::string& message) {
  print_here(message, kKeepAttr);
  const bool headless = dynamic_cast<platform::HeadlessConsole*>(&console()) != nullptr;
  console().finish(screen_buffer());
  if (!headless) std::printf("%s\n", message.c_str());
}

}  // namespace

std::string viewer_tail(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  const auto start = tail.find_first_not_of(" \t");
  return start == std::string::npos ? std::string() : tail.substr(start);
}

bool tail_stays_here(std::string_view tail) {
  return tail.find('/') == std::string_view::npos && tail.find("..") == std::string_view::npos;
}

std::string usage_text(std::string_view program) {
  return "The syntax is  `" + std::string(program) + " XYZ'  where XYZ is a TRAVOSCR file extension.";
}

std::string find_screen_file(std::string_view tail) {
  if (!tail_stays_here(tail)) return {};
  const std::string name = kScreenFileStem + std::string(tail);
  // Whatever has the name in the current directory is the one meant, even a directory or a FIFO
  // (which is then refused, not passed over).
  for (const std::string& candidate : {name, screens_directory() + name})
    if (is_there(candidate)) return candidate;
  return {};
}

int run_viewer(const Viewer& viewer, int argc, char** argv) {
  const std::string program = lower_ascii(viewer.name);
  install_console(platform::make_console_from_environment(program));
  // A screen shown ends with status 0; a usage error, or a screen file that is not there to show,
  // with 2, as the exports say the same.
  int status = 0;
  try {
    const std::string tail = viewer_tail(argc, argv);
    const std::string screen_file = find_screen_file(tail);
    if (!screen_file.empty() && is_other_than_regular_file(screen_file)) {
      say(not_a_regular_file_text(screen_file));
      status = kUsageStatus;
    } else if (!screen_file.empty()) {
      show_until_esc(viewer, screen_file, kTextFileStem + tail);
      console().finish(screen_buffer());
    } else if (tail.empty()) {
      say(usage_text(viewer.name));
      status = kUsageStatus;
    } else {
      say("Can't find " + std::string(kScreenFileStem) + tail);
      status = kUsageStatus;
    }
  } catch (...) {
    // Whatever went wrong, the display is given back and the status stays 0.
    console().finish(screen_buffer());
  }
  return status;
}

}  // namespace travo
