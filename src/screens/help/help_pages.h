#pragma once
// The fixed help pages, each an exact screen image of whole 80-character rows in its own double
// frame, and where each one goes on the screen.
#include <string>
#include <vector>

#include "toolkit/help_topic.h"

namespace travo {

struct HelpPlacement {
  int rows = 0;          // rows of the image, frame included
  int first_row = 1;     // the screen row its first row is written to
  int painted_row = 1;   // the first of the `rows` rows painted in the Help Screen colour
  bool context = true;   // opened over an entry screen, which it gives back untouched
};

// The page as code page 437 text: rows x 80 characters, no line separators.
std::string help_image(HelpTopic topic);
HelpPlacement help_placement(HelpTopic topic);

// Every topic, in the order of the table of pages.
std::vector<HelpTopic> all_help_topics();

}  // namespace travo
