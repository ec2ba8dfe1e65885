#pragma once
// What every calculation does with the texts of its entries, as its table declares them: the text
// an entry takes when it is not given, the refusal of a text its window would not take, and the
// values the texts stand for.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculations/refusal.h"
#include "numbers/entry.h"

namespace travo::calculations {

using EntryTable = std::span<const EntryDef>;

// The texts of a table's entries, in its order.
using EntryTexts = std::vector<std::string>;

// The text an entry takes when it is not given: its default in the unit system, or the
// atmospheric factor as its window offers it.
std::string default_entry_text(const EntryDef& entry, UnitSystem units, float atmos_factor);

// The refusal of a text given whole (on the command line), as the entry's window would refuse
// it: missing, a character the window does not take or no digit at all, more characters than
// the window holds, a 0 it does not allow.
std::optional<Refusal> check_entry_text(EntryTable table, int entry, std::string_view text);

}  // namespace travo::calculations
