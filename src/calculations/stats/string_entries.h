#pragma once
// The entries of the calculations on strings read from files (travo group, the ladder's measure),
// which no entry window has: which strings and which shots (lists of numbers), a choice of a few
// words, a flag, and a number with its unit. Each declared once in its calculation's table; the
// command line builds its options, their help and their checks from it.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/refusal.h"
#include "numbers/units.h"

namespace travo::calculations {

enum class StringEntryKind {
  Numbers,  // a list of numbers from 1: "3", "3-5", "2,7,9", each once
  Word,     // one of the entry's words
  Flag,     // given or not, without a text
  Number,   // a number above zero, in the entry's unit, written as a window takes it
};

struct StringEntryDef {
  std::string_view option;        // the command's option, without its "--"
  StringEntryKind kind = StringEntryKind::Numbers;
  std::string_view placeholder;   // the value in the usage line: "N", "LIST" (a word entry: its words)
  std::string_view help;
  std::string_view default_words; // what stands when it is not given; empty: nothing
  std::array<std::string_view, 3> words{};  // a word entry's words, the first its default
  std::optional<Quantity> quantity;         // a number's unit by unit system
  int width = 6;                            // the most characters a number takes
  std::string_view what;          // what a list's numbers count, for its refusal: "shot", "string"
};

using StringEntryTable = std::span<const StringEntryDef>;

// The texts given, in the table's order: none for an entry not given, empty for a flag given.
using StringEntryTexts = std::vector<std::optional<std::string>>;

// The refusal of a text the entry does not take: a list that is not one (or names a number
// twice), a word that is none of its words, a number that is not one above zero. None when it
// takes it.
std::optional<Refusal> check_string_entry(StringEntryTable table, int entry, const std::string& text);

// The first refusal of the texts given, in the table's order.
std::optional<Refusal> check_string_entries(StringEntryTable table, const StringEntryTexts& texts);

// A word entry's words as the usage line writes them: "velocity|vertical|group".
std::string entry_words(const StringEntryDef& entry);

}  // namespace travo::calculations
