#pragma once
// The options of a calculation's entries, built from its table: their help lines (units, default
// and limit read from the table), the texts they give (checked as the entry's window checks a
// typed text), the entries as the report's figures, and the one shape of a refusal.
#include <string>
#include <string_view>
#include <vector>

#include "calculations/entries.h"
#include "cli/options.h"
#include "cli/report.h"
#include "toolkit/settings.h"

namespace travo::cli {

// An option for each entry of the table; prefix goes before each help line ("drop: ").
std::vector<OptionDef> entry_options(calculations::EntryTable table, std::string_view prefix = {});

// The text of an entry: its option's value, else its default (the factor of the settings where
// the table says so); refused as its window would refuse it.
std::string entry_text(const Options& options, calculations::EntryTable table, int entry, const Settings& settings);
// The texts of every entry of the table, in its order.
calculations::EntryTexts entry_texts(const Options& options, calculations::EntryTable table, const Settings& settings);

// A calculation's refusal in its one shape: "<message> (--option text)", the option and text of
// the entry it belongs to ("(--option is missing)" for an entry not given); a refusal of no entry
// is its message alone.
[[noreturn]] void refuse(const calculations::Refusal& why, calculations::EntryTable table,
                         const calculations::EntryTexts& texts);
// The same for a refusal whose entry was given this text.
[[noreturn]] void refuse(const calculations::Refusal& why, calculations::EntryTable table, std::string_view text);
// The one shape itself: "<message> (--option text)", or "(--option is missing)" for no text.
[[noreturn]] void refuse_at_option(const std::string& message, std::string_view option, std::string_view text);

// An entry as a figure of the report: its key, its text as data, its unit and its label.
Figure entry_figure(const EntryDef& entry, std::string_view text, UnitSystem units);
Section entries_section(calculations::EntryTable table, const calculations::EntryTexts& texts, UnitSystem units);

// "--option" of an entry.
std::string option_name(const EntryDef& entry);
// The options of the entries that must be given (those without a default): "--a N --b N".
std::string required_options(calculations::EntryTable table);
// The options of every entry of the table, as the usage line writes them.
std::string options_synopsis(calculations::EntryTable table);

}  // namespace travo::cli
