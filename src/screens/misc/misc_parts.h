#pragma once
// Small pieces the miscellaneous screens share.
#include <string>

#include "engines/misc/unit_set.h"
#include "toolkit/keyboard.h"
#include "toolkit/settings.h"

namespace travo {

// The unit set the settings choose.
inline misc::UnitSet unit_set_of(const Settings& s) {
  if (s.uses_metric()) return misc::UnitSet::Metric;
  return s.mixed == 1 ? misc::UnitSet::Mixed : misc::UnitSet::Us;
}

// Enter and Down leave a field forwards.
inline bool is_forward_key(KeyCode key) { return key == key::kEnter || key == key::kDown; }

// "╟", n × "─", "╢": a single-line divider across a double-line box.
std::string single_divider(int count);

}  // namespace travo
