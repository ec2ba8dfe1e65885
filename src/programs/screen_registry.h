#pragma once
// Ties the menu entries of TRAVO to the screens that this program links.

namespace travo {

void register_travo_screens();

}  // namespace travo
