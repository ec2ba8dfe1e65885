// A shown figure is what the screen's picture writes: the same cells as the number written
// through the picture into the screen, and the number's own cells for the command line.
#include "calculations/shown.h"

#include <gtest/gtest.h>

#include "numbers/number_text.h"
#include "support/headless.h"
#include "toolkit/screen.h"

namespace travo::calculations {
namespace {

struct FigureCase {
  double value;
  const char* picture;
  const char* figure;
};

TEST(ShownFigure, WritesTheCellsThePictureWritesOnTheScreen) {
  const FigureCase cases[] = {
      {1.159, " Atmospheric Correction Factor = #.### ", "1.159"},
      {29920, " Atmospheric Correction Factor = #.### ", "29920.000"},  // over the label
      {2664, " #####  ", " 2664"},
      {120000, " #####  ", "120000"},      // over the one blank before the field
      {37321730, " #####  ", "37321730"},  // to the left of the picture's start
      {-50, "#####", "  -50"},
      {1333, "####d", "1333"},
      {32767, "####d", "32767"},
      {14701500, " Slowest Recommended Twist is ##.# i/t ", "14701500.0"},
      {0.004, "######.###", "     0.004"},
  };
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + std::to_string(c.value));
    const ShownFigure shown = shown_figure(c.value, c.picture, 30);
    EXPECT_EQ(shown.figure, c.figure);
    test::use_headless_console("");
    print_number_at(number_to_text(static_cast<float>(c.value)), c.picture, 0x1A, 0x1A, 10, 30);
    const std::string drawn = test::screen_row(10);
    test::use_headless_console("");
    print_at(shown.text.text, 10, shown.text.col, 0x1A);
    EXPECT_EQ(test::screen_row(10), drawn);
  }
}

}  // namespace
}  // namespace travo::calculations
