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

// The result screen: the header on rows 3 and 4, the range line between the rules, the other lines
// from row 8 on, and its own key line.
TEST(BulletPath, ResultScreenLayout) {
  const auto r = run(kOpen + typed({}) + "{F5}");
  ASSERT_TRUE(on_result_screen(r));
  EXPECT_EQ(r.dump.text(1, 30, 21), "╢ <Esc = Main Menu> ╟");
  EXPECT_EQ(r.dump.row(3), "│ Atmospheric Correction = 1.000   Sight height = 1.5 in   Angle of fire =  0° │");
  EXPECT_EQ(r.dump.row(4), "│Bullet weight = 150 gr.    Ballistic Coefficient = 0.400    Crosswind = 10 mph│");
  EXPECT_EQ(r.dump.row(6), "│RANGE    MUZZLE    100    200    300    400    500    600    700    800    900│");
  EXPECT_EQ(r.dump.row(8), "│VELOCITY   2800   2567   2344   2132   1934   1750   1582   1433   1304   1193│");
  EXPECT_EQ(r.dump.row(14), "│PATH  100  -1.5    0.0   -3.8  -13.9  -31.8  -58.8  -97.5 -150.0 -219.6 -310.0│");
  EXPECT_EQ(r.dump.row(22), "│PATH  900  -1.5   34.4   65.1   89.4  106.0  113.4  109.2   91.1   56.0    0.0│");
  EXPECT_EQ(r.dump.row(25), "          F3 = Calculator          F9 = Save Screen          F10 = Redo         ");
  EXPECT_FALSE(r.dump.cursor_on);
}

// A limit refusal shows its message for a moment and goes back to the entry it belongs to.
TEST(BulletPath, ProgramLimitsGoBackToTheirEntry) {
  struct Case {
    const char* name;
    bool metric;
    Entries entries;
    int refused_row;
  };
  auto with = [](auto change) {
    Entries e;
    change(e);
    return e;
  };
  const std::vector<Case> cases = {
      {"10 intervals", false, with([](Entries& e) { e.intervals = "10"; }), 6},
      {"3 x 501 yd", false, with([](Entries& e) { e.intervals = "3"; e.interval = "501"; }), 8},
      {"angle 90", false, with([](Entries& e) { e.angle = "90"; }), 12},
      {"121 m/s", true, with([](Entries& e) { e.interval = "20"; e.velocity = "121"; }), 16},
      {"5001 f/s", false, with([](Entries& e) { e.velocity = "5001"; }), 16},
      {"1525 m/s", true, with([](Entries& e) { e.velocity = "1525"; }), 16},
      {"a coefficient of 0.9 at 2800 f/s", false, with([](Entries& e) { e.coefficient = ".9"; }), 18},
      {"and at 853 m/s", true, with([](Entries& e) { e.velocity = "853"; e.coefficient = ".9"; }), 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = run((c.metric ? kMetric : "") + kOpen + typed(c.entries) + "{F5}");
    EXPECT_FALSE(on_result_screen(r));
    EXPECT_EQ(marker_row(r), c.refused_row);
    EXPECT_EQ(r.dump.text(22, 5, 10), "░░░░░░░░░░");  // the message is gone again
  }
  // 8.5 intervals are eight: the last column stays empty.
  const auto eight = run(kOpen + typed(with([](Entries& e) { e.intervals = "8.5"; })) + "{F5}");
  EXPECT_EQ(eight.dump.text(6, 67, 13), "   800       ");
}

TEST(BulletPath, ZeroIsRefusedExceptForTheAngle) {
  const auto zero = run(kOpen + "{Enter}{Enter}0{Enter}");
  EXPECT_EQ(marker_row(zero), 8);  // the interval field is edited again
  const auto angle = run(kOpen + "{Enter}{Enter}100{Enter}1.5{Enter}0{Enter}");
  EXPECT_EQ(marker_row(angle), 14);
}

TEST(BulletPath, F5ProcessesWhatTheWindowShows) {
  // 3000 is typed into the velocity window over the stored 2800 and not entered: F5 stores it.
  const auto r = run(kOpen + typed({}) + "{Down}{Down}{Down}{Down}{Down}{Down}{Alt+C}3000{F5}");
  ASSERT_TRUE(on_result_screen(r));
  EXPECT_EQ(r.dump.text(8, 11, 6), "  3000");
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
