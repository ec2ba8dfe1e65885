// Placeholder until the ncursesw console lands.
#include "platform/terminal_console.h"

#include <cstdio>
#include <cstdlib>

namespace travo::platform {
std::unique_ptr<Console> make_terminal_console(int, ToneLog) {
  std::fprintf(stderr, "travo: the terminal console is not built yet\n");
  std::exit(1);
}
}  // namespace travo::platform
