// A profile's file from any bytes: either a refusal that names a line of the file (or the whole
// file) and says why, or options with names the reader allows, each once, on rising lines,
// whose values are UTF-8 without control characters but line breaks and tabs; written out and
// read again, they come back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calculations/ballistics/profile_file.h"
#include "calculations/ballistics/text_lines.h"

using namespace travo::calculations;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = read_profile(text);
  if (read.refused()) {
    const LineRefusal& refusal = read.refusal();
    if (refusal.reason.empty() || refusal.line < 0 || refusal.line > line_count(text)) std::abort();
    return 0;
  }
  const auto& items = *read;
  if (items.size() > kMaxProfileItems) std::abort();
  int last_line = 0;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (items[k].option.empty() || items[k].option.size() > kMaxOptionName) std::abort();
    if (items[k].line <= last_line) std::abort();
    last_line = items[k].line;
    for (std::size_t j = 0; j < k; ++j) {
      if (items[j].option == items[k].option) std::abort();
    }
  }
  const auto written = profile_text(items, "a comment\nover two lines");
  if (!written) std::abort();
  const auto again = read_profile(*written);
  if (again.refused() || again->size() != items.size()) std::abort();
  for (std::size_t k = 0; k < items.size(); ++k) {
    if ((*again)[k].option != items[k].option || (*again)[k].value != items[k].value) std::abort();
  }
  return 0;
}
