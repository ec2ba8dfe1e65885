#include "numbers/entry.h"

#include <cctype>

#include "codepage/cp437.h"
#include "numbers/number_text.h"

namespace travo {

Unit entry_unit(const EntryDef& entry, UnitSystem system) {
  return entry.quantity ? unit_of(*entry.quantity, system) : Unit{entry.fixed_unit};
}

std::string unit_name(const Unit& unit) {
  const std::string_view label = unit.label;
  const auto begin = label.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return codepage::cp437_to_utf8(std::string(label.substr(begin, label.find_last_not_of(' ') - begin + 1)));
}

std::string entry_unit_name(const EntryDef& entry, UnitSystem system) {
  if (!entry.quantity && entry.fixed_unit.empty()) return std::string(entry.data_unit);
  return unit_name(entry_unit(entry, system));
}

std::string entry_symbol(const EntryDef& entry, UnitSystem system) {
  if (entry.quantity) return std::string(unit_of(*entry.quantity, system).symbol);
  if (!entry.symbol.empty()) return std::string(entry.symbol);
  return entry_unit_name(entry, system);
}

std::string_view entry_default(const EntryDef& entry, UnitSystem system) {
  const bool metric = entry.quantity ? metric_for(*entry.quantity, system) : system == UnitSystem::Metric;
  return metric && !entry.default_text.metric.empty() ? entry.default_text.metric : entry.default_text.us;
}

bool above_most(const EntryLimit& limit, float value, bool metric) {
  if (limit.kind != LimitKind::AtMost) return false;
  return value > static_cast<float>(metric && limit.metric ? *limit.metric : limit.value);
}

const LimitBand* band_of(const BandedLimit& limit, double by_value, bool metric) {
  for (const LimitBand& band : limit.bands)
    if (by_value <= (metric ? band.up_to_metric : band.up_to)) return &band;
  return nullptr;
}

bool window_takes(FieldChars chars, char ch) {
  if (chars == FieldChars::Any) return true;
  return std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || (chars == FieldChars::SignedDigits && ch == '-');
}

float entry_value(std::string_view text) { return static_cast<float>(text_to_number(text)); }

bool refuses_zero(bool zero_allowed, std::string_view text) { return !zero_allowed && entry_value(text) == 0; }

EntryCheck check_entry(const EntryDef& entry, std::string_view text) {
  if (text.empty()) return EntryCheck::Missing;
  for (const char c : text)
    if (!window_takes(entry.chars, c)) return EntryCheck::Characters;
  if (entry.chars != FieldChars::Any && text.find_first_of("0123456789") == std::string_view::npos)
    return EntryCheck::NoDigit;
  if (static_cast<int>(text.size()) > entry.width) return EntryCheck::TooLong;
  if (!entry.word && refuses_zero(entry.zero_allowed, text)) return EntryCheck::Zero;
  return EntryCheck::Taken;
}

}  // namespace travo
