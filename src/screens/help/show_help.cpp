#include "screens/help/show_help.h"

#include "screens/help/help_pages.h"
#include "toolkit/settings.h"
#include "toolkit/keyboard.h"
#include "toolkit/context.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

void wait_for_esc() {
  while (get_key() != key::kEsc) {
  }
}

}  // namespace

void show_help(HelpTopic topic) {
  const HelpPlacement placement = help_placement(topic);
  // The whole screen, every cell and the cursor, for a context page to give back.
  const SavedArea screen = placement.context ? save_area(1, 1, 25, 80) : SavedArea{};
  const platform::Cursor cursor = screen_buffer().cursor;

  show_cursor(false);
  print_at(help_image(topic), placement.first_row, 1, text_colour());
  paint_area(placement.painted_row, 1, placement.painted_row + placement.rows - 1, 80, settings().help_screen);
  wait_for_esc();

  if (placement.context) {
    restore_area(1, 1, 25, 80, screen);
    screen_buffer().cursor = cursor;
  }
}

}  // namespace travo
