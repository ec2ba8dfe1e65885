#include "cli/chart_output.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

#include "cli/option_files.h"

namespace travo::cli {

void write_chart_file(const std::string& option, const std::string& path, const std::string& content) {
  write_file_whole(option, path, content);
}

charts::Glyphs locale_glyphs() {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = current ? current : "C";
  bool utf8 = false;
  if (std::setlocale(LC_CTYPE, "") != nullptr) {
    const char* codeset = nl_langinfo(CODESET);
    utf8 = codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  }
  std::setlocale(LC_CTYPE, saved.c_str());
  return utf8 ? charts::Glyphs::Unicode : charts::Glyphs::Ascii;
}

}  // namespace travo::cli
