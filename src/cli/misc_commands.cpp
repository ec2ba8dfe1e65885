// The calculations of the Misc. and Balls menus as commands.
#include "cli/commands.h"

namespace travo::cli {

std::vector<CommandSpec> misc_commands() { return {}; }

}  // namespace travo::cli
