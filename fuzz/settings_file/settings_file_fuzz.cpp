// The text of TRAVO.INI: whatever a file holds is read without harm; values read are saved and
// read back the same; and the start of the file that the reader stops at gives what the whole
// file gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "shell/settings_file.h"

namespace {

using travo::ParseResult;

// Bit for bit, the factor included (a NaN never reaches the record).
bool same(const travo::Settings& a, const travo::Settings& b) {
  return travo::settings_file_save_text(a) == travo::settings_file_save_text(b) &&
         std::memcmp(&a.atmos_factor, &b.atmos_factor, sizeof a.atmos_factor) == 0;
}

bool same(const ParseResult& a, const ParseResult& b) {
  return a.kind == b.kind && a.value_number == b.value_number &&
         (a.kind != ParseResult::Kind::ok || same(a.settings, b.settings));
}

// The shortest start of the text that holds all the values (completeness only grows).
std::size_t complete_length(std::string_view text) {
  std::size_t low = 0, high = text.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (travo::settings_values_complete(text.substr(0, middle))) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParseResult read = travo::parse_settings_text(text);
  if ((read.kind == ParseResult::Kind::ok) != (read.value_number == 0)) std::abort();
  if (read.value_number < 0 || read.value_number > travo::kSettingsValueCount) std::abort();

  if (travo::settings_values_complete(text)) {
    const std::size_t needed = complete_length(text);
    if (!same(travo::parse_settings_text(text.substr(0, needed)), read)) std::abort();
  }
  if (read.kind != ParseResult::Kind::ok) return 0;
  if (read.settings.error_level < 0 || read.settings.error_level > 255) std::abort();

  for (const std::string& saved : {travo::settings_file_save_text(read.settings),
                                   travo::settings_file_default_text(read.settings.reserved)}) {
    if (!travo::settings_values_complete(saved)) std::abort();
  }
  const ParseResult again =
      travo::parse_settings_text(travo::settings_file_save_text(read.settings));
  if (again.kind != ParseResult::Kind::ok) std::abort();
  // The factor is written with 7 significant digits: saving once settles it, and from then on a
  // save reads back exactly.
  const ParseResult third =
      travo::parse_settings_text(travo::settings_file_save_text(again.settings));
  if (!same(third, again)) std::abort();
  travo::Settings without_factor = read.settings;
  without_factor.atmos_factor = again.settings.atmos_factor;
  if (!same(without_factor, again.settings)) std::abort();
  return 0;
}
