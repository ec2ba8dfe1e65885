#pragma once
// F9 on a calculation screen: the display kept in a screen file whose extension the user types.
#include <string>
#include <string_view>

namespace travo {

// Asks for an extension and writes the display as it was before the dialog to
// TRAVOSCR.<extension> in the screens directory; the display is as before on return.
void save_screen();

// Whether the three cells of the extension field make a name the dialog accepts.
bool acceptable_extension(std::string_view field);

}  // namespace travo
