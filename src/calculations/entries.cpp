/*
 * Supplies an entry's default text and turns the result of checking a typed text into a refusal
 * with its message.
 */
#include "calculations/entries.h"

#include "calculations/shown.h"

namespace travo::calculations {
namespace {

std::string characters_message(FieldChars chars) {
  return chars == FieldChars::SignedDigits ? " The entry takes digits, '.' and '-' only " : " The entry takes digits and '.' only ";
}

}  // namespace

std::string default_entry_text(const EntryDef& entry, UnitSystem units, float atmos_factor) {
  // The atmospheric factor's default comes from the caller's current factor, so it is settled
  // before the table's own default is looked up.
  if (entry.default_text.atmos_factor) return factor_entry_text(atmos_factor);
  return std::string(entry_default(entry, units));
}

// The index picks the entry from the table and also goes into the refusal to tell which entry
// failed; it is not range-checked, so it must lie within the table.
std::optional<Refusal> check_entry_text(EntryTable table, int index, std::string_view text) {
  const EntryDef& entry = table[static_cast<std::size_t>(index)];
  switch (check_entry(entry, text)) {
    case EntryCheck::Taken: return std::nullopt;
    case EntryCheck::Missing: return Refusal{std::string(kAllEntries), index};
    case EntryCheck::Characters: return Refusal{characters_message(entry.chars), index};
    case EntryCheck::NoDigit: return Refusal{" The entry holds no digit ", index};
    case EntryCheck::TooLong:
      return Refusal{" The entry holds at most " + std::to_string(entry.width) + " characters ", index};
    case EntryCheck::Zero: return Refusal{std::string(kNoZeros), index};
  }
  return std::nullopt;
}

}  // namespace travo::calculations
