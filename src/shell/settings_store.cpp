#include "shell/settings_store.h"

namespace travo {
namespace {
std::string g_files_directory = "./";
std::string g_settings_path = "TRAVO.INI";
}  // namespace

void load_settings() {}
void save_settings() {}
const std::string& files_directory() { return g_files_directory; }
const std::string& settings_path() { return g_settings_path; }

}  // namespace travo
