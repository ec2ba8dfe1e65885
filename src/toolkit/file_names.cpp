#include "toolkit/file_names.h"

#include "toolkit/error_record.h"
#include "toolkit/file_io.h"

namespace travo {

using file_io::kMaxNameLength;
namespace {

bool is_forbidden_character(unsigned char c) {
  constexpr std::string_view kForbidden = "\"/[]*?|<>+=;,";
  return c <= ' ' || c == 127 || kForbidden.find(static_cast<char>(c)) != std::string_view::npos;
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool valid_colon(std::string_view name, std::size_t i) { return i == 1 && is_letter(name[0]); }

bool valid_point(std::string_view name, std::size_t i, bool point_in_part) {
  return i != 0 && name[i - 1] != '\\' && name[i - 1] != ':' && !point_in_part;
}

}  // namespace

bool valid_file_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  bool point_in_part = false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (is_forbidden_character(static_cast<unsigned char>(c))) return false;
    if (c == ':' && !valid_colon(name, i)) return false;
    if (c == '.' && !valid_point(name, i, point_in_part)) return false;
    if (c == '\\' && i > 0 && name[i - 1] == '\\') return false;
    if (c == '.') point_in_part = true;
    if (c == '\\') point_in_part = false;
  }
  return name.back() != ':' && name.back() != '\\';
}

}  // namespace travo
