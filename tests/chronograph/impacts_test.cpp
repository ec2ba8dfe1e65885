// The impacts of a target's shots as the chronograph reader gives them: from the archive's length
// columns of the unit system (its angles beside them), sighters and hidden shots marked, rows
// without an impact said, the distance and the target's own group size from the title line; and
// from a plain CSV file of x and y. What the velocities read stays as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "chronograph/chronograph.h"
#include "chronograph_fixtures.h"

namespace travo {
namespace {

using namespace std::string_literals;
using chronograph::ImpactUnit;
using chronograph::ReadOptions;
using chronograph::VelocityUnit;

// Three strings: one at 600 yd with sighters, a hidden shot, a row without y and one whose x is
// no number, its size in inches; one at 300 m with its size in mm; one written in MOA alone.
const std::string kArchive =
    "Target Archived Data (generated Jun 1 2024)\r\n"
    "Exported 3 strings from Jun 1 of 9 total in archive\r\n"
    "\r\n"
    "Jun 1 2024,A shooter,6.5 rifle,600y,4.23 inch\r\n"
    "\r\n"
    ",time,id,tags,score,x (mm),y (mm),x (inch),y (inch),x (moa),y (moa),x (mil),y (mil),v (m/s),v (fps),yaw (deg), pitch (deg),quality\r\n"
    ",9:00:01 am,S1,sighter,9,51,-76,2.01,-2.99,0.32,-0.48,0.09,-0.14,800.1,2625,0.1,0.1,,\r\n"
    ",9:01:01 am,1,,X,-12,30,-0.47,1.18,-0.07,0.19,-0.02,0.05,810.0,2657,0.1,0.1,,\r\n"
    ",9:02:01 am,2,,10,25,-41,0.98,-1.61,0.16,-0.26,0.05,-0.07,811.2,2661,0.1,0.1,,\r\n"
    ",9:03:01 am,(3),hidden/warning-angle,X,3,3,0.12,0.12,0.02,0.02,0.01,0.01,809.6,2656,0.1,0.1,,\r\n"
    ",9:04:01 am,4,,X,-40,-5,-1.57,-0.20,-0.25,-0.03,-0.07,-0.01,812.0,2664,0.1,0.1,,\r\n"
    ",9:05:01 am,5,,X,8,,0.31,,0.05,,0.01,,810.5,2659,0.1,0.1,,\r\n"
    ",9:06:01 am,6,,X,7,1,1o,0.04,0.04,0.01,0.01,0.00,0,0,0.1,0.1,,\r\n"
    ",,,,avg:,-3,-2,-0.13,-0.10,-0.02,-0.02,-0.01,0.00,810.7,2659,0.1,0.1,,\r\n"
    ",,,,SD:,27,29,1.06,1.14,0.17,0.18,0.05,0.05,1.0,3,0.0,0.0,,\r\n"
    "\r\n"
    "Jun 1 2024,A shooter,6.5 rifle,300m,107 mm\r\n"
    "\r\n"
    ",time,id,tags,score,x (mm),y (mm),x (inch),y (inch),v (m/s),v (fps)\r\n"
    ",10:00:01 am,1,,X,-12.5,30.0,-0.49,1.18,810.0,2657\r\n"
    ",10:01:01 am,2,,X,25.0,-41.5,0.98,-1.63,811.0,2661\r\n"
    "\r\n"
    "Jun 1 2024,A shooter,6.5 rifle,1000 yds,\r\n"
    "\r\n"
    ",time,id,tags,score,x (moa),y (moa)\r\n"
    ",11:00:01 am,1,,X,0.25,-0.5\r\n"
    ",11:01:01 am,2,,X,+1,0.125\r\n"s;

std::string figure(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// A series' impacts set out as "unit step @distance [size unit step] number/id:x,y ..." with
// "S" after a sighter, "H" after a hidden shot, "<moa x,y>" for the target's own angles, and
// "(number why)" for a row without an impact.
std::string impacts_of(const chronograph::Series& s) {
  std::string text = s.impact_unit ? std::string(chronograph::impact_unit_name(*s.impact_unit)) : "none";
  text += " " + figure(s.impact_step);
  if (s.distance) text += " @" + figure(s.distance->value) + (s.distance->unit == chronograph::DistanceUnit::Yards ? "yd" : "m");
  if (s.device_group)
    text += " [" + figure(s.device_group->size) + " " + std::string(chronograph::impact_unit_name(s.device_group->unit)) + " " +
            figure(s.device_group->step) + "]";
  for (const chronograph::ShotImpact& shot : s.impacts) {
    text += " " + std::to_string(shot.number) + "/" + shot.id;
    if (shot.impact) {
      text += ":" + figure(shot.impact->x) + "," + figure(shot.impact->y);
    } else {
      text += "(" + shot.missing + ")";
    }
    if (shot.angle) text += "<" + figure(shot.angle->x) + "," + figure(shot.angle->y) + ">";
    if (shot.sighter) text += "S";
    if (shot.hidden) text += "H";
  }
  return text;
}

std::vector<std::string> read_impacts(const std::string& bytes, const ReadOptions& options) {
  const chronograph::ReadResult r = chronograph::read_chronograph(bytes, options);
  if (!r.ok()) return {"refused: " + r.error().reason};
  std::vector<std::string> out;
  for (const chronograph::Series& s : r.reading().series) out.push_back(impacts_of(s));
  return out;
}

TEST(ChronographImpacts, TheArchiveGivesEachShotsImpactInTheUnitSystemsLength) {
  const ReadOptions us{.impacts = true};
  const ReadOptions metric{.preferred_unit = VelocityUnit::MetresPerSecond, .impacts = true};
  const ReadOptions with_sighters{.include_sighters = true, .impacts = true};
  struct Case {
    std::string name;
    ReadOptions options;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"inches in the U.S. system, the MOA columns beside them",
       us,
       {"in 0.01 @600yd [4.23 in 0.01] 1/S1:2.01,-2.99<0.32,-0.48>S 1/1:-0.47,1.18<-0.07,0.19> 2/2:0.98,-1.61<0.16,-0.26> "
        "3/(3):0.12,0.12<0.02,0.02>H 4/4:-1.57,-0.2<-0.25,-0.03> 5/5(no y) 6/6(x '1o' is not a number)<0.04,0.01>",
        "in 0.01 @300m [107 mm 1] 1/1:-0.49,1.18 2/2:0.98,-1.63", "moa 0.001 @1000yd 1/1:0.25,-0.5 2/2:1,0.125"}},
      {"millimetres in metric",
       metric,
       {"mm 1 @600yd [4.23 in 0.01] 1/S1:51,-76<0.32,-0.48>S 1/1:-12,30<-0.07,0.19> 2/2:25,-41<0.16,-0.26> "
        "3/(3):3,3<0.02,0.02>H 4/4:-40,-5<-0.25,-0.03> 5/5(no y) 6/6:7,1<0.04,0.01>",
        "mm 0.1 @300m [107 mm 1] 1/1:-12.5,30 2/2:25,-41.5", "moa 0.001 @1000yd 1/1:0.25,-0.5 2/2:1,0.125"}},
      // With its sighters a string's shots are numbered in shooting order, as its velocities are.
      {"sighters counted",
       with_sighters,
       {"in 0.01 @600yd [4.23 in 0.01] 1/S1:2.01,-2.99<0.32,-0.48>S 2/1:-0.47,1.18<-0.07,0.19> 3/2:0.98,-1.61<0.16,-0.26> "
        "4/(3):0.12,0.12<0.02,0.02>H 5/4:-1.57,-0.2<-0.25,-0.03> 6/5(no y) 7/6(x '1o' is not a number)<0.04,0.01>",
        "in 0.01 @300m [107 mm 1] 1/1:-0.49,1.18 2/2:0.98,-1.63", "moa 0.001 @1000yd 1/1:0.25,-0.5 2/2:1,0.125"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_impacts(kArchive, c.options), c.expected);
  }
}

// The velocities read as they always did: a hidden shot's counts, the sighter is left out by its
// id, and a string without a velocity column gives none.
TEST(ChronographImpacts, TheVelocitiesOfTheSameRowsReadAsBefore) {
  for (const bool impacts : {false, true}) {
    SCOPED_TRACE(impacts);
    const chronograph::ReadResult r = chronograph::read_chronograph(kArchive, {.impacts = impacts});
    ASSERT_TRUE(r.ok()) << r.error().reason;
    ASSERT_EQ(r.reading().series.size(), 3u);
    EXPECT_EQ(test::describe(r.reading().series[0]),
              "Jun 1 2024, A shooter, 6.5 rifle, 600y, 4.23 inch [ft/s] 1:2657 2:2661 3:2656 4:2664 5:2659 (1 sighter) (6 no reading)");
    EXPECT_EQ(r.reading().series[0].left_out.front().id, "S1");
    EXPECT_EQ(r.reading().series[0].shot_ids.front().number, r.reading().series[0].shots.front().number);
    EXPECT_EQ(r.reading().series[0].shot_ids.front().id, "1");
    EXPECT_TRUE(r.reading().series[0].summary && r.reading().series[0].summary->agrees());
    EXPECT_EQ(test::describe(r.reading().series[1]), "Jun 1 2024, A shooter, 6.5 rifle, 300m, 107 mm [ft/s] 1:2657 2:2661");
    EXPECT_TRUE(r.reading().series[2].shots.empty());
  }
}

TEST(ChronographImpacts, ATitlesDistanceAndGroupSize) {
  struct Case {
    std::string title;
    std::string expected;  // as impacts_of sets out a string without shots
  };
  const Case cases[] = {
      {"Jun 1 2024,A,B,600y,4.23 inch", "in 0.01 @600yd [4.23 in 0.01]"},
      {"Jun 1 2024,A,B,600 yd,10.8 inch", "in 0.01 @600yd [10.8 in 0.1]"},
      {"Jun 1 2024,A,B,300m,107 mm", "in 0.01 @300m [107 mm 1]"},
      {"Jun 1 2024,A,B,300 M,0.68 moa", "in 0.01 @300m [0.68 moa 0.01]"},
      {"Jun 1 2024,A,B,100yds,1.2mil", "in 0.01 @100yd [1.2 mil 0.1]"},
      {"Jun 1 2024,A,B,100y,", "in 0.01 @100yd"},
      // A size needs a distance before it; a distance needs a number above zero and its unit.
      {"Jun 1 2024,A,B,4.23 inch", "in 0.01"},
      {"Jun 1 2024,A,B,0y,1 inch", "in 0.01"},
      {"Jun 1 2024,A,B,600,1 inch", "in 0.01"},
      {"Jun 1 2024,A,B,600y,-1 inch", "in 0.01 @600yd"},
      {"Jun 1 2024,A,B,600y,4.23", "in 0.01 @600yd"},
      // The date is no distance, the last distance the one: a rifle named "300m" is passed over.
      {"300m,A,300m rifle,600y,1 inch", "in 0.01 @600yd [1 in 1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string file = c.title + "\n\n,time,id,tags,x (inch),y (inch)\n,9:00,1,,0.01,0.5\n";
    const std::vector<std::string> read = read_impacts(file, {.impacts = true});
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front(), c.expected + " 1/1:0.01,0.5");
  }
}

TEST(ChronographImpacts, APlainFileOfImpacts) {
  const ReadOptions impacts{.impacts = true};
  struct Case {
    std::string name;
    std::string bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"inches", "x (in),y (in)\n0.5,-0.25\n-1,1.125\n", "in 0.001 1/:0.5,-0.25 2/:-1,1.125"},
      {"inch, blanks and case aside", " X (Inch) , Y ( inch )\r\n0.5,-0.25\r\n", "in 0.01 1/:0.5,-0.25"},
      {"y before x, a velocity column read too", "shot,y (mm),x (mm),v (m/s)\n1,12,-3,810\n2,,4,811\n",
       "mm 1 1/:-3,12 2/(no y)"},
      {"a spreadsheet's decimal commas", "sep=;\nx (cm);y (cm)\n1,5;-0,25\n", "cm 0.01 1/:1.5,-0.25"},
      {"centimetres parted by ';'", "x (cm);y (cm)\n1;2\n", "cm 1 1/:1,2"},
      {"angles", "x (moa),y (moa)\n0.25,0.5\n", "moa 0.01 1/:0.25,0.5"},
      {"mil", "x (mil),y (mil)\n0.1,-0.2\n,\n", "mil 0.1 1/:0.1,-0.2 2/(no x or y)"},
      {"x and y in two units", "x (mm),y (in)\n1,2\n", "refused: x is in mm and y in in: the impacts need one unit"},
      {"no x column", "y (in),v (fps)\n1,2700\n",
       "refused: a file of impacts needs a header naming its columns 'x (U)' and 'y (U)', U one of in, inch, mm, cm, moa, mil"},
      {"a unit no target writes", "x (ft),y (ft)\n1,2\n",
       "refused: a file of impacts needs a header naming its columns 'x (U)' and 'y (U)', U one of in, inch, mm, cm, moa, mil"},
      {"a list of velocities", "2780\n2790\n", "refused: a file of impacts needs a header naming its columns 'x (U)' and 'y (U)'"},
      {"every bad line named", "x (in),y (in)\n0.5,1\n0.5o,1\n1,--2\n",
       "refused: line 3: x '0.5o' is not a number (and 1 more line that does not read)"},
      {"only a header", "x (in),y (in)\n", "refused: the file holds no impacts (no shot with its x and y)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> read = read_impacts(c.bytes, impacts);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front(), c.expected);
  }
  // The velocities of a file of impacts, when it has them; a list of velocities is still one.
  const chronograph::ReadResult both = chronograph::read_chronograph("x (mm),y (mm),v (m/s)\n1,2,810\n3,4,\n", impacts);
  ASSERT_TRUE(both.ok());
  EXPECT_EQ(test::describe(both.reading().series.front()), " [m/s] 1:810 (2 no reading)");
  const chronograph::ReadResult list = chronograph::read_chronograph("2780\n2790\n");
  ASSERT_TRUE(list.ok());
  EXPECT_TRUE(list.reading().series.front().impacts.empty());
}

TEST(ChronographImpacts, AFileWithoutImpactsIsRefusedForThem) {
  const ReadOptions impacts{.impacts = true};
  const auto reason = [&](const std::string& bytes) {
    const chronograph::ReadResult r = chronograph::read_chronograph(bytes, impacts);
    return r.ok() ? std::string("read") : r.error().reason;
  };
  EXPECT_EQ(reason(test::kRadarCard), "the file holds no impacts (no shot with its x and y)");
  EXPECT_EQ(reason(test::kBarrelLog), "the file holds no impacts (no shot with its x and y)");
  EXPECT_EQ(reason("Jun 1 2024,A,B,600y\n\n,time,id,tags,v (fps)\n,9:00,1,,2700\n"),
            "no string has impact columns ('x (inch)' and 'y (inch)', or in mm, moa or mil)");
  // A string of impacts without a chronograph reads for its impacts, not for its velocities.
  const std::string no_velocities = "Jun 1 2024,A,B,600y\n\n,time,id,tags,x (mm),y (mm)\n,9:00,1,,1,2\n";
  EXPECT_EQ(reason(no_velocities), "read");
  // Two strings of impacts alone are two strings: one without velocities is no string that came to nothing.
  const auto two = chronograph::read_chronograph(no_velocities + "\n" + no_velocities, impacts);
  ASSERT_TRUE(two.ok());
  EXPECT_EQ(two.reading().series.size(), 2u);
  EXPECT_EQ(chronograph::read_chronograph(no_velocities).error().reason,
            "no string has a velocity column ('v (m/s)' or 'v (fps)')");
}

}  // namespace
}  // namespace travo
