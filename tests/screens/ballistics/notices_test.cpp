// What the ballistics screens show only for a pause: the limit messages, the zero refusals and
// the other notices, seen in the frames of the headless console, then gone again.
#include <algorithm>

#include "support/screen_test.h"

namespace travo {
namespace {

using test::run;

const std::string kBulletPath = "{Alt+P}{Enter}";
const std::string kComparePaths = "{Alt+P}{Down}{Enter}";
const std::string kVelocityDrop = "{Alt+C}{Enter}";
const std::string kCompareBullets = "{Alt+C}{Down}{Enter}NN";
const std::string kBulletShape = "{Alt+C}{Down}{Down}{Enter}N";

std::string path_entries(const std::string& intervals, const std::string& velocity, const std::string& bc = ".4") {
  std::string keys;
  for (const std::string& value : {std::string("1"), intervals, std::string("100"), std::string("1.5"),
                                   std::string("0"), std::string("150"), velocity, bc, std::string("10")})
    keys += "{Alt+C}" + value + "{Enter}";
  return keys;
}

struct PauseCase {
  const char* name;
  std::string keys;
  int row;
  int col;
  std::string text;
  double ticks;  // how long it stays
};

TEST(PauseNotices, ShownInTheMessageBoxColourForTheirTicksThenGone) {
  const PauseCase cases[] = {
      {"zero on Bullet Path", kBulletPath + "{Enter}{Alt+C}0{Enter}", 22, 32, " No Zeros please ", 45},
      {"processing too early", kBulletPath + "{F5}", 22, 15,
       " All entries must be completed before processing. ", 45},
      {"ten intervals", kBulletPath + path_entries("9.5", "2800") + "{F5}", 23, 21,
       " The maximum Number of Intervals is 9 ", 60},
      {"slow muzzle velocity", kBulletPath + path_entries("9", "399") + "{F5}", 23, 14,
       " The minimum Muzzle Velocity is 400 f/s or 122 m/s. ", 60},
      // Where the closed form stops giving figures that can be.
      {"fast muzzle velocity", kBulletPath + path_entries("9", "5001") + "{F5}", 23, 13,
       " The maximum Muzzle Velocity is 5000 f/s or 1524 m/s. ", 60},
      {"coefficient above its velocity's band", kBulletPath + path_entries("9", "2800", "1.2") + "{F5}", 23, 5,
       " The maximum Ballistic Coefficient is 0.85 up to 3000 f/s or 914 m/s. ", 60},
      {"coefficient on Compare Paths", kComparePaths + "150{Enter}3200{Enter}300{Enter}.9{Enter}", 23, 5,
       " The maximum Ballistic Coefficient is 0.75 up to 3500 f/s or 1067 m/s. ", 60},
      {"zero on Compare Paths", kComparePaths + "0{Enter}", 24, 29, "─╢ No Zeros please! ╟─", 45},
      {"range on Compare Paths", kComparePaths + "150{Enter}2800{Enter}1501{Enter}", 23, 18,
       " The maximum range is 1500 yds / 1350 mtr. ", 60},
      {"zero on Velocity Drop", kVelocityDrop + "{Enter}0{Enter}", 21, 32, " No Zeros please ", 45},
      {"final above initial", kVelocityDrop + "{Enter}2800{Enter}2900{Enter}100{Enter}", 21, 17,
       " Final velocity cannot exceed initial velocity ", 45},
      {"zero on Compare Bullets", kCompareBullets + "0{Enter}", 21, 32, " No Zeros please ", 45},
      {"zero on Bullet Shape", kBulletShape + "0{Enter}", 21, 32, " No Zeros please ", 45},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Tab then beeps, and the beep's frame tells when the notice went.
    const auto r = run(c.keys + "{Tab}");
    const test::Frame* shown = r.frame_with(c.text);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->dump.text(c.row, c.col, static_cast<int>(test::utf8_length(c.text))), c.text);
    EXPECT_EQ(shown->dump.attr(c.row, c.col), test::kMessageBoxColour);
    EXPECT_EQ(r.dump.row(c.row).find(c.text), std::string::npos);
    const auto next = std::find_if(r.frames.begin(), r.frames.end(),
                                   [&](const test::Frame& f) { return f.ms > shown->ms; });
    ASSERT_NE(next, r.frames.end());
    EXPECT_EQ(next->dump.row(c.row).find(c.text), std::string::npos);
    // A pause ends on a whole tick, so its first tick may be a fraction of one.
    EXPECT_NEAR(next->ms - shown->ms, c.ticks * 1000 / 18.2, 1000 / 18.2);
  }
}

TEST(PauseNotices, LimitMessageHasItsCommonFirstLine) {
  const auto r = run(kBulletPath + path_entries("12", "2800") + "{F5}");
  const test::Frame* shown = r.frame_with(" The maximum Number of Intervals is 9 ");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->dump.text(22, 20, 40), " The Program Limits have been exceeded. ");
  // Then the rows are shaded again and the cursor is on the offending field.
  EXPECT_EQ(r.dump.text(22, 5, 71), test::repeat("░", 71));
  EXPECT_EQ(r.dump.cursor_row, 6);
}

}  // namespace
}  // namespace travo
