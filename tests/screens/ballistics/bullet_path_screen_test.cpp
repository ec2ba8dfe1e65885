// The Bullet Path screen from the menu to the result table.
#include <gtest/gtest.h>

#include "support/screen_test.h"

namespace travo {
namespace {

using test::RunResult;
using test::TravoProcess;
using test::run;

struct Entries {
  std::string factor = "1", intervals = "9", interval = "100", sight = "1.5", angle = "0", weight = "150",
              velocity = "2800", coefficient = ".4", wind = "10";
};

// Each window is blanked (Alt+C) and typed, then left with Enter; the cursor ends on field 1.
std::string typed(const Entries& e) {
  std::string keys;
  for (const std::string* value : {&e.factor, &e.intervals, &e.interval, &e.sight, &e.angle, &e.weight,
                                   &e.velocity, &e.coefficient, &e.wind})
    keys += "{Alt+C}" + *value + "{Enter}";
  return keys;
}

const std::string kOpen = "{Alt+P}{Enter}";
using test::kMetric;

bool on_result_screen(const RunResult& r) { return r.dump.text(6, 2, 15) == "RANGE    MUZZLE"; }

// The row of the field that shows the current-field marker.
int marker_row(const RunResult& r) {
  for (int row = 4; row <= 20; row += 2)
    if (r.dump.text(row, 44, 5) == "<■■■>") return row;
  return 0;
}

TEST(BulletPath, EntryScreenLayout) {
  const auto r = run(kOpen);
  EXPECT_EQ(r.dump.text(1, 30, 21), "┤ <Esc = Main Menu> ├");
  EXPECT_EQ(r.dump.text(4, 19, 38), " Atmospheric Correction ░<■■■>░1     ░");
  EXPECT_EQ(r.dump.text(4, 44, 5), "<■■■>");
  EXPECT_EQ(r.dump.text(6, 50, 6), "9     ");
  EXPECT_EQ(r.dump.text(8, 19, 43), " Interval Distance      ░░░░░░░      ░ yds ");
  EXPECT_EQ(r.dump.text(12, 57, 5), "  °  ");
  EXPECT_EQ(r.dump.text(20, 50, 12), "10    ░ mph ");
  EXPECT_EQ(r.dump.row(25),
            " F1 = Help    F3 = Calculator    F5 = Process    F9 = Save Screen    F10 = Redo ");
  EXPECT_EQ(r.dump.attr(25, 1), 0x70);
  EXPECT_EQ(r.dump.cursor_row, 4);
  EXPECT_EQ(r.dump.cursor_col, 50);
  EXPECT_TRUE(r.dump.cursor_on);
  const auto metric = run(kMetric + kOpen);
  EXPECT_EQ(metric.dump.text(8, 57, 5), " mtr ");
  EXPECT_EQ(metric.dump.text(10, 57, 5), " cm. ");
  EXPECT_EQ(metric.dump.text(14, 57, 5), " gm. ");
  EXPECT_EQ(metric.dump.text(16, 57, 5), " m/s ");
  EXPECT_EQ(metric.dump.text(20, 57, 5), " kph ");
}

TEST(BulletPath, ReferenceCaseInUsUnits) {
  const auto r = run(kOpen + typed({}) + "{F5}");
  ASSERT_TRUE(on_result_screen(r));
  EXPECT_EQ(r.dump.text(1, 30, 21), "╢ <Esc = Main Menu> ╟");
  EXPECT_EQ(r.dump.row(3), "│ Atmospheric Correction = 1.000   Sight height = 1.5 in   Angle of fire =  0° │");
  EXPECT_EQ(r.dump.row(4), "│Bullet weight = 150 gr.    Ballistic Coefficient = 0.400    Crosswind = 10 mph│");
  EXPECT_EQ(r.dump.row(6), "│RANGE    MUZZLE    100    200    300    400    500    600    700    800    900│");
  EXPECT_EQ(r.dump.row(8), "│VELOCITY   2800   2567   2344   2132   1934   1750   1582   1433   1304   1193│");
  EXPECT_EQ(r.dump.row(9), "│ENERGY     2609   2193   1829   1514   1245   1019    833    684    565    474│");
  EXPECT_EQ(r.dump.row(10), "│TIME      0.000  0.111  0.234  0.368  0.516  0.678  0.859  1.059  1.279  1.521│");
  EXPECT_EQ(r.dump.row(11), "│MID-RANGE   0.0   -0.2    1.9    5.7   12.0   21.3   34.7   53.0   77.7  110.2│");
  EXPECT_EQ(r.dump.row(12), "│DRIFT       0.0    0.7    3.4    8.1   15.3   25.1   38.1   54.3   74.2   97.9│");
  EXPECT_EQ(r.dump.row(14), "│PATH  100  -1.5    0.0   -3.8  -13.9  -31.8  -58.8  -97.5 -150.0 -219.6 -310.0│");
  // Every zero-range row starts with the negative sight height and shows 0.0 at its own range.
  for (int j = 1; j <= 9; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(r.dump.text(13 + j, 11, 6), "  -1.5");
    EXPECT_EQ(r.dump.text(13 + j, 7 * j + 11, 6), "   0.0");
  }
  EXPECT_EQ(r.dump.text(13, 11, 6), "   1.5");
  EXPECT_EQ(r.dump.row(25), "          F3 = Calculator          F9 = Save Screen          F10 = Redo         ");
  EXPECT_FALSE(r.dump.cursor_on);
}

TEST(BulletPath, ReferenceCaseInMetricUnits) {
  Entries e;
  e.interval = "91.44";
  e.sight = "3.81";
  e.weight = "9.72";
  e.velocity = "853.44";
  e.wind = "16";
  const auto r = run(kMetric + kOpen + typed(e) + "{F5}");
  ASSERT_TRUE(on_result_screen(r));
  EXPECT_EQ(r.dump.text(3, 35, 23), " Sight height = 3.8 cm ");
  EXPECT_EQ(r.dump.text(4, 2, 25), "Bullet weight =  9.7 gm. ");
  EXPECT_EQ(r.dump.text(4, 60, 20), "  Crosswind = 16 kph");
  EXPECT_EQ(r.dump.text(6, 11, 20), "MUZZLE     91    183");
  // The entered velocity in the muzzle column, then metres per second and joules.
  EXPECT_EQ(r.dump.text(8, 11, 20), "   853    782    714");
  EXPECT_EQ(r.dump.text(9, 11, 20), "  3535   2972   2478");
  EXPECT_EQ(r.dump.text(12, 18, 13), "   1.7    8.7");
  EXPECT_EQ(r.dump.text(14, 11, 20), "  -3.8    0.0   -9.7");
}

TEST(BulletPath, ProgramLimits) {
  struct Case {
    const char* name;
    bool metric;
    Entries entries;
    int refused_row;  // 0: accepted
  };
  auto with = [](auto change) {
    Entries e;
    change(e);
    return e;
  };
  const std::vector<Case> cases = {
      {"3 x 500 yd", false, with([](Entries& e) { e.intervals = "3"; e.interval = "500"; }), 0},
      {"3 x 501 yd", false, with([](Entries& e) { e.intervals = "3"; e.interval = "501"; }), 8},
      {"9 x 166 yd", false, with([](Entries& e) { e.interval = "166"; }), 0},
      {"9 x 167 yd", false, with([](Entries& e) { e.interval = "167"; }), 8},
      {"9 x 152 m", true, with([](Entries& e) { e.interval = "152"; e.velocity = "853"; }), 0},
      {"9 x 153 m", true, with([](Entries& e) { e.interval = "153"; e.velocity = "853"; }), 8},
      {"122 m/s", true, with([](Entries& e) { e.interval = "20"; e.velocity = "122"; }), 0},
      {"121 m/s", true, with([](Entries& e) { e.interval = "20"; e.velocity = "121"; }), 16},
      {"9.5 intervals", false, with([](Entries& e) { e.intervals = "9.5"; }), 6},
      {"8.5 intervals", false, with([](Entries& e) { e.intervals = "8.5"; }), 0},
      {"angle 90", false, with([](Entries& e) { e.angle = "90"; }), 12},
      {"angle 89", false, with([](Entries& e) { e.angle = "89"; }), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = run((c.metric ? kMetric : "") + kOpen + typed(c.entries) + "{F5}");
    if (c.refused_row == 0) {
      EXPECT_TRUE(on_result_screen(r));
    } else {
      EXPECT_FALSE(on_result_screen(r));
      EXPECT_EQ(marker_row(r), c.refused_row);
      EXPECT_EQ(r.dump.text(22, 5, 10), "░░░░░░░░░░");  // the message is gone again
    }
  }
  const auto eight = run(kOpen + typed(with([](Entries& e) { e.intervals = "8.5"; })) + "{F5}");
  EXPECT_EQ(eight.dump.text(6, 67, 13), "   800       ");  // 8 intervals: the last column is empty
}

TEST(BulletPath, ZeroIsRefusedExceptForTheAngle) {
  const auto zero = run(kOpen + "{Enter}{Enter}0{Enter}");
  EXPECT_EQ(marker_row(zero), 8);  // the interval field is edited again
  const auto angle = run(kOpen + "{Enter}{Enter}100{Enter}1.5{Enter}0{Enter}");
  EXPECT_EQ(marker_row(angle), 14);
}

TEST(BulletPath, F5UsesTheStoredTextsOnly) {
  // 3000 is typed into the velocity window but not entered: the stored 2800 is processed.
  const auto r = run(kOpen + typed({}) + "{Down}{Down}{Down}{Down}{Down}{Down}3000{F5}");
  ASSERT_TRUE(on_result_screen(r));
  EXPECT_EQ(r.dump.text(8, 11, 6), "  2800");
}

TEST(BulletPath, ProcessingNeedsEveryEntryAndNoZeroDivisor) {
  const auto early = run(kOpen + "{Enter}{Enter}100{Enter}{F5}");
  EXPECT_FALSE(on_result_screen(early));
  EXPECT_EQ(marker_row(early), 10);
  // Up from field 1 wraps to field 9 and counts as reaching it; the blank interval and
  // coefficient stored on the way must not reach the computation.
  const auto wrapped = run(kOpen + "{Up}{F5}");
  EXPECT_FALSE(on_result_screen(wrapped));
  EXPECT_EQ(wrapped.dump.text(22, 15, 10), "░░░░░░░░░░");
  Entries zero_factor;
  zero_factor.factor = "5";
  const auto factor = run(kOpen + typed(zero_factor) + "{Alt+C}0{Up}{F5}");
  EXPECT_FALSE(on_result_screen(factor));
}

TEST(BulletPath, VelocityFloorReturnsToTheMenu) {
  Entries slow;
  slow.velocity = "800";
  slow.coefficient = ".01";
  slow.interval = "166";
  const auto r = run(kOpen + typed(slow) + "{F5}");
  EXPECT_FALSE(on_result_screen(r));
  EXPECT_EQ(r.dump.text(3, 3, 13), " Bullet Path ");  // the Path pull-down again
}

TEST(BulletPath, ProcessingWritesTheFactorBackAndF10StartsAgain) {
  Entries e;
  e.factor = ".95";
  const auto r = run(kOpen + typed(e) + "{F5}{F10}");
  EXPECT_FALSE(on_result_screen(r));
  EXPECT_EQ(r.dump.text(4, 50, 6), ".95   ");
  EXPECT_EQ(r.dump.text(8, 50, 6), "      ");
  const auto again = run(kOpen + typed(e) + "{F5}{Esc}{Enter}");
  EXPECT_EQ(again.dump.text(4, 50, 6), ".95   ");  // the factor outlives the screen
}

TEST(BulletPath, EscAsksBeforeLeaving) {
  const auto asked = run(kOpen + "{Esc}");
  EXPECT_EQ(asked.dump.text(2, 29, 23), " Return to Main Menu? N");
  EXPECT_EQ(asked.dump.attr(2, 51), 0x0E);
  const auto no = run(kOpen + "{Esc}n");
  EXPECT_EQ(no.dump.text(2, 29, 23), "░░░░░░░░░░░░░░░░░░░░░░░");
  EXPECT_EQ(marker_row(no), 4);
  const auto yes = run(kOpen + "{Esc}y");
  EXPECT_EQ(yes.dump.text(3, 3, 13), " Bullet Path ");
}

}  // namespace
}  // namespace travo

namespace travo {
namespace {

TEST(BulletPath, RedoEmptiesEveryEntry) {
  const auto asked = run(kOpen + "{Enter}{Enter}100{Enter}{F10}");
  EXPECT_EQ(asked.dump.text(2, 31, 19), "Redo all entries? N");
  const auto no = run(kOpen + "{Enter}{Enter}100{Enter}{F10}n");
  EXPECT_EQ(no.dump.text(2, 31, 19), "░░░░░░░░░░░░░░░░░░░");
  EXPECT_EQ(no.dump.text(8, 50, 6), "100   ");
  const auto yes = run(kOpen + "{Enter}{Enter}100{Enter}{F10}y");
  EXPECT_EQ(yes.dump.text(8, 50, 6), "      ");
  EXPECT_EQ(marker_row(yes), 4);
}

TEST(BulletPath, KeysWithoutMeaningBeepAndKeepTheTypedText) {
  const auto r = run(kOpen + "{Enter}{Enter}123456");
  EXPECT_NE(r.tones.find(" on 440\n"), std::string::npos);
  EXPECT_EQ(r.dump.text(8, 50, 6), "123456");
  EXPECT_EQ(marker_row(r), 8);
}

}  // namespace
}  // namespace travo
