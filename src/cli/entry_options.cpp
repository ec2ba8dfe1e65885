/*
 * Turns a table of entry definitions into the command line's view of it. One half builds words:
 * the limits, units and default of each entry become the help line, placeholder and synopsis of
 * its option. The other half reads values: entry_text takes an option's text or the entry's
 * default, has it checked, and ends in refuse when the check objects, while entries_section turns
 * the resulting texts into report figures. Texts and table share their order, so one index names
 * an entry in both. Nothing is kept between calls; a refusal leaves as a CommandError.
 */
#include "cli/entry_options.h"

#include <cctype>

#include "cli/command_context.h"
#include "codepage/text.h"
#include "numbers/number_text.h"

namespace travo::cli {
namespace {

// Octal digits come out lowest first, so each is put in front of the one before: 8 gives 0, then
// 1, read as "10". The test for no digits yet lets 0 through once, so it is written "0" and not as
// nothing. The cast drops any fraction.
std::string number_words(double value, bool octal) {
  if (!octal) return calculations::figure_text(value);
  std::string digits;
  for (auto n = static_cast<long long>(value); n > 0 || digits.empty(); n /= 8) digits.insert(digits.begin(), char('0' + n % 8));
  return digits;
}

std::string with_unit(std::string number, const std::string& unit) { return unit.empty() ? number : number + " " + unit; }

// "at most 9", "at least 400 ft/s", "at most 30000 ft or 10000 m", "above 10" (octal).
std::string one_limit_words(const EntryDef& entry, const EntryLimit& limit) {
  std::string words;
  switch (limit.kind) {
    case LimitKind::None: return {};
    case LimitKind::AtMost: words = "at most "; break;
    case LimitKind::AtLeast: words = "at least "; break;
    case LimitKind::Above: words = "above "; break;
  }
  // An entry of one unit whatever the unit system has said it already; 0 needs none.
  const auto unit = [&](UnitSystem system) {
    // The US value decides for both systems: where it is 0, the metric figure goes without a unit
    // too.
    return entry.quantity && limit.value != 0 ? entry_symbol(entry, system) : std::string();
  };
  words += with_unit(number_words(limit.value, limit.octal), unit(UnitSystem::Us));
  if (limit.metric) words += " or " + with_unit(number_words(*limit.metric, limit.octal), unit(UnitSystem::Metric));
  if (!limit.scope.empty()) words += " " + std::string(limit.scope);
  return words;
}

// "at most 0.2 up to 600 ft/s (183 m/s), 0.4 up to 800 ft/s (244 m/s) in the closed form".
std::string banded_words(const BandedLimit& limit) {
  std::string words;
  for (const LimitBand& band : limit.bands) {
    // limit.by may be unset; the figures then stand bare, as in "at most 0.2 up to 600 (183)". The
    // space belongs to the unit so that none is left over without it.
    const std::string us = limit.by ? " " + std::string(unit_of(*limit.by, UnitSystem::Us).symbol) : "";
    const std::string metric = limit.by ? " " + std::string(unit_of(*limit.by, UnitSystem::Metric).symbol) : "";
    words += (words.empty() ? "at most " : ", ") + number_words(band.most, false) + " up to " +
             number_words(band.up_to, false) + us + " (" + number_words(band.up_to_metric, false) + metric + ")";
  }
  // A scope alone says nothing, so a limit without bands stays empty and limit_words drops it.
  if (!words.empty() && !limit.scope.empty()) words += " " + std::string(limit.scope);
  return words;
}

// Every limit of the entry, the lower first.
std::string limit_words(const EntryDef& entry) {
  std::string words;
  for (const std::string& part :
       {one_limit_words(entry, entry.limit), one_limit_words(entry, entry.upper_limit), banded_words(entry.banded)})
    if (!part.empty()) words += (words.empty() ? "" : ", ") + part;
  return words;
}

// "in or cm", "°", or nothing.
std::string unit_words(const EntryDef& entry) {
  // An entry whose window shows no unit is named for its unit already ("weight in grains").
  if (!entry.quantity && entry.fixed_unit.empty() && entry.data_unit.empty()) return {};
  const std::string us = entry_symbol(entry, UnitSystem::Us);
  const std::string metric = entry_symbol(entry, UnitSystem::Metric);
  return us == metric ? us : us + " or " + metric;
}

std::string default_words(const EntryDef& entry) {
  const EntryDefault& given = entry.default_text;
  // Words for the default win over its figures, even where both are set.
  if (!given.words.empty()) return std::string(given.words);
  if (given.metric.empty() || given.metric == given.us) return std::string(given.us);
  return std::string(given.us) + " or " + std::string(given.metric);
}

std::string help_line(const EntryDef& entry, std::string_view prefix) {
  std::string help = std::string(prefix) + std::string(entry.help);
  for (const std::string& part : {unit_words(entry), limit_words(entry)})
    if (!part.empty()) help += ", " + part;
  return help;
}

// What an option's value is: a number, or for an entry kept as text the name of its unit.
std::string placeholder(const EntryDef& entry) {
  if (!entry.word) return "N";
  std::string name = entry.data_unit.empty() ? "TEXT" : std::string(entry.data_unit);
  // toupper is undefined for a negative char, hence the step through unsigned char for bytes above
  // 127.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::string synopsis(calculations::EntryTable table, bool required_only) {
  std::string text;
  for (const EntryDef& entry : table) {
    const EntryDefault& given = entry.default_text;
    // A default counts by its US text or its words; an entry with neither must be given.
    if (required_only && (!given.us.empty() || !given.words.empty())) continue;
    text += (text.empty() ? "" : " ") + option_name(entry) + " " + placeholder(entry);
  }
  return text;
}


}  // namespace

std::vector<OptionDef> entry_options(calculations::EntryTable table, std::string_view prefix) {
  std::vector<OptionDef> options;
  for (const EntryDef& entry : table)
    options.push_back({std::string(entry.option), placeholder(entry), help_line(entry, prefix), default_words(entry)});
  return options;
}

std::string option_name(const EntryDef& entry) { return "--" + std::string(entry.option); }


std::string required_options(calculations::EntryTable table) { return synopsis(table, true); }

std::string options_synopsis(calculations::EntryTable table) { return synopsis(table, false); }

std::string entry_text(const Options& options, calculations::EntryTable table, int entry, const Settings& settings) {
  const EntryDef& def = table[static_cast<std::size_t>(entry)];
  const auto given = options.get(std::string(def.option));
  const std::string text =
      given ? *given : calculations::default_entry_text(def, settings.unit_system(), settings.atmos_factor);
  // Defaults pass the same check as typed texts. refuse throws, so only an accepted text is
  // returned.
  if (const auto why = calculations::check_entry_text(table, entry, text)) refuse(*why, table, text);
  return text;
}

calculations::EntryTexts entry_texts(const Options& options, calculations::EntryTable table, const Settings& settings) {
  calculations::EntryTexts texts;
  // Keeps texts[i] the text of table[i], which refuse and entries_section rely on. The first entry
  // refused ends the loop by its exception, so later ones are not checked.
  for (std::size_t i = 0; i < table.size(); ++i) texts.push_back(entry_text(options, table, static_cast<int>(i), settings));
  return texts;
}

void refuse(const calculations::Refusal& why, calculations::EntryTable table, std::string_view text) {
  const std::string message = trim(utf8(why.message));
  // kNoEntry names no row, so it must be handled before the table is indexed.
  if (why.entry == calculations::kNoEntry) throw CommandError(message);
  refuse_at_option(message, option_name(table[static_cast<std::size_t>(why.entry)]), text);
}

void refuse_at_option(const std::string& message, std::string_view option, std::string_view text) {
  throw CommandError(message + " (" + std::string(option) + (text.empty() ? " is missing" : " " + std::string(text)) + ")");
}

void refuse(const calculations::Refusal& why, calculations::EntryTable table, const calculations::EntryTexts& texts) {
  // An entry outside the texts gets an empty text, which refuse_at_option words as missing.
  const bool has_text = why.entry >= 0 && static_cast<std::size_t>(why.entry) < texts.size();
  refuse(why, table, has_text ? std::string_view(texts[static_cast<std::size_t>(why.entry)]) : std::string_view());
}

Figure entry_figure(const EntryDef& entry, std::string_view text, UnitSystem units) {
  Figure figure{std::string(entry.key), entry.word ? std::string(text) : data_value(text), entry_unit_name(entry, units),
                entry.word, std::string(entry.label)};
  figure.data_unit = entry_symbol(entry, units);
  return figure;
}

Section entries_section(calculations::EntryTable table, const calculations::EntryTexts& texts, UnitSystem units) {
  Section section{"entries", {}};
  // Stops at the shorter of the two, so a short list of texts is not read past its end.
  for (std::size_t i = 0; i < table.size() && i < texts.size(); ++i) section.figures.push_back(entry_figure(table[i], texts[i], units));
  return section;
}

}  // namespace travo::cli
