#include "forms/form.h"

#include <algorithm>

#include "forms/frame.h"
#include "toolkit/keyboard.h"
#include "numbers/number_text.h"
#include "toolkit/settings.h"

namespace travo {

EntryField field_of(const EntryDef& entry, const FieldPlace& place) {
  const EntryDefault& given = entry.default_text;
  return {.row = place.row,
          .col = place.col,
          .width = entry.width,
          .label = place.label,
          .unit = entry.quantity,
          .unit_text = entry.fixed_unit,
          .default_text = std::string(given.offered && !given.atmos_factor ? given.us : std::string_view()),
          .zero_allowed = entry.zero_allowed,
          .chars = entry.chars};
}

std::vector<EntryField> fields_of(std::span<const EntryDef> entries, std::span<const FieldPlace> places) {
  std::vector<EntryField> fields;
  for (std::size_t i = 0; i < entries.size() && i < places.size(); ++i) fields.push_back(field_of(entries[i], places[i]));
  return fields;
}

void Form::run() {
  if (!begin()) return;
  bool pass = true;
  for (;;) {
    if (pass) before_edit();
    pass = true;
    show_marker();
    KeyCode key = platform::kNoKey;
    edit_current(key);
    if (const auto early = after_edit(key, window_)) {
      if (!follow(*early, pass)) return;
      continue;
    }
    switch (standard_key(key, screen_.keys)) {
      case StandardOutcome::Leave: return;
      case StandardOutcome::Restart:
        if (!begin()) return;
        continue;
      case StandardOutcome::Resume: pass = false; continue;
      case StandardOutcome::Calculated:
        after_calculator(window_);
        continue;
      case StandardOutcome::NotStandard: break;
    }
    if (!follow(on_key(key, window_), pass)) return;
  }
}

bool Form::follow(KeyResult result, bool& pass) {
  switch (result) {
    case KeyResult::Leave: return false;
    case KeyResult::Restart: return begin();
    case KeyResult::Beep:
      sound_tone(440, 4);
      pass = false;
      return true;
    case KeyResult::Again: pass = false; return true;
    case KeyResult::Handled: return true;
  }
  return true;
}

bool Form::begin() {
  for (;;) {
    texts_.clear();
    for (const EntryField& f : screen_.fields) texts_.push_back(f.default_text);
    current_ = 0;
    reset();
    draw();
    switch (start()) {
      case KeyResult::Leave: return false;
      case KeyResult::Restart: continue;
      default: go_to(current_); return true;
    }
  }
}

void Form::draw() {
  draw_standard_frame();
  layout();
  for (int i = 0; i < field_count(); ++i) {
    const EntryField& f = field(i);
    if (!f.label.empty() && screen_.label_col > 0) print_at(f.label, f.row, screen_.label_col, kKeepAttr);
    const std::string_view unit_label = f.unit ? unit(i).label : f.unit_text;
    if (!unit_label.empty() && screen_.unit_col > 0) print_at(unit_label, f.row, screen_.unit_col, kKeepAttr);
    if (screen_.draw_windows) draw_window(i);
  }
  draw_key_line(screen_.key_line);
}

void Form::draw_window(int index) { print_at(padded(text(index), field(index).width), field(index).row, field(index).col, settings().screen); }

void Form::edit_current(KeyCode& key) {
  const EntryField& f = field(current_);
  std::string shown = padded(window_, f.width);
  int length = 0;
  int exit_key = kEditFresh;
  edit_field(shown, length, exit_key, f.chars, f.upper, settings().screen, settings().screen, f.row, f.col);
  window_ = trimmed_right(shown);
  key = exit_key;
}

void Form::show_marker() {
  print_at(screen_.marker.text, field(current_).row, marker_col(current_), screen_.marker.attr);
}

int Form::marker_col(int index) const {
  return screen_.marker.col != 0 ? screen_.marker.col : field(index).col - screen_.marker.offset;
}

void Form::erase_marker(int count) {
  print_at(shade(count), field(current_).row, marker_col(current_), screen_.marker.erase_attr);
}

void Form::go_to(int index) {
  current_ = index;
  window_ = text(index);
}

float Form::value(int index) const { return entry_value(text(index)); }

Unit Form::unit(int index) const {
  const EntryField& f = field(index);
  return f.unit ? unit_of(*f.unit, settings().unit_system()) : Unit{f.unit_text};
}

bool Form::is_in(KeyCode key, const std::vector<KeyCode>& keys) const {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

Form::KeyResult Form::navigate(KeyCode key, const std::string& edited) {
  if (edited.empty() && !is_in(key, screen_.blank_exempt)) return move_back(edited);
  if (is_in(key, screen_.forward_keys)) return move_forward(edited);
  if (is_in(key, screen_.back_keys)) return move_back(edited);
  return KeyResult::Beep;
}

Form::KeyResult Form::move_forward(const std::string& edited) {
  if (!accept_forward(edited)) return KeyResult::Again;
  store(edited);
  if (refuses_zero(field(current_).zero_allowed, text(current_))) {
    refuse_zero();
    return KeyResult::Handled;
  }
  erase_marker(screen_.marker.erase_forward);
  const int last = field_count() - 1;
  if (current_ < last) {
    go_to(current_ + 1);
    return KeyResult::Handled;
  }
  if (screen_.wrap) {
    go_to(0);
    return KeyResult::Handled;
  }
  go_to(last);
  return after_last_field();
}

Form::KeyResult Form::move_back(const std::string& edited) {
  store(edited);
  erase_marker(screen_.marker.erase_back);
  if (current_ > 0) {
    go_to(current_ - 1);
    return KeyResult::Handled;
  }
  if (screen_.wrap) {
    go_to(field_count() - 1);
    return KeyResult::Handled;
  }
  go_to(0);
  return before_first_field();
}

}  // namespace travo
