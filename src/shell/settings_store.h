#pragma once
// Loading and saving the Settings record in TRAVO.INI, with the notices the user sees.
#include <string>

namespace travo {

// Finds, creates when missing, and reads TRAVO.INI.
void load_settings();
// Writes the four-line form over the file found at start-up.
void save_settings();
// Where TRAVO writes its files (the settings and the saved screens).
const std::string& files_directory();
const std::string& settings_path();

}  // namespace travo
