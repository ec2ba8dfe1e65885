#pragma once
// Showscreen: the list of saved screen files, each shown again on Enter and exported on F9.
#include <string>
#include <vector>

namespace travo {

// Runs from the menu until Esc in the list.
void showscreen_browser();

struct ListChoice {
  int key = 0;  // the key that ended the choice: a character code or a negated scan code
  int sel = 1;  // the entry selected then, from 1
};

// Shows names[0 .. count-1] in five columns of seven and moves the selection with the arrow keys
// until another key comes.
ListChoice file_list_select(const std::vector<std::string>& names, int count, int normal_attr, int highlight_attr,
                            int frame_attr);

// Ascending, the letters a-z taken as A-Z, a name that begins another first.
void sort_screen_names(std::vector<std::string>& names);

// What follows the point of a file name (blanks around it removed), or empty.
std::string extension_of(const std::string& name);

}  // namespace travo
