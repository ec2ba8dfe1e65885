// The help pages: F1 over an entry screen and the menus' overview pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/help/help_pages.h"
#include "screens/help/show_help.h"
#include "toolkit/settings.h"
#include "support/headless.h"
#include "support/travo_process.h"
#include "toolkit/context.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

using test::repeat;
using test::RunResult;
using test::TravoProcess;

RunResult run(const std::string& keys) { return test::run_travo(keys); }

const std::string kToExit = "╡ <Esc> to Exit ╞";
const std::string kMainMenu = "╡ <Esc = Main Menu> ╞";

std::string top_row(const std::string& title, int left_run, int right_run) {
  return "╔" + repeat("═", left_run) + title + repeat("═", right_run) + "╗";
}
std::string text_row(const std::string& text) { return "║" + text + std::string(78 - text.size(), ' ') + "║"; }
const std::string kBottomRow = "╚" + repeat("═", 78) + "╝";

struct EntryScreenCase {
  const char* name;
  std::string open;
};

// Every entry screen there is, opened and with a few characters typed into its first window.
const std::vector<EntryScreenCase> kEntryScreens = {
    {"Bullet Path", "{Alt+P}{Enter}"},     {"Compare Paths", "{Alt+P}C"},     {"Velocity Drop", "{Alt+C}{Enter}"},
    {"Compare Bullets", "{Alt+C}C"},       {"Bullet Shape", "{Alt+C}B"},
};

TEST(HelpPages, EscapeGivesTheEntryScreenBackCellForCell) {
  for (const EntryScreenCase& c : kEntryScreens) {
    SCOPED_TRACE(c.name);
    // A new edit of the field begins at its first cell, so the cursor is put there first.
    const std::string typed = c.open + "{Alt+C}12{Home}";
    const RunResult before = run(typed);
    const RunResult after = run(typed + "{F1}{Esc}");
    ASSERT_FALSE(before.dump.raw.empty());
    EXPECT_EQ(after.dump.raw, before.dump.raw);  // every cell, the cursor and the border
    EXPECT_TRUE(after.dump.cursor_on);
    // Editing goes on in the same window, at the same place and in the same mode.
    EXPECT_EQ(run(typed + "{F1}{Esc}3").dump.raw, run(typed + "3").dump.raw);
  }
}

TEST(HelpPages, KeysOtherThanEscapeLeaveThePageOpen) {
  const RunResult r = run("{Alt+C}{Enter}{F1}{Enter}x{F1}{Up}{F10}");
  EXPECT_EQ(r.dump.row(1), top_row(kToExit, 29, 32));
  EXPECT_EQ(r.dump.row(2), text_row("   If you can find the bullet velocities at two different ranges, either from"));
  EXPECT_EQ(r.dump.row(5), kBottomRow);
  EXPECT_FALSE(r.dump.cursor_on);
  EXPECT_EQ(r.dump.attr(1, 1), 0x70);  // the Help Screen colour
}

TEST(HelpPages, ContextPageRestoresEveryCellAndTheCursor) {
  for (const HelpTopic topic : all_help_topics()) {
    if (!help_placement(topic).context) continue;
    SCOPED_TRACE(static_cast<int>(topic));
    test::use_headless_console("{F1}a{Enter}{Esc}");
    for (int i = 0; i < 2000; ++i) {
      screen_buffer().cells[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i * 7),
                                                            static_cast<std::uint8_t>(i * 13)};
    }
    screen_buffer().cursor = {7, 33, true, platform::CursorShape::HalfBlock};
    const platform::ScreenBuffer before = screen_buffer();
    show_help(topic);
    EXPECT_TRUE(screen_buffer().cells == before.cells);
    EXPECT_EQ(screen_buffer().cursor, before.cursor);
  }
}

struct PageCase {
  HelpTopic topic;
  const char* name;
  int rows;
  bool main_menu_title;
  int first_row;
  int first_painted;
};

// The table of pages: rows, title, the first row written and the first row painted.
const std::vector<PageCase> kPages = {
    {HelpTopic::BulletPath, "Bullet Path", 13, false, 1, 1},
    {HelpTopic::ComparePaths, "Compare Paths", 8, false, 1, 1},
    {HelpTopic::VelocityDrop, "Velocity Drop", 5, false, 1, 1},
    {HelpTopic::BulletShape, "Bullet Shape", 5, false, 1, 1},
    {HelpTopic::CompareBullets, "Compare Bullets", 8, false, 1, 1},
    {HelpTopic::Functions, "Functions", 16, true, 1, 1},
    {HelpTopic::CompareRawData, "Compare Raw Data", 12, true, 1, 1},
    {HelpTopic::CompareData, "Compare Data", 9, true, 1, 1},
    {HelpTopic::StatsOverview, "Stats. overview", 11, true, 2, 3},
    {HelpTopic::Energy, "Energy", 5, false, 1, 1},
    {HelpTopic::Twist, "Twist", 5, false, 1, 1},
    {HelpTopic::VelBrlTemp, "Vel/Brl/Temp.", 4, false, 1, 1},
    {HelpTopic::ConvertCount, "Convert Count", 8, false, 1, 1},
    {HelpTopic::MiscOverview, "Misc. overview", 5, true, 2, 3},
    {HelpTopic::BallsOverview, "Balls overview", 7, true, 2, 3},
    {HelpTopic::AtmosphericCorrection, "Atmospheric correction", 19, false, 1, 1},
    {HelpTopic::SettingsOverview, "seTtings overview", 20, true, 2, 3},
    {HelpTopic::ScreensOverview, "scrN. overview", 16, true, 1, 2},
    {HelpTopic::ShellOverview, "sheLl overview", 9, true, 2, 3},
};

constexpr int kHelpColour = 0x5E;
constexpr int kUnder = 0x42;  // the screen the page is drawn over

// Shows the page over a screen of dots in kUnder; the script ends while the page waits for Esc.
void show_page_over_dots(HelpTopic topic) {
  test::use_headless_console("");
  fill_area(1, 1, 25, 80, kUnder, '.');
  settings().help_screen = kHelpColour;
  EXPECT_THROW(show_help(topic), platform::KeyScriptEnded);
  settings().help_screen = Settings{}.help_screen;
}

TEST(HelpPages, EveryPageHasItsFrameRowsAndColours) {
  std::vector<HelpTopic> cased;
  for (const PageCase& c : kPages) cased.push_back(c.topic);
  EXPECT_EQ(cased, all_help_topics());  // every page of the table, in its order
  for (const PageCase& c : kPages) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(help_image(c.topic).size(), static_cast<std::size_t>(80 * c.rows));
    show_page_over_dots(c.topic);
    const int last = c.first_row + c.rows - 1;
    const int left_run = c.topic == HelpTopic::BallsOverview ? 28 : 29;
    const std::string expected_top =
        c.main_menu_title ? top_row(kMainMenu, left_run, 57 - left_run) : top_row(kToExit, 29, 32);
    EXPECT_EQ(test::screen_row(c.first_row), expected_top);
    for (int row = c.first_row + 1; row < last; ++row) {
      const std::string text = test::screen_row(row);
      EXPECT_EQ(text.substr(0, 3), "║") << "row " << row;
      EXPECT_EQ(text.substr(text.size() - 3), "║") << "row " << row;
      EXPECT_EQ(test::screen_text(row, 79, 1), " ") << "row " << row << ": the text runs into the frame";
    }
    EXPECT_EQ(test::screen_row(last), kBottomRow);
    EXPECT_EQ(test::screen_text(last + 1, 1, 80), std::string(80, '.'));
    for (int row = 1; row <= 25; ++row) {
      const bool painted = row >= c.first_painted && row < c.first_painted + c.rows;
      const int written_colour = 0x07;  // the text colour of a fresh screen
      const int expected = painted ? kHelpColour : (row >= c.first_row && row <= last ? written_colour : kUnder);
      for (int col = 1; col <= 80; col += 79) EXPECT_EQ(screen_attr(row, col), expected) << "row " << row;
    }
    EXPECT_FALSE(screen_buffer().cursor.visible);
  }
}

TEST(HelpPages, BulletPathPageAsWritten) {
  const std::vector<std::string> text = {
      "   Completing all entries will allow the calculation and display of bullet",
      " paths and energies.",
      "",
      "   Defaults are:- Atmospheric correction = 1 or as set by the setTings menu.",
      "                  Number of Range Intervals = 9. (The maximum)",
      "                  Angle of fire (uphill or downhill) = 0 or level.",
      "                  Crosswind = 10 mph/kph",
      "",
      "   Limits are 1500yds/1350m maximum range and 400 ft/sec or 122 m/sec minimum",
      " muzzle velocity.  If the bullet velocity falls to 201 ft/sec or 61 m/sec the",
      " results in that range will either be in error or rejected."};
  const RunResult r = run("{Alt+P}{Enter}{F1}");
  EXPECT_EQ(r.dump.row(1), top_row(kToExit, 29, 32));
  for (std::size_t i = 0; i < text.size(); ++i) EXPECT_EQ(r.dump.row(static_cast<int>(i) + 2), text_row(text[i]));
  EXPECT_EQ(r.dump.row(13), kBottomRow);
}

// A settings file whose Help Screen colour (the third value) differs from the Screen colour.
const std::string kHelpColourFile = "112,1,79,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1\r\n";

TEST(HelpPages, OverviewPagesArePaintedFromTheRowBelowTheirTop) {
  struct Case {
    const char* open;
    int first_row;
    int rows;
    std::string second_row;
  };
  const std::vector<Case> cases = {
      {"{Alt+B}O", 2, 7, text_row("   This may appeal mainly to those who shoot old style guns.  The conversions")},
      {"{Alt+N}O", 1, 16, ""},
      {"{Alt+S}O", 2, 11, text_row("   Can help decide such things as whether any performance differences are due")},
      {"{Alt+M}O", 2, 5, text_row("    Except for the octal to decimal conversions most of these routines will")},
      {"{Alt+T}O", 2, 20, text_row("         Sets various program defaults that can be saved if desired.")},
      {"{Alt+L}O", 2, 9, text_row("   Shell allows you to operate other programs from within TRAVO.  It has many")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    TravoProcess travo;
    travo.write_file("TRAVO.INI", kHelpColourFile);
    const RunResult r = travo.run(std::string(c.open) + "x{Enter}");
    const int bottom = c.first_row + c.rows - 1;
    EXPECT_EQ(r.dump.text(c.first_row, 1, 1), "╔");
    if (!c.second_row.empty()) {
      EXPECT_EQ(r.dump.row(c.first_row + 1), c.second_row);
    }
    EXPECT_EQ(r.dump.row(bottom), kBottomRow);
    for (int col = 1; col <= 80; ++col) {
      EXPECT_EQ(r.dump.attr(c.first_row, col), 0x07) << col;  // the top row keeps the text colour
      EXPECT_EQ(r.dump.attr(bottom + 1, col), 0x4F) << col;   // the row below the page is painted
      EXPECT_EQ(r.dump.attr(bottom + 2, col), 0x70) << col;   // and the one after it is not
    }
    EXPECT_EQ(r.dump.text(bottom + 1, 1, 2), bottom + 1 == 25 ? "░░" : "│░");
  }
}

TEST(HelpPages, OverviewPageTopRowsAsWritten) {
  const RunResult balls = run("{Alt+B}O");
  EXPECT_EQ(balls.dump.row(2), top_row(kMainMenu, 28, 29));
  EXPECT_EQ(balls.dump.row(6), text_row(" won't see something like a 12.345 gauge.  If you enter it as such it will be"));
  const RunResult shell = run("{Alt+L}O");
  EXPECT_EQ(shell.dump.row(2), top_row(kMainMenu, 29, 28));
  EXPECT_EQ(shell.dump.row(9), text_row(" run another program from the shell."));
}

TEST(HelpPages, AfterAnOverviewTheSamePullDownComesBack) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{Alt+S}O", "{Alt+S}{End}"}, {"{Alt+M}O", "{Alt+M}{End}"}, {"{Alt+B}O", "{Alt+B}{End}"},
      {"{Alt+T}O", "{Alt+T}{End}"}, {"{Alt+N}O", "{Alt+N}{End}"}, {"{Alt+L}O", "{Alt+L}{End}"},
  };
  for (const auto& [overview, highlighted] : cases) {
    SCOPED_TRACE(overview);
    EXPECT_EQ(run(overview + "{Enter}{Esc}").dump.raw, run(highlighted).dump.raw);
  }
}

}  // namespace
}  // namespace travo
