#pragma once
// Small pieces the miscellaneous screens share.
#include <string>

#include "engines/misc/unit_set.h"
#include "forms/form.h"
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

// A screen whose result waits for a progress mark P: P becomes the field count once the last field
// is confirmed with Enter or Down.
class ProgressForm : public Form {
 protected:
  using Form::Form;

  // Enter or Down: store, the next field (the last stays, and P is complete); Up: store, the
  // field above (not above the first); any other key beeps.
  KeyResult move_with_progress(KeyCode key, const std::string& edited);

  int progress_ = 0;  // P: the furthest field reached, counted from 1
};

}  // namespace travo
