#include "calculations/stats/ladder.h"

#include <gtest/gtest.h>

namespace travo::calculations {
namespace {

LadderEntries made_up_ladder() {
  return {UnitSystem::Us,
          SteppedQuantity::Charge,
          {40.0, 40.5, 41.0, 41.5, 42.0},
          {{2650, 2661, 2655, 2648, 2659}, {2690, 2702, 2695, 2688}, {2694, 2699, 2690, 2697, 2702}, {2738, 2745}, {2770}}};
}

TEST(LadderCalculation, RowsShowEachStepsFigures) {
  const auto outcome = ladder(made_up_ladder());
  ASSERT_FALSE(outcome.refused());
  const auto& rows = outcome->rows;
  ASSERT_EQ(rows.size(), 5u);
  // charge, shots, mean, s, ES, the mean's interval (t), the SD's (chi-square), gain, gain per grain, p, flat
  const LadderRow expected[] = {
      {"40.0", "5", "2654.6", "5.6", "13", "2647.7", "2661.5", "3.4", "16.1", "", "", "", false},
      {"40.5", "4", "2693.8", "6.2", "14", "2683.8", "2703.7", "3.5", "23.3", "39.2", "78.3", "0.0000", false},
      {"41.0", "5", "2696.4", "4.6", "12", "2690.7", "2702.1", "2.8", "13.3", "2.7", "5.3", "0.4860", true},
      {"41.5", "2", "2741.5", "4.9", "7", "2697.0", "2786.0", "2.2", "157.9", "45.1", "90.2", "0.0001", false},
      {"42.0", "1", "2770.0", "", "0", "", "", "", "", "28.5", "57.0", "", false},
  };
  for (std::size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(k);
    const LadderRow& r = rows[k];
    const LadderRow& e = expected[k];
    EXPECT_EQ(r.charge, e.charge);
    EXPECT_EQ(r.entries, e.entries);
    EXPECT_EQ(r.mean, e.mean);
    EXPECT_EQ(r.sample_sd, e.sample_sd);
    EXPECT_EQ(r.es, e.es);
    EXPECT_EQ(r.t_ci95_low, e.t_ci95_low);
    EXPECT_EQ(r.t_ci95_high, e.t_ci95_high);
    EXPECT_EQ(r.sd_ci95_low, e.sd_ci95_low);
    EXPECT_EQ(r.sd_ci95_high, e.sd_ci95_high);
    EXPECT_EQ(r.delta, e.delta);
    EXPECT_EQ(r.per_unit, e.per_unit);
    EXPECT_EQ(r.p_previous, e.p_previous);
    EXPECT_EQ(r.flat, e.flat);
  }
  EXPECT_EQ(outcome->slope, "52.5");
  EXPECT_EQ(outcome->slope_ci95_low, "43.0");
  EXPECT_EQ(outcome->slope_ci95_high, "62.0");
  EXPECT_EQ(outcome->intercept, "555.8");
  EXPECT_EQ(outcome->step_unit, "gr.");
  EXPECT_EQ(outcome->velocity_unit, "f/s");
}

TEST(LadderCalculation, UnitsFollowTheUnitSystemAndTheSteppedQuantity) {
  LadderEntries e = made_up_ladder();
  e.units = UnitSystem::Metric;
  e.by = SteppedQuantity::Depth;
  const auto outcome = ladder(e);
  ASSERT_FALSE(outcome.refused());
  EXPECT_EQ(outcome->step_unit, "mm.");
  EXPECT_EQ(outcome->velocity_unit, "m/s");
  EXPECT_EQ(outcome->step_name, "depth");
  e.units = UnitSystem::Mixed;
  EXPECT_EQ(ladder(e)->step_unit, "in.");
}

TEST(LadderCalculation, ChargesFromAListOrAStartAndAStep) {
  EXPECT_EQ(ladder_charges("40.0,40.5,41", 3), (std::vector<double>{40.0, 40.5, 41.0}));
  EXPECT_EQ(ladder_charges("40:0.5", 4), (std::vector<double>{40.0, 40.5, 41.0, 41.5}));
  EXPECT_EQ(ladder_charges("0.020:-0.005", 2), (std::vector<double>{0.020, 0.015}));
  for (const char* bad : {"", "40,,41", "40;41", "forty", "40:", ":0.5", "40:0.5:1", "1e999", "40.6:0", "40.6:-0"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ladder_charges(bad, 3));
  }
}

// A charge as typed, to three decimals at most, however large: each digit of its value is shown.
TEST(LadderCalculation, ChargesShownAsTyped) {
  struct Case {
    double charge;
    std::string shown;
  };
  const Case cases[] = {
      {40.0, "40.0"},
      {41.25, "41.25"},
      {2.805, "2.805"},
      {-0.0, "0.0"},
      {1e300, "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const auto outcome = ladder({UnitSystem::Us, SteppedQuantity::Charge, {c.charge}, {{2650, 2661}}});
    ASSERT_FALSE(outcome.refused());
    EXPECT_EQ(outcome->rows.front().charge, c.shown);
  }
}

TEST(LadderCalculation, Refusals) {
  LadderEntries e = made_up_ladder();
  e.charges.pop_back();
  EXPECT_EQ(ladder(e).refusal(), "4 charges for 5 strings: give one a string");
  e = made_up_ladder();
  e.strings[2].clear();
  EXPECT_EQ(ladder(e).refusal(), "string 3 holds no shot");
  EXPECT_EQ(ladder(LadderEntries{}).refusal(), "no string to analyse");
}

}  // namespace
}  // namespace travo::calculations
