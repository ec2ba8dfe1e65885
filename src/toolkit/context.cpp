#include "toolkit/context.h"

#include <stdexcept>

namespace travo {
namespace {

// Made on first use, so that it outlives what the run sets up before it and goes at the exit
// after what the run sets up later.
std::unique_ptr<Context>& owned_context() {
  static auto context = std::make_unique<Context>();
  return context;
}

}  // namespace

Context& detail::first_context() {
  current_context = owned_context().get();
  return *current_context;
}

void reset_context() {
  // The fresh one is current while the old one goes, for whatever its console does as it closes.
  auto fresh = std::make_unique<Context>();
  detail::current_context = fresh.get();
  owned_context() = std::move(fresh);
}

void install_console(std::unique_ptr<platform::Console> installed) {
  context().console = std::move(installed);
  context().display_kind = 0;  // the kind is the new console's, asked when first needed
}

platform::Console& console() {
  if (!context().console) throw std::logic_error("no console installed");
  return *context().console;
}

void present_screen() { console().present(screen_buffer()); }

}  // namespace travo
