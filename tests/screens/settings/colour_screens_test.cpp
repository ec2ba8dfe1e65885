// The Colours and Border screens, their pick list and the attribute grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/settings/colour_picker.h"
#include "screens/settings/list_chooser.h"
#include "support/headless.h"
#include "support/travo_process.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

using test::RunResult;
using test::TravoProcess;

RunResult run(const std::string& keys) { return test::run_travo(keys); }

const std::string kColours = "{Alt+T}C";
const std::string kBorder = "{Alt+T}B";

// The values of TRAVO.INI in order, however they are spread over lines.
std::vector<std::string> settings_values(const std::string& text) {
  std::vector<std::string> values;
  std::string value;
  for (const char ch : text) {
    if (ch == ',' || ch == '\n') {
      values.push_back(value);
      value.clear();
    } else if (ch != '\r') {
      value += ch;
    }
  }
  return values;
}

// The grid at (3, 2): attribute a shows at row 4 + a % 16, from column 3 + 4 * (a / 16).
int number_row(int a) { return 4 + a % 16; }
int number_col(int a) { return 3 + 4 * (a / 16); }

TEST(ColourPicker, MovesAroundTheGrid) {
  struct Case {
    int start;
    const char* keys;
    int picked;
  };
  const std::vector<Case> cases = {
      {127, "{Right}", 0},  {0, "{Left}", 127},   {5, "{Left}", 116},   {34, "{PgDn}", 47},
      {34, "{PgUp}", 32},   {0, "{Up}", 127},     {127, "{Down}", 0},   {20, "{Right}", 36},
      {20, "{Left}", 4},    {117, "{Right}", 6},  {50, "{Home}", 0},    {50, "{End}", 127},
      {40, "{Down}{Down}", 42}, {40, "x{F1}{Tab}", 40}, {0xC8, "", 0x48},  // bit 7 of the start is dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " " + c.keys);
    test::use_headless_console(std::string(c.keys) + "{Enter}");
    locate(3, 2);
    int attribute = c.start;
    EXPECT_EQ(colour_picker(attribute, 0x4E), PickStatus::Picked);
    EXPECT_EQ(attribute, c.picked);
  }
}

TEST(ColourPicker, EscapeLeavesTheAttributeAsItWas) {
  test::use_headless_console("{Right}{Right}{Esc}");
  locate(3, 2);
  int attribute = 9;
  EXPECT_EQ(colour_picker(attribute, 0x4E), PickStatus::Cancelled);
  EXPECT_EQ(attribute, 9);
}

TEST(ColourPicker, GridFrameNumbersAndMarker) {
  test::use_headless_console("{Right}{Down}");
  locate(3, 2);
  int attribute = 0;
  EXPECT_THROW(colour_picker(attribute, 0x4E), platform::KeyScriptEnded);
  EXPECT_EQ(test::screen_text(3, 2, 34), "╔" + test::repeat("═", 32) + "╗");
  EXPECT_EQ(test::screen_text(20, 2, 34), "╚" + test::repeat("═", 32) + "╝");
  EXPECT_EQ(test::screen_text(9, 2, 33), "║  5▒ 21▒ 37▒ 53▒ 69▒ 85▒101▒117║");
  EXPECT_EQ(screen_attr(9, 2), 0x4E);
  for (const int a : {0, 5, 37, 127}) EXPECT_EQ(screen_attr(number_row(a), number_col(a) + 2), a) << a;
  // Moved from 0 to 16 and on to 17: only 17 blinks and carries the marker.
  EXPECT_EQ(test::screen_text(number_row(17), number_col(17), 4), " 17◄");
  EXPECT_EQ(screen_attr(number_row(17), number_col(17)), 17 + 128);
  EXPECT_EQ(screen_attr(number_row(17), number_col(17) + 3), 0x70);
  for (const int a : {0, 16}) {
    EXPECT_EQ(screen_attr(number_row(a), number_col(a)), a);
    EXPECT_EQ(test::screen_text(number_row(a), number_col(a) + 3, 1), "▒");
    EXPECT_EQ(screen_attr(number_row(a), number_col(a) + 3), 0x4E);
  }
}

TEST(ColourPicker, LeavingTheLastColumnGivesTheFrameBack) {
  test::use_headless_console("{Right}");
  locate(3, 2);
  int attribute = 113;  // last column: its marker sits on the right frame
  EXPECT_THROW(colour_picker(attribute, 0x4E), platform::KeyScriptEnded);
  EXPECT_EQ(test::screen_text(number_row(113), 34, 1), "║");
  EXPECT_EQ(test::screen_text(number_row(2), number_col(2), 4), "  2◄");
}

TEST(ListChooser, MovesSkipSeparatorsAndWrap) {
  const std::vector<std::string> items = {"Alpha", "Bravo", "\xC4", "Charlie", "Beta", ""};
  struct Case {
    const char* keys;
    int start;
    int choice;
    int key;
  };
  const std::vector<Case> cases = {
      {"{Down}{Down}{Enter}", 1, 4, 13}, {"{Up}{Enter}", 4, 2, 13},      {"{Up}{Enter}", 1, 5, 13},
      {"{Down}{Enter}", 5, 1, 13},       {" {Enter}", 2, 4, 13},          {"{End}{Enter}", 0, 5, 13},
      {"{Home}{Enter}", 4, 1, 13},       {"{PgDn}{PgUp}{PgDn}{Enter}", 1, 5, 13},
      {"b{Enter}", 2, 5, 13},            {"bb{Enter}", 2, 2, 13},         {"c{Enter}", 9, 4, 13},
      {"z{F1}{Enter}", 2, 2, 13},        {"{Down}{Esc}", 1, 2, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    test::use_headless_console(c.keys);
    fill_area(1, 1, 25, 80, 0x42, '.');
    const platform::ScreenBuffer before = screen_buffer();
    locate(5, 10);
    int choice = c.start;
    EXPECT_EQ(list_chooser(items, choice), c.key);
    EXPECT_EQ(choice, c.choice);
    EXPECT_TRUE(screen_buffer().cells == before.cells);  // the list is gone again
  }
}

TEST(ListChooser, BoxAndShadowAtTheCursor) {
  test::use_headless_console("{Down}");
  fill_area(1, 1, 25, 80, 0x42, '.');
  locate(5, 10);
  int choice = 1;
  EXPECT_THROW(list_chooser({"Alpha", "\xC4", "Charlie"}, choice), platform::KeyScriptEnded);
  EXPECT_EQ(test::screen_text(5, 10, 16), "╔════════════╗..");
  EXPECT_EQ(test::screen_text(6, 10, 16), "║ Alpha      ║..");
  EXPECT_EQ(test::screen_text(7, 10, 16), "║ ────────── ║..");
  EXPECT_EQ(test::screen_text(8, 10, 16), "║ Charlie    ║..");
  EXPECT_EQ(test::screen_text(9, 10, 16), "╚════════════╝..");
  for (int row = 6; row <= 9; ++row) EXPECT_EQ(screen_attr(row, 24), 0x08) << row;
  EXPECT_EQ(screen_attr(5, 24), 0x42);
  EXPECT_EQ(screen_attr(10, 11), 0x42);
  for (int col = 12; col <= 25; ++col) EXPECT_EQ(screen_attr(10, col), 0x08) << col;
  EXPECT_EQ(screen_attr(8, 12), 0x1F);  // Charlie highlighted, on a colour display
  EXPECT_EQ(screen_attr(8, 22), 0x1F);
  EXPECT_EQ(screen_attr(6, 12), 0x30);
  EXPECT_EQ(screen_attr(6, 10), 0x31);
}

TEST(ColoursScreen, ListColoursByDisplayAndSwitch) {
  struct Case {
    std::vector<std::string> args;
    const char* display;
    int frame, items, highlight;
  };
  const std::vector<Case> cases = {
      {{"/NFA"}, "3", 0x31, 0x30, 0x1F}, {{"/NFA", "/B"}, "3", 0x70, 0x70, 0x0F},
      {{"/NFA"}, "1", 0x31, 0x30, 0x1F}, {{"/NFA"}, "5", 0x31, 0x30, 0x1F},
      {{"/NFA"}, "7", 0x70, 0x70, 0x0F}, {{"/NFA"}, "2", 0x70, 0x70, 0x0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("display ") + c.display + (c.args.size() > 1 ? " /B" : ""));
    TravoProcess travo;
    travo.set_env("TRAVO_DISPLAY", c.display);
    const RunResult r = travo.run(kColours, c.args);
    ASSERT_EQ(r.dump.text(3, 24, 14), "╔════════════╗");
    EXPECT_EQ(r.dump.attr(3, 24), c.frame);
    EXPECT_EQ(r.dump.attr(5, 24), c.frame);
    EXPECT_EQ(r.dump.attr(5, 26), c.items);  // "Help Screen"
    EXPECT_EQ(r.dump.attr(4, 26), c.highlight);  // "Screen", where the list starts
    EXPECT_EQ(r.dump.attr(4, 38), 0x08);
  }
}

TEST(ColoursScreen, SamplesFromTheDefaultColours) {
  const RunResult r = run(kColours);
  EXPECT_EQ(r.dump.text(4, 41, 37), "    These are the screen colours     ");
  EXPECT_EQ(r.dump.text(9, 44, 30), "│ Menu hot letter colour     │");
  EXPECT_EQ(r.dump.text(13, 44, 30), "│ Menu hilite hot letter clr │");
  EXPECT_EQ(r.dump.text(17, 44, 32), "  XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX");
  EXPECT_EQ(r.dump.text(3, 2, 22), "╔═══╡ Calculator ╞═══╗");
  EXPECT_EQ(r.dump.text(20, 2, 22), "╚═╡ F7 for Printer ╞═╝");
  EXPECT_EQ(r.dump.text(21, 33, 14), "║ This is a  ║");
  EXPECT_EQ(r.dump.text(22, 33, 14), "║ message... ║");
  EXPECT_EQ(r.dump.text(18, 50, 21), "╔═════╣ Help ╠══════╗");
  EXPECT_EQ(r.dump.row(25), "   Enter your choice(s).  Press *FINISHED* to confirm, <Esc> key to cancel.     ");
  const std::vector<std::pair<std::pair<int, int>, int>> colours = {
      {{2, 40}, 0x70},  {{9, 46}, 0x7F},  {{11, 46}, 0x1F}, {{13, 46}, 0x18}, {{13, 47}, 0x1F},
      {{15, 46}, 0x16}, {{17, 46}, 0x08}, {{7, 74}, 0x08},  {{5, 7}, 0x70},   {{21, 35}, 0x1A},
      {{21, 47}, 0x55}, {{24, 40}, 0x55}, {{19, 51}, 0x70}, {{25, 1}, 0x70},
  };
  for (const auto& [cell, attr] : colours)
    EXPECT_EQ(r.dump.attr(cell.first, cell.second), attr) << cell.first << "," << cell.second;
}

const std::string kScreenTo31 = "{Enter}{Home}{Right}{PgDn}{Enter}";  // Screen: picker 0 -> 16 -> 31

TEST(ColoursScreen, ScreenColourPickedShowsInTheSamples) {
  const RunResult r = run(kColours + kScreenTo31);
  EXPECT_EQ(r.dump.attr(2, 40), 0x1F);
  EXPECT_EQ(r.dump.attr(4, 45), 0x1F);
  EXPECT_EQ(r.dump.attr(22, 77), 0x1F);
  EXPECT_EQ(r.dump.attr(5, 26), 0x1F);  // the list goes on at "Help Screen"
}

TEST(ColoursScreen, EscapeLeavesTheSettingsAsTheyWere) {
  TravoProcess travo;
  // Esc in the list, then "Save Settings" from the seTtings menu that opens again.
  const RunResult r = travo.run(kColours + kScreenTo31 + "{Esc}S");
  EXPECT_EQ(settings_values(travo.read_file("TRAVO.INI"))[0], "112");
  EXPECT_EQ(r.dump.attr(3, 2), 0x70);  // the main background in the old Screen colour
}

TEST(ColoursScreen, FinishedKeepsThePicks) {
  TravoProcess travo;
  const RunResult r = travo.run(kColours + kScreenTo31 + "{End}{Enter}S");
  EXPECT_EQ(settings_values(travo.read_file("TRAVO.INI"))[0], "31");
  EXPECT_EQ(r.dump.attr(3, 2), 0x1F);
  EXPECT_EQ(r.dump.attr(24, 80), 0x1F);
  const RunResult filled = travo.run(kColours + kScreenTo31 + "{End}{Enter}");
  EXPECT_EQ(filled.dump.attr(3, 2), 0x1F);
}

TEST(ColoursScreen, EscapeInThePickerTakesTheElementBack) {
  TravoProcess travo;
  // Screen picked as 16, then picked again and left with Esc: back to its setting.
  const RunResult r = travo.run(kColours + "{Enter}{Right}{Enter}{Up}{Enter}{Right}{Esc}{End}{Enter}S");
  EXPECT_EQ(settings_values(travo.read_file("TRAVO.INI"))[0], "112");
}

TEST(ColoursScreen, BottomLineIsFollowedByFinished) {
  const RunResult r = run(kColours + "{Up}{Up}{Enter}{Right}{Enter}");
  EXPECT_EQ(r.dump.attr(17, 26), 0x1F);  // "*FINISHED*" highlighted
  EXPECT_EQ(r.dump.attr(15, 26), 0x30);  // "Bottom Line" no longer
  EXPECT_EQ(r.dump.attr(25, 1), 0x10);   // the key line sample in the colour picked
}

TEST(ColoursScreen, PickerOpensOnTheLastPick) {
  // The first picker of a run opens on 0.
  const RunResult first = run(kColours + "{Enter}");
  EXPECT_EQ(first.dump.text(number_row(0), number_col(0), 4), "  0◄");
  EXPECT_EQ(first.dump.attr(number_row(0), number_col(0) + 2), 0x80);
  // Screen picked as 18: the picker for Help Screen opens there, and so does the next visit's.
  const std::string pick_18 = kColours + "{Enter}{Right}{Down}{Down}{Enter}";
  for (const std::string& next : {std::string("{Enter}"), std::string("{Esc}C{Enter}")}) {
    SCOPED_TRACE(next);
    const RunResult r = run(pick_18 + next);
    EXPECT_EQ(r.dump.text(number_row(18), number_col(18), 4), " 18◄");
    EXPECT_EQ(r.dump.attr(number_row(18), number_col(18) + 1), 18 + 128);
    EXPECT_EQ(r.dump.text(number_row(0), number_col(0), 4), "  0▒");
  }
  // Esc in a picker makes the element's own setting the last pick: 0x70 = 112.
  const RunResult after_esc = run(kColours + "{Enter}{Esc}{Enter}");
  EXPECT_EQ(after_esc.dump.text(number_row(112), number_col(112), 4), "112◄");
}

TEST(BorderScreen, ColourShownAtOnceAndEscapeRestoresIt) {
  const std::string to_red = kBorder + "{Down}{Down}{Down}{Down}{Enter}";
  const RunResult red = run(to_red);
  EXPECT_EQ(red.dump.border, 4);
  EXPECT_EQ(red.dump.text(8, 35, 11), "Red        ");
  EXPECT_EQ(red.dump.attr(8, 35), 0x1F);  // the list stays on "Red"
  EXPECT_EQ(run(to_red + "{Esc}").dump.border, 1);
  TravoProcess travo;
  const RunResult kept = travo.run(to_red + "{End}{Enter}S");
  EXPECT_EQ(kept.dump.border, 4);
  EXPECT_EQ(settings_values(travo.read_file("TRAVO.INI"))[1], "4");
}

TEST(BorderScreen, ListOfTheSixteenColours) {
  const RunResult r = run(kBorder);
  EXPECT_EQ(r.dump.text(3, 33, 14), "╔════════════╗");
  EXPECT_EQ(r.dump.text(4, 33, 14), "║ Black      ║");
  EXPECT_EQ(r.dump.text(19, 33, 14), "║ Brt. White ║");
  EXPECT_EQ(r.dump.text(20, 33, 14), "║ ────────── ║");
  EXPECT_EQ(r.dump.text(21, 33, 14), "║ *FINISHED* ║");
  EXPECT_EQ(r.dump.text(22, 33, 14), "╚════════════╝");
  const RunResult yellow = run(kBorder + "Y{Enter}");
  EXPECT_EQ(yellow.dump.border, 14);
}

TEST(BorderScreen, ScreenColourBecomesTheTextColour) {
  // A blinking Screen colour: white on blue with blink, 0x9F.
  TravoProcess travo;
  travo.write_file("TRAVO.INI", "159,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1\r\n");
  // The Balls overview is written in the text colour: first as started, then after the Border screen.
  EXPECT_EQ(travo.run("{Alt+B}O").dump.attr(2, 1), 0x07);
  EXPECT_EQ(travo.run(kBorder + "{Esc}{Esc}{Alt+B}O").dump.attr(2, 1), 0x9F);
}

}  // namespace
}  // namespace travo
