#pragma once
// The options of the entries of a calculation on strings read from files, built from its table:
// their usage lines, the texts given, and their refusals in the one shape of every command.
#include <vector>

#include "calculations/stats/string_entries.h"
#include "cli/options.h"

namespace travo::cli {

std::vector<OptionDef> string_entry_options(calculations::StringEntryTable table);

// The texts the options give, in the table's order (none for an entry not given).
calculations::StringEntryTexts string_entry_texts(const Options& options, calculations::StringEntryTable table);

// "<message> (--option text)", or the message alone for a refusal of no entry.
[[noreturn]] void refuse(const calculations::Refusal& why, calculations::StringEntryTable table,
                         const calculations::StringEntryTexts& texts);

}  // namespace travo::cli
