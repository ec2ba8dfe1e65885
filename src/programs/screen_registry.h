#pragma once
// Ties the menu entries of TRAVO to the screens that this program links, and plugs the calculator,
// the help pages and the screen capture into the keys of the entry screens.

namespace travo {

void register_travo_screens();

}  // namespace travo
