#pragma once
// Where TRAVO keeps its saved screens, and the text export of the display there.
#include <string>
#include <string_view>

#include "toolkit/screen_files.h"

namespace travo {

// The directory named by TRAVO when it is set and not empty, else the one TRAVO keeps its files
// in; it ends in "/".
std::string screens_directory();

// The text export TRAVOTXT.<extension> in the screens directory.
void export_screen_text(std::string_view extension);

}  // namespace travo
