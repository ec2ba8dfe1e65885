// Chronograph strings as they come from a file or a pipe: every line is either a velocity or
// reported, nothing in between, whichever way the column is chosen; a text whose columns cannot
// be told apart is refused with the command's own error, nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cli/chronograph_input.h"
#include "cli/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const travo::cli::VelocityColumn columns[] = {{}, {2, std::nullopt}, {std::nullopt, std::string("velocity")}};
  for (const auto& column : columns) {
    try {
      const travo::cli::ReadVelocities read = travo::cli::read_velocities(text, "input", column);
      for (const std::string& velocity : read.texts) {
        if (!travo::cli::is_velocity_text(velocity)) std::abort();
      }
    } catch (const travo::cli::CommandError&) {
    }
  }
  return 0;
}
