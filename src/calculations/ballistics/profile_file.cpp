/*
 * Reads option lines from a text into a list of items, and writes such a list back as text.
 * Reading takes one line at a time from TextLines, checks its bytes, cuts it at the first blank
 * into name and value, and parses the value as quoted or plain by its first character. The first
 * fault ends the reading with its line number, so a partial list is not returned. Writing shares
 * the name, UTF-8 and control character checks and quotes a value whenever a plain reading could
 * change it, so a change to the syntax must be made on both sides.
 */
#include "calculations/ballistics/profile_file.h"

#include <utility>

#include "calculations/ballistics/text_lines.h"
#include "codepage/utf8.h"

namespace travo::calculations {
namespace {

// The cast matters where char is signed: bytes from 0x80 up, which UTF-8 text uses, would
// otherwise be negative and count as below 0x20. The tab is let through because it is a blank
// between name and value.
bool is_control(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

bool is_name_character(char c, bool first) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (!first && c == '-');
}

bool is_option_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxOptionName) return false;
  for (std::size_t k = 0; k < name.size(); ++k) {
    if (!is_name_character(name[k], k == 0)) return false;
  }
  return true;
}

bool is_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = codepage::utf8_sequence_length(text, i);
    // A length of 0 marks a bad sequence; returning here also keeps the loop from standing still.
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::optional<std::string> line_fault(std::string_view line) {
  for (const char c : line) {
    if (is_control(c)) {
      return "a control character (code " + std::to_string(static_cast<unsigned char>(c)) +
             "): this is not a profile";
    }
  }
  if (!is_utf8(line)) return std::string("bytes that are not UTF-8 text");
  return std::nullopt;
}

struct Value {
  std::string text;
  std::optional<std::string> fault;
};

// A value in double quotes, from just after the opening quote: up to the closing one, and after
// it nothing but blanks and a comment.
Value quoted_value(std::string_view rest) {
  Value value;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    // An escaped quote does not reach this test, since the backslash branch below steps over it:
    // from a\"b" # x the value is a"b and the rest is a comment.
    if (c == '"') {
      const std::string_view after = trimmed(rest.substr(i + 1));
      if (!after.empty() && after.front() != '#') {
        value.fault = "text after the quoted value: " + quoted_excerpt(after);
      }
      return value;
    }
    if (c != '\\') {
      value.text += c;
      continue;
    }
    // A backslash at the very end has nothing to escape, so the value falls through to the fault
    // for a missing closing quote.
    if (++i == rest.size()) break;
    switch (rest[i]) {
      case '"':
        value.text += '"';
        break;
      case '\\':
        value.text += '\\';
        break;
      case 'n':
        value.text += '\n';
        break;
      case 't':
        value.text += '\t';
        break;
      default:
        // Here i is already on the character after the backslash, so i - 1 shows the pair as the
        // user typed it.
        value.fault = "an unknown escape " + quoted_excerpt(rest.substr(i - 1, 2)) +
                      " in the quoted value (\\\" \\\\ \\n \\t are known)";
        return value;
    }
  }
  value.fault = "the quoted value has no closing '\"'";
  return value;
}

// A value as it stands: up to a '#' after a blank, the blanks at its end left out.
Value plain_value(std::string_view rest) {
  // The search starts at 1 because it looks at the character before. In "308 # x" the '#' at 4
  // follows a blank, leaving "308"; "a#b" stays whole.
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '#' && is_blank(rest[i - 1])) {
      rest = rest.substr(0, i);
      break;
    }
  }
  return {std::string(trimmed(rest)), std::nullopt};
}

// True for a value the plain form would lose or alter: an empty one would be refused as missing,
// blanks at the ends would be trimmed, and a leading '"' or '#' would start a quoted value or a
// comment. A line break counts through is_control, since written raw it would end the line.
bool needs_quotes(std::string_view value) {
  if (value.empty() || is_blank(value.front()) || is_blank(value.back())) return true;
  if (value.front() == '"' || value.front() == '#') return true;
  for (const char c : value) {
    if (c == '#' || c == '\\' || c == '\t' || is_control(c)) return true;
  }
  return false;
}

}  // namespace

Outcome<std::vector<ProfileItem>, LineRefusal> read_profile(std::string_view text) {
  if (text.size() > kMaxProfileBytes) {
    return LineRefusal{0, "the file is larger than 64 KiB: it is not a profile"};
  }
  std::vector<ProfileItem> items;
  TextLines lines(text);
  std::string_view line;
  int number = 0;
  while (lines.next(line, number)) {
    if (auto fault = line_fault(line)) return LineRefusal{number, *fault};
    if (line.empty() || line.front() == '#') continue;
    std::size_t end = 0;
    while (end < line.size() && !is_blank(line[end])) ++end;
    std::string_view name = line.substr(0, end);
    // Just one "--" is taken off: "---x" leaves "-x", which is refused because a name may not
    // start with '-'.
    if (name.substr(0, 2) == "--") name.remove_prefix(2);
    if (!is_option_name(name)) {
      return LineRefusal{number, quoted_excerpt(line.substr(0, end)) +
                                     " is not an option's name (lower-case letters, digits and "
                                     "'-', at most 40)"};
    }
    const std::string_view rest = trimmed(line.substr(end));
    // A '#' right after the name is a comment, so the option has no value; an empty value has to
    // be written as "", which passes here.
    if (rest.empty() || rest.front() == '#') {
      return LineRefusal{number, "the option " + quoted_excerpt(name) + " has no value"};
    }
    const Value value = rest.front() == '"' ? quoted_value(rest.substr(1)) : plain_value(rest);
    if (value.fault) return LineRefusal{number, *value.fault};
    // The names are compared without their "--", so "--x" and "x" are the same option. The search
    // through all items stays short because their number is capped below.
    for (const ProfileItem& item : items) {
      if (item.option == name) {
        return LineRefusal{number, "the option " + quoted_excerpt(name) +
                                       " is given again (first on line " +
                                       std::to_string(item.line) + ")"};
      }
    }
    // Tested before the item is added, so the 200th option is taken and the 201st refused.
    if (items.size() == kMaxProfileItems) {
      return LineRefusal{number, "more than 200 options: this is not a profile"};
    }
    items.push_back({std::string(name), value.text, number});
  }
  return items;
}

std::optional<std::string> profile_text(std::span<const ProfileItem> items,
                                        std::string_view comment) {
  std::string text;
  TextLines comment_lines(comment);
  std::string_view line;
  int number = 0;
  while (!comment.empty() && comment_lines.next(line, number)) {
    if (line_fault(line)) return std::nullopt;
    text += line.empty() ? "#\n" : "# " + std::string(line) + "\n";
  }
  for (const ProfileItem& item : items) {
    if (!is_option_name(item.option) || !is_utf8(item.value)) return std::nullopt;
    std::string value;
    if (!needs_quotes(item.value)) {
      value = item.value;
    } else {
      value = "\"";
      for (const char c : item.value) {
        switch (c) {
          case '"':
            value += "\\\"";
            break;
          case '\\':
            value += "\\\\";
            break;
          case '\n':
            value += "\\n";
            break;
          case '\t':
            value += "\\t";
            break;
          default:
            // needs_quotes is true for a value with a control character, so such a value comes
            // this way and the unquoted branch needs no check of its own.
            if (is_control(c)) return std::nullopt;
            value += c;
        }
      }
      value += '"';
    }
    text += item.option + " " + value + "\n";
  }
  return text;
}

}  // namespace travo::calculations
