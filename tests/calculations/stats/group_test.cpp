// The group calculation: which shots of a string count, their impacts in the unit system's length,
// the figures against an independent computation (scripts/group_expected_figures.py's formulas,
// the numbers below printed by python3 for these impacts), the target's own group size checked,
// and every refusal of its entries.
#include "calculations/stats/group.h"

#include <gtest/gtest.h>

#include <cmath>

namespace travo::calculations {
namespace {

using chronograph::ImpactUnit;
using chronograph::Series;
using chronograph::ShotImpact;

// A string in mm at 100 m: a sighter, four shots, a hidden one, a row without y; the target's own
// group size in inches.
Series made_up_string(std::optional<chronograph::DeviceGroupSize> size = chronograph::DeviceGroupSize{1.17, ImpactUnit::Inch, 0.01}) {
  Series s;
  s.label = "Jun 1 2024, A, B, 100m";
  s.format = chronograph::Format::Target;
  s.impact_unit = ImpactUnit::Millimetre;
  s.impact_step = 0.1;
  s.distance = chronograph::TargetDistance{100.0, chronograph::DistanceUnit::Metres};
  s.device_group = size;
  s.impacts = {
      {.number = 1, .id = "S1", .impact = chronograph::Impact{40.0, -60.0}, .sighter = true},
      {.number = 1, .id = "1", .impact = chronograph::Impact{12.0, -3.5}},
      {.number = 2, .id = "2", .impact = chronograph::Impact{-8.5, 6.0}},
      {.number = 3, .id = "3", .impact = chronograph::Impact{3.0, 14.5}},
      {.number = 4, .id = "(4)", .impact = chronograph::Impact{1.0, 1.0}, .hidden = true},
      {.number = 5, .id = "5", .impact = chronograph::Impact{-15.0, -9.0}},
      {.number = 6, .id = "6", .missing = "no y"},
  };
  return s;
}

StringEntryTexts texts(std::optional<std::string> distance = {}, std::optional<std::string> series = {},
                       std::optional<std::string> exclude = {}, bool sighters = false) {
  return {distance, series, exclude, sighters ? std::optional<std::string>("") : std::nullopt};
}

// A figure as shown: the exact one to its 3 decimals.
void expect_figure(const std::string& shown, double exact, const std::string& what) {
  SCOPED_TRACE(what + " '" + shown + "'");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.size() - shown.find('.') - 1, 3u);
  EXPECT_NEAR(std::stod(shown), exact, 0.0005 + 1e-9);
}

// es, mean radius, sx, sy, sigma, its low and high, cep50, centre x, y, and their lows and highs,
// in the order of the results after "entries".
using Figures = std::array<double, 14>;

void expect_block(const StringGroup& g, std::size_t block, const Figures& expected, const std::string& what) {
  for (std::size_t k = 0; k < expected.size(); ++k)
    expect_figure(g.results[1 + block * 14 + k].text, expected[k], what + " " + std::string(g.results[1 + block * 14 + k].name.key));
}

// python3: group() of shots 1, 2, 3 and 5 in inches and in cm, and angle() of each at 100 m.
constexpr Figures kInches = {1.16541418233,   0.522913468211, 0.472543460006, 0.408830039198, 0.441836690727,
                             0.284716650887,  0.972953604051, 0.520222947977, -0.0836614173228, 0.0787401574803,
                             -0.835583511514, 0.668260676869, -0.571799666387, 0.729279981348};
constexpr Figures kCentimetres = {2.96015202312,  1.32820020925, 1.20026038842, 1.03842829956, 1.12226519445,
                                  0.723180293253, 2.47130215429, 1.32136628786, -0.2125, 0.2,
                                  -2.12238211925, 1.69738211925, -1.45237115262, 1.85237115262};
constexpr Figures kMoa = {1.01762527613,   0.456601595347, 0.412619125456, 0.356985352068, 0.385806353198,
                          0.248611071349,  0.849571082759, 0.454252266268, -0.0730521188682, 0.0687549354065,
                          -0.729621216726, 0.583516984319, -0.499288420481, 0.636798287539};
constexpr Figures kMil = {0.296015193666,  0.132820020144, 0.120026038265, 0.103842829583, 0.112226518974,
                          0.0723180291993, 0.247130210398, 0.132136628017, -0.0212499999968, 0.0199999999973,
                          -0.212238208738, 0.169738210294, -0.145237114241, 0.185237113144};

TEST(GroupCalculation, FiguresInEachUnitSystemAgainstAnIndependentComputation) {
  for (const UnitSystem units : {UnitSystem::Us, UnitSystem::Metric, UnitSystem::Mixed}) {
    SCOPED_TRACE(static_cast<int>(units));
    const auto outcome = group({made_up_string()}, texts(), units);
    ASSERT_FALSE(outcome.refused()) << outcome.refusal().message;
    ASSERT_EQ(outcome->strings.size(), 1u);
    EXPECT_FALSE(outcome->list);
    const StringGroup& g = outcome->strings.front();
    EXPECT_EQ(g.results.front().text, "4");
    expect_block(g, 0, units == UnitSystem::Metric ? kCentimetres : kInches, "length");
    expect_block(g, 1, kMoa, "moa");
    expect_block(g, 2, kMil, "mil");
    EXPECT_EQ(g.results[1].unit, units == UnitSystem::Metric ? "cm" : "in");
    EXPECT_EQ(g.results[15].name.key, "es_moa");
    EXPECT_EQ(g.results[15].unit, "MOA");
    EXPECT_EQ(g.results[29].name.key, "es_mil");
    // The distance in the unit system's: 100 m, or 109.36 yd.
    ASSERT_TRUE(g.distance);
    EXPECT_NEAR(g.distance->value, units == UnitSystem::Metric ? 100.0 : 100.0 / 0.9144, 1e-9);
    EXPECT_EQ(g.distance->source, "the title line");
    // The extreme spread between the third and the fourth shot of the group (shots 3 and 5).
    ASSERT_TRUE(g.figures.es_shots);
    EXPECT_EQ(g.impacts[static_cast<std::size_t>(g.figures.es_shots->first)].number, 3);
    EXPECT_EQ(g.impacts[static_cast<std::size_t>(g.figures.es_shots->second)].number, 5);
  }
}

TEST(GroupCalculation, TheShotsLeftOutAndWhy) {
  const auto plain = group({made_up_string()}, texts(), UnitSystem::Us);
  ASSERT_FALSE(plain.refused());
  const auto names = [](const StringGroup& g) {
    std::string text;
    for (const ImpactLeftOut& out : g.left_out) text += out.name + " " + out.why + (out.at ? "" : " (none)") + "; ";
    return text;
  };
  EXPECT_EQ(names(plain->strings.front()), "S1 sighter; (4) hidden; 6 no y (none); ");
  // The sighter counted (numbered in shooting order, as the reader numbers them with it), a flyer
  // excluded by its number; the hidden shot stays out.
  Series with_sighter = made_up_string();
  for (std::size_t k = 0; k < with_sighter.impacts.size(); ++k) with_sighter.impacts[k].number = static_cast<int>(k + 1);
  const auto called = group({with_sighter}, texts({}, {}, "3", true), UnitSystem::Us);
  ASSERT_FALSE(called.refused()) << called.refusal().message;
  const StringGroup& g = called->strings.front();
  EXPECT_EQ(names(g), "3 (id 2) excluded; (4) hidden; 7 (id 6) no y (none); ");
  // python3: group() of S1, shots 1, 3 and 5 in inches.
  expect_figure(g.results[1].text, 3.27488304367, "es");
  expect_figure(g.results[5].text, 1.09489644758, "sigma");
  expect_figure(g.results[9].text, 0.393700787402, "centre x");
  expect_figure(g.results[10].text, -0.570866141732, "centre y");
  // The target's own size is of the shots it counts, whatever is excluded or counted besides.
  ASSERT_TRUE(g.device_group);
  EXPECT_NEAR(g.device_group->read, 1.16541418233, 1e-9);
  EXPECT_TRUE(g.device_group->agrees);
}

TEST(GroupCalculation, TheTargetsOwnGroupSizeInItsUnit) {
  struct Case {
    chronograph::DeviceGroupSize size;
    UnitSystem units;
    double read;  // python3: the ES of shots 1, 2, 3 and 5 in the size's unit
    bool agrees;
  };
  const Case cases[] = {
      {{1.17, ImpactUnit::Inch, 0.01}, UnitSystem::Us, 1.16541418233, true},
      {{1.17, ImpactUnit::Inch, 0.01}, UnitSystem::Metric, 1.16541418233, true},
      // 0.035 in. off: more than half its last digit, 0.5% and what writing the mm to a tenth moves.
      {{1.20, ImpactUnit::Inch, 0.01}, UnitSystem::Us, 1.16541418233, false},
      {{29.6, ImpactUnit::Millimetre, 0.1}, UnitSystem::Us, 29.6015202312, true},
      {{31, ImpactUnit::Millimetre, 1}, UnitSystem::Us, 29.6015202312, false},
      {{1.02, ImpactUnit::Moa, 0.01}, UnitSystem::Metric, 1.01762527613, true},
      {{0.3, ImpactUnit::Mil, 0.1}, UnitSystem::Us, 0.296015193666, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size.size) + " " + std::string(chronograph::impact_unit_name(c.size.unit)));
    const auto outcome = group({made_up_string(c.size)}, texts(), c.units);
    ASSERT_FALSE(outcome.refused());
    const auto& check = outcome->strings.front().device_group;
    ASSERT_TRUE(check);
    EXPECT_NEAR(check->read, c.read, 1e-9);
    EXPECT_EQ(check->agrees, c.agrees);
  }
  // An angle needs the distance; a string without its own size has no check.
  Series far = made_up_string(chronograph::DeviceGroupSize{1.02, ImpactUnit::Moa, 0.01});
  far.distance.reset();
  const auto no_distance = group({far}, texts(), UnitSystem::Us);
  ASSERT_FALSE(no_distance.refused());
  EXPECT_FALSE(no_distance->strings.front().device_group);
  EXPECT_FALSE(no_distance->strings.front().moa);
  EXPECT_EQ(no_distance->strings.front().results[15].text, "");  // es_moa: null
  EXPECT_FALSE(group({made_up_string(std::nullopt)}, texts(), UnitSystem::Us)->strings.front().device_group);
}

// The target's own MOA beside the inches: 1 in. and 2.5 in. at 100 yd are 0.95493 and 2.38732 MOA
// (python3: angle()), written to the hundredth. At 110 yd they are 0.86812 and 2.17029: the
// distance is not the one the target measured at.
TEST(GroupCalculation, TheTargetsOwnAnglesCheckTheDistance) {
  Series s;
  s.impact_unit = ImpactUnit::Inch;
  s.impact_step = 0.01;
  s.angle_unit = ImpactUnit::Moa;
  s.angle_step = 0.01;
  s.distance = chronograph::TargetDistance{100.0, chronograph::DistanceUnit::Yards};
  s.impacts = {{.number = 1, .id = "1", .impact = chronograph::Impact{1.0, -2.5}, .angle = chronograph::Impact{0.95, -2.39}},
               {.number = 2, .id = "2", .impact = chronograph::Impact{0.0, 0.0}, .angle = chronograph::Impact{0.0, 0.0}}};
  const auto right = group({s}, texts(), UnitSystem::Us);
  ASSERT_FALSE(right.refused());
  ASSERT_TRUE(right->strings.front().device_angles);
  EXPECT_TRUE(right->strings.front().device_angles->agrees);
  const auto wrong = group({s}, texts("110"), UnitSystem::Us);
  ASSERT_FALSE(wrong.refused());
  const auto& check = wrong->strings.front().device_angles;
  ASSERT_TRUE(check);
  EXPECT_FALSE(check->agrees);
  EXPECT_EQ(check->shot, "1");
  EXPECT_NEAR(check->device, 0.95, 1e-12);
  EXPECT_NEAR(check->read, 0.868118, 1e-6);
  // Without a distance, or without the target's angles, there is nothing to check.
  s.distance.reset();
  EXPECT_FALSE(group({s}, texts(), UnitSystem::Us)->strings.front().device_angles);
}

TEST(GroupCalculation, AnglesTurnIntoLengthsAtTheDistance) {
  Series s;
  s.impact_unit = ImpactUnit::Moa;
  s.impact_step = 0.001;
  s.impacts = {{.number = 1, .impact = chronograph::Impact{0.25, -0.5}},
               {.number = 2, .impact = chronograph::Impact{1.0, 0.125}},
               {.number = 3, .impact = chronograph::Impact{-0.75, 0.3}}};
  // Without a distance there is no length to give.
  const auto refused = group({s}, texts(), UnitSystem::Us);
  ASSERT_TRUE(refused.refused());
  EXPECT_EQ(refused.refusal().message, "the file has its impacts in moa: give the distance to the target");
  EXPECT_EQ(refused.refusal().entry, kGroupDistance);
  const auto outcome = group({s}, texts("1000"), UnitSystem::Us);
  ASSERT_FALSE(outcome.refused()) << outcome.refusal().message;
  const StringGroup& g = outcome->strings.front();
  EXPECT_EQ(g.distance->source, "--distance");
  // python3: tan of each angle times 36000 in., then group() and angle().
  EXPECT_NEAR(g.impacts[0].x, 2.61799388261, 1e-9);
  EXPECT_NEAR(g.impacts[0].y, -5.23598779290, 1e-9);
  expect_figure(g.results[1].text, 18.4173594141, "es");
  expect_figure(g.results[5].text, 7.20860084153, "sigma");
  expect_figure(g.results[15].text, 1.75872812024, "es_moa");
  expect_figure(g.results[19].text, 0.688370664824, "sigma_moa");
  expect_figure(g.results[29].text, 0.511593272425, "es_mil");
}

TEST(GroupCalculation, SeveralStringsAreAListAndOneIsChosenByItsNumber) {
  Series second = made_up_string();
  second.label = "second";
  second.impacts.resize(2);  // the sighter and one shot: a centre alone
  Series none = made_up_string();
  none.label = "none";
  none.impacts = {{.number = 1, .missing = "no x or y"}};
  const std::vector<Series> all = {made_up_string(), second, none};
  const auto list = group(all, texts(), UnitSystem::Us);
  ASSERT_FALSE(list.refused());
  EXPECT_TRUE(list->list);
  ASSERT_EQ(list->strings.size(), 3u);
  EXPECT_EQ(group_row(list->strings[0]),
            (std::vector<std::string>{"1", "Jun 1 2024, A, B, 100m", "109.4", "4", "1.165", "0.523", "0.442", "-0.084", "0.079", "agrees"}));
  EXPECT_EQ(group_row(list->strings[1]), (std::vector<std::string>{"2", "second", "109.4", "1", "", "", "", "0.472", "-0.138", ""}));
  EXPECT_EQ(group_row(list->strings[2]), (std::vector<std::string>{"3", "none", "109.4", "0", "", "", "", "", "", ""}));
  const auto two = group(all, texts({}, "2-3"), UnitSystem::Metric);
  ASSERT_FALSE(two.refused());
  EXPECT_EQ(two->strings.size(), 2u);
  EXPECT_EQ(two->strings[0].index, 2u);
  const auto one = group(all, texts({}, "2"), UnitSystem::Us);
  ASSERT_FALSE(one.refused());
  EXPECT_FALSE(one->list);
  const StringGroup& single = one->strings.front();
  EXPECT_EQ(single.results[0].text, "1");
  EXPECT_EQ(single.results[9].text, "0.472");  // centre x
  for (const std::size_t k : {1u, 5u, 11u, 15u}) EXPECT_EQ(single.results[k].text, "") << single.results[k].name.key;
}

TEST(GroupCalculation, EveryRefusalNamesItsEntry) {
  Series empty = made_up_string();
  empty.impacts = {{.number = 1, .missing = "no x"}};
  const std::vector<Series> two = {made_up_string(), empty};
  struct Case {
    std::string name;
    std::vector<Series> series;
    StringEntryTexts texts;
    std::string message;
    int entry;
  };
  const Case cases[] = {
      {"a distance of 0", {made_up_string()}, texts("0"), "not a number above zero", kGroupDistance},
      {"a distance that is no number", {made_up_string()}, texts("6o0"), "digits and '.' only: a number above zero", kGroupDistance},
      {"a signed distance", {made_up_string()}, texts("-600"), "digits and '.' only: a number above zero", kGroupDistance},
      {"two points", {made_up_string()}, texts("6.0.0"), "not a number", kGroupDistance},
      {"a distance too long", {made_up_string()}, texts("1000000"), "more than 6 characters", kGroupDistance},
      {"a string 0", two, texts({}, "0"), "not a list of string numbers (3, 3-5 or 2,7,9)", kGroupSeries},
      {"a string named twice", two, texts({}, "1,1"), "string 1 is named twice", kGroupSeries},
      {"a string not there", two, texts({}, "3"), "there is no string 3: the files hold 2", kGroupSeries},
      {"a list of shots that is none", two, texts({}, "1", "3-"), "not a list of shot numbers (3, 3-5 or 2,7,9)", kGroupExclude},
      {"a shot named twice", two, texts({}, "1", "2,1-3"), "shot 2 is named twice", kGroupExclude},
      {"a shot not there", two, texts({}, "1", "7"), "string 1 has no shot 7", kGroupExclude},
      {"a sighter is no shot for record", {made_up_string()}, texts({}, {}, "6-7"), "the file has no shot 7", kGroupExclude},
      {"shots left out of several strings", two, texts({}, {}, "1"), "leaves shots out of one string: choose it with --series N",
       kGroupExclude},
      {"a string without an impact", two, texts({}, "2"), "string 2 holds no impact to measure", kGroupSeries},
      {"the file's one string without an impact", {empty}, texts(), "the file holds no impact to measure", kNoEntry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto outcome = group(c.series, c.texts, UnitSystem::Us);
    ASSERT_TRUE(outcome.refused());
    EXPECT_EQ(outcome.refusal().message, c.message);
    EXPECT_EQ(outcome.refusal().entry, c.entry);
  }
}

}  // namespace
}  // namespace travo::calculations
