/*
 * Checks texts against a table of entries and words the refusal of one that does not fit. Each
 * kind has its own check, which returns an empty string when the text is taken; check_string_entry
 * turns any other result into a Refusal that carries the entry's index. Texts and table are
 * matched by position, so both must keep the same order.
 */
#include "calculations/stats/string_entries.h"

#include "calculations/stats/number_list.h"
#include "numbers/entry.h"

namespace travo::calculations {
namespace {

std::string numbers_refusal(const StringEntryDef& entry, const std::string& text) {
  const auto runs = number_runs(text);
  const std::string what(entry.what);
  if (!runs) return "not a list of " + what + " numbers (3, 3-5 or 2,7,9)";
  if (const auto twice = repeated_number(*runs)) return what + " " + std::to_string(*twice) + " is named twice";
  return {};
}

std::string word_refusal(const StringEntryDef& entry, const std::string& text) {
  // Unused slots of the word array are empty; skipping them keeps an empty text from matching one.
  for (const std::string_view word : entry.words)
    if (!word.empty() && word == text) return {};
  return "'" + text + "' is none of " + entry_words(entry);
}

// A number as a window takes it: digits and a point, no wider than the entry, above zero.
std::string number_refusal(const StringEntryDef& entry, const std::string& text) {
  const EntryDef window{.option = entry.option, .width = entry.width};
  switch (check_entry(window, text)) {
    case EntryCheck::Taken: break;
    case EntryCheck::Characters: return "digits and '.' only: a number above zero";  // "-5", "1e9"
    case EntryCheck::Missing:
    case EntryCheck::NoDigit: return "not a number";
    case EntryCheck::TooLong: return "more than " + std::to_string(entry.width) + " characters";
    case EntryCheck::Zero: return "not a number above zero";
  }
  // In "1.2.3" the first and last point differ. A text without a point gives npos twice and
  // passes.
  if (text.find('.') != text.rfind('.')) return "not a number";
  return {};
}

}  // namespace

std::optional<Refusal> check_string_entry(StringEntryTable table, int index, const std::string& text) {
  const StringEntryDef& entry = table[static_cast<std::size_t>(index)];
  std::string why;
  switch (entry.kind) {
    case StringEntryKind::Numbers: why = numbers_refusal(entry, text); break;
    case StringEntryKind::Word: why = word_refusal(entry, text); break;
    // A flag has no text to judge, so the reason stays empty and the flag is taken.
    case StringEntryKind::Flag: break;
    case StringEntryKind::Number: why = number_refusal(entry, text); break;
  }
  if (why.empty()) return std::nullopt;
  return Refusal{why, index};
}

std::optional<Refusal> check_string_entries(StringEntryTable table, const StringEntryTexts& texts) {
  // Stops at the shorter of the two lists; an entry that was not given is skipped, not refused.
  for (std::size_t i = 0; i < table.size() && i < texts.size(); ++i)
    if (texts[i])
      if (auto why = check_string_entry(table, static_cast<int>(i), *texts[i])) return why;
  return std::nullopt;
}

std::string entry_words(const StringEntryDef& entry) {
  std::string text;
  // The bar goes in only after a word has been written, so unused slots leave no stray "|".
  for (const std::string_view word : entry.words)
    if (!word.empty()) text += (text.empty() ? "" : "|") + std::string(word);
  return text;
}

}  // namespace travo::calculations
