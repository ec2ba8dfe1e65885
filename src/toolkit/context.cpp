#include "toolkit/context.h"

#include <stdexcept>

namespace travo {
namespace {

std::unique_ptr<Context>& current() {
  static auto context = std::make_unique<Context>();
  return context;
}

}  // namespace

Context& context() { return *current(); }

void reset_context() { current() = std::make_unique<Context>(); }

void install_console(std::unique_ptr<platform::Console> installed) {
  context().console = std::move(installed);
  context().display_kind = 0;  // the kind is the new console's, asked when first needed
}

platform::Console& console() {
  if (!context().console) throw std::logic_error("no console installed");
  return *context().console;
}

bool console_installed() { return context().console != nullptr; }

platform::ScreenBuffer& screen_buffer() { return context().screen; }

void present_screen() { console().present(screen_buffer()); }

}  // namespace travo
