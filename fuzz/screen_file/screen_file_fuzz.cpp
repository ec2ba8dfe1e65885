// Screen files as they come: any bytes are read as a screen image without failing, a short file
// changes only the cells it holds, and the cells read save and read back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "toolkit/screen_image.h"

namespace {

const std::string& scratch_name() {
  static const std::string name = [] {
    char pattern[] = "/tmp/travo-screen-fuzz-XXXXXX";
    const int fd = ::mkstemp(pattern);
    if (fd >= 0) ::close(fd);
    return std::string(pattern);
  }();
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& name = scratch_name();
  std::FILE* out = std::fopen(name.c_str(), "wb");
  if (!out) return 0;
  std::fwrite(data, 1, size, out);
  std::fclose(out);

  travo::ScreenCells cells{};
  for (auto& cell : cells) cell = {0xB0, 0x70};
  travo::load_screen_image(name, cells);
  const std::size_t held = size > 7 ? (size - 7) / 2 : 0;  // whole cells in the file
  for (std::size_t i = held + 1; i < cells.size(); ++i) {
    if (cells[i].ch != 0xB0 || cells[i].attr != 0x70) std::abort();
  }
  travo::save_screen_image(name, cells);
  travo::ScreenCells again{};
  travo::load_screen_image(name, again);
  if (again != cells) std::abort();
  return 0;
}
