#include "screens/capture/screen_files.h"

#include <cstdlib>

#include "shell/settings_store.h"

namespace travo {

std::string screens_directory() {
  const char* travo = std::getenv("TRAVO");
  if (travo == nullptr || *travo == '\0') return files_directory();
  std::string directory(travo);
  if (directory.back() != '/') directory += '/';
  return directory;
}

void export_screen_text(std::string_view extension) {
  write_display_text(screens_directory() + kTextFileStem + std::string(extension));
}

}  // namespace travo
