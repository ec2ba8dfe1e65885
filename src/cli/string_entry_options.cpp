#include "cli/string_entry_options.h"

#include "numbers/entry.h"

namespace travo::cli {
namespace {

using calculations::StringEntryDef;
using calculations::StringEntryKind;

std::string placeholder(const StringEntryDef& entry) {
  if (entry.kind == StringEntryKind::Flag) return {};
  if (entry.kind == StringEntryKind::Word) return calculations::entry_words(entry);
  return std::string(entry.placeholder);
}

std::string help_line(const StringEntryDef& entry) {
  std::string help(entry.help);
  if (entry.quantity) {
    const std::string us = unit_name(unit_of(*entry.quantity, UnitSystem::Us));
    const std::string metric = unit_name(unit_of(*entry.quantity, UnitSystem::Metric));
    if (help.find(us) == std::string::npos) help += ", " + (us == metric ? us : us + " or " + metric);
  }
  return help;
}

}  // namespace

std::vector<OptionDef> string_entry_options(calculations::StringEntryTable table) {
  std::vector<OptionDef> options;
  for (const StringEntryDef& entry : table)
    options.push_back({std::string(entry.option), placeholder(entry), help_line(entry), std::string(entry.default_words)});
  return options;
}

calculations::StringEntryTexts string_entry_texts(const Options& options, calculations::StringEntryTable table) {
  calculations::StringEntryTexts texts;
  for (const StringEntryDef& entry : table) texts.push_back(options.get(std::string(entry.option)));
  return texts;
}

void refuse(const calculations::Refusal& why, calculations::StringEntryTable table, const calculations::StringEntryTexts& texts) {
  if (why.entry == calculations::kNoEntry) throw CommandError(why.message);
  const auto index = static_cast<std::size_t>(why.entry);
  const std::string option = "--" + std::string(table[index].option);
  const bool given = index < texts.size() && texts[index];
  const std::string text = given ? (texts[index]->empty() ? "" : " " + *texts[index]) : " is missing";
  throw CommandError(why.message + " (" + option + text + ")");
}

}  // namespace travo::cli
