#include "calculations/ballistics/card_solution.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engines/ballistics/point_mass.h"
#include "engines/ballistics/spin.h"

namespace travo::calculations {
namespace {

using ballistics::CoefficientPoint;
using ballistics::DragFunction;
using ballistics::DragKnot;
using ballistics::DragTable;
using ballistics::EarthRotation;
using ballistics::kGravity;
using ballistics::standard_drag_table;

const DragTable& vacuum() {
  static const std::array<DragKnot, 2> knots{{{0.0, 0.0}, {5.0, 0.0}}};
  static const DragTable table = *DragTable::from_knots("vacuum", knots);
  return table;
}

// The README's rifle: a 6.5 mm 140 gr G7 0.305 at 2710 ft/s, 1.5 in sight, 100 yd zero, at
// 5000 ft in standard air there.
CardInput readme_card() {
  CardInput in;
  in.drag = &standard_drag_table(DragFunction::G7);
  in.bc = {{0.0, 0.305}};
  in.weight_gr = 140.0;
  in.muzzle_velocity = 2710.0;
  in.sight_height = 1.5;
  in.air = {ballistics::icao_temperature_f(5000.0), ballistics::icao_pressure_inhg(5000.0), 0.0};
  in.zero_range = 300.0;
  in.ranges = *card_ranges(0.0, 300.0, 3000.0);
  return in;
}

// --- angles, clicks, regimes, ranges -----------------------------------------------------------

// One MOA is 1.047 in at 100 yd and one mil 3.6 in; a correction is in clicks rounded half away
// from zero, and a correction of nothing is 0 clicks, not -0.
TEST(CardAngles, MoaMilAndClicks) {
  EXPECT_NEAR(offset_angle(AngleUnit::Moa, 1.0472, 300.0), 1.0, 1e-4);
  EXPECT_NEAR(offset_angle(AngleUnit::Mil, 3.6, 300.0), 1.0, 1e-6);
  EXPECT_NEAR(offset_angle(AngleUnit::Moa, -10.472, 3000.0), -1.0, 1e-4);
  EXPECT_EQ(offset_angle(AngleUnit::Moa, -1.5, 0.0), 0.0);  // the muzzle row
  // atan, not the small-angle rule: 45 degrees is 2700 MOA.
  EXPECT_NEAR(offset_angle(AngleUnit::Moa, 3600.0, 300.0), 2700.0, 1e-9);
  EXPECT_NEAR(angle_offset(AngleUnit::Moa, 2700.0, 300.0), 3600.0, 1e-9);
  EXPECT_NEAR(angle_offset(AngleUnit::Mil, 1.0, 3000.0), 36.000012, 1e-6);
  struct Case {
    double correction, click, clicks;
  };
  for (const Case c : {Case{1.0, 0.25, 4.0}, Case{0.625, 0.25, 3.0}, Case{-0.625, 0.25, -3.0},
                       Case{0.12, 0.25, 0.0}, Case{-0.12, 0.25, 0.0}, Case{2.06, 0.1, 21.0},
                       Case{-2.04, 0.1, -20.0}}) {
    const double n = clicks(c.correction, c.click);
    EXPECT_EQ(n, c.clicks) << c.correction << " / " << c.click;
    EXPECT_FALSE(std::signbit(n) && n == 0.0) << c.correction;
  }
  EXPECT_EQ(regime_of(1.2), Regime::Supersonic);
  EXPECT_EQ(regime_of(1.1999), Regime::Transonic);
  EXPECT_EQ(regime_of(1.0), Regime::Transonic);
  EXPECT_EQ(regime_of(0.9999), Regime::Subsonic);
  EXPECT_EQ(regime_name(Regime::Transonic), "transonic");
}

TEST(CardAngles, RangesFromStartStepEnd) {
  EXPECT_EQ(*card_ranges(100.0, 100.0, 1000.0),
            (std::vector<double>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
  EXPECT_EQ(card_ranges(0.0, 100.0, 1050.0)->size(), 11u);  // the last at or below the end
  EXPECT_EQ(card_ranges(0.0, 0.1, 0.3)->size(), 4u);        // 0.1 + 0.1 + 0.1 is a hair above 0.3
  EXPECT_EQ(card_ranges(500.0, 100.0, 500.0)->size(), 1u);
  EXPECT_EQ(card_ranges(0.0, 1.0, 999.0)->size(), 1000u);
  EXPECT_TRUE(card_ranges(0.0, 1.0, 1000.0).refused());  // 1001 rows
  EXPECT_TRUE(card_ranges(0.0, 0.0, 1000.0).refused());
  EXPECT_TRUE(card_ranges(-1.0, 100.0, 1000.0).refused());
  EXPECT_TRUE(card_ranges(500.0, 100.0, 400.0).refused());
  EXPECT_TRUE(card_ranges(0.0, std::nan(""), 1000.0).refused());
}

// --- the zero -----------------------------------------------------------------------------------

// In a vacuum the zero has a closed form: at tangent u the bullet is at -h + Z u - a (1 + u^2)
// at the zero range Z, with a = g Z^2 / (2 V^2).
TEST(CardZero, VacuumZeroIsTheParabolasRoot) {
  for (const double zero : {75.0, 300.0, 1500.0, 9000.0}) {
    CardInput in = readme_card();
    in.drag = &vacuum();
    in.zero_range = zero;
    const CardOutcome<double> found = card_zero(in);
    ASSERT_FALSE(found.refused()) << found.refusal().message;
    const double h = 1.5 / 12.0;
    const double a = kGravity * zero * zero / (2.0 * 2710.0 * 2710.0);
    const double u = (zero - std::sqrt(zero * zero - 4.0 * a * (h + a))) / (2.0 * a);
    // The search stops within a millionth of an inch of the line of sight.
    EXPECT_NEAR(*found, std::atan(u), 1e-6 / (12.0 * zero)) << zero;
  }
}

// Zero angles an open-source point-mass solver publishes for ICAO air, a 100 yd zero (radians,
// to the last digit shown).
TEST(CardZero, ZeroAnglesMatchPublishedSolutions) {
  struct Case {
    DragFunction function;
    double bc, velocity, sight, angle;
  };
  for (const Case c : {Case{DragFunction::G1, 0.365, 2600.0, 3.2, 0.001651},
                       Case{DragFunction::G7, 0.223, 2750.0, 2.0, 0.001228}}) {
    CardInput in = readme_card();
    in.drag = &standard_drag_table(c.function);
    in.bc = {{0.0, c.bc}};
    in.muzzle_velocity = c.velocity;
    in.sight_height = c.sight;
    in.air = {};
    const CardOutcome<double> found = card_zero(in);
    ASSERT_FALSE(found.refused());
    EXPECT_NEAR(*found, c.angle, 0.5e-6);
  }
}

// The zero holds the card's air but not its wind, Earth or slope: the card's row at the zero
// range lies on the line of sight when those are left out, and its corrections are 0 clicks.
TEST(CardZero, TheRowAtTheZeroRangeIsOnTheLineOfSight) {
  CardInput in = readme_card();
  in.air.humidity_percent = 60.0;
  in.zero_range = 600.0;
  const CardOutcome<CardSolution> card = solve_card(in);
  ASSERT_FALSE(card.refused());
  const CardRow& at_zero = card->rows[2];
  ASSERT_EQ(at_zero.range, 600.0);
  EXPECT_NEAR(at_zero.path, 0.0, 1e-5);
  EXPECT_EQ(at_zero.elevation_clicks, 0.0);
  EXPECT_NEAR(card->zero_elevation_moa, card->zero_elevation * 60.0 * 180.0 / std::numbers::pi,
              1e-12);
  // With wind and the Earth the same bore elevation, not a new zero.
  in.wind_mph = 10.0;
  in.earth = EarthRotation{45.0, 90.0};
  const CardOutcome<CardSolution> windy = solve_card(in);
  ASSERT_FALSE(windy.refused());
  EXPECT_EQ(windy->zero_elevation, card->zero_elevation);
  EXPECT_GT(std::fabs(windy->rows[2].path), 1e-3);
}

// --- the card -----------------------------------------------------------------------------------

// The muzzle row: no angle, no click; the row's energy is the published 2283 ft-lbf of a 140 gr
// bullet at 2710 ft/s.
TEST(Card, MuzzleRowAndEnergy) {
  const CardOutcome<CardSolution> card = solve_card(readme_card());
  ASSERT_FALSE(card.refused());
  const CardRow& muzzle = card->rows.front();
  EXPECT_EQ(muzzle.range, 0.0);
  EXPECT_EQ(muzzle.path, -1.5);
  EXPECT_DOUBLE_EQ(muzzle.velocity, 2710.0);
  EXPECT_NEAR(muzzle.energy, 2283.0, 0.5);
  for (const double value : {muzzle.elevation_moa, muzzle.elevation_mil, muzzle.elevation_clicks,
                             muzzle.windage_moa, muzzle.windage_mil, muzzle.windage_clicks}) {
    EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(std::signbit(value));
  }
  EXPECT_FALSE(card->stability.has_value());
  // The last rows: slower, falling, subsonic by 1000 yd at 5000 ft.
  EXPECT_EQ(card->rows.size(), 11u);
  EXPECT_EQ(card->rows.back().regime, regime_of(card->rows.back().mach));
  for (std::size_t i = 1; i < card->rows.size(); ++i) {
    EXPECT_LT(card->rows[i].velocity, card->rows[i - 1].velocity);
    EXPECT_GT(card->rows[i].time, card->rows[i - 1].time);
  }
}

// A wind from 9 o'clock and one from 3 drift the bullet by the same amount to either side, and
// the windage corrections are opposite: right for the wind from the right, left for the other.
TEST(Card, WindsFromThreeAndNineGiveOppositeDrifts) {
  CardInput in = readme_card();
  in.wind_mph = 10.0;
  in.wind_clock = 9.0;
  const CardOutcome<CardSolution> left = solve_card(in);
  in.wind_clock = 3.0;
  const CardOutcome<CardSolution> right = solve_card(in);
  ASSERT_FALSE(left.refused() || right.refused());
  for (std::size_t i = 1; i < left->rows.size(); ++i) {
    const CardRow& a = left->rows[i];
    const CardRow& b = right->rows[i];
    EXPECT_GT(a.drift, 0.0);
    EXPECT_LT(a.windage_moa, 0.0);  // pushed right: hold left
    EXPECT_NEAR(a.drift, -b.drift, 1e-9 * a.drift);
    EXPECT_NEAR(a.windage_moa, -b.windage_moa, 1e-9 * std::fabs(a.windage_moa));
    EXPECT_EQ(a.windage_clicks, -b.windage_clicks);
    EXPECT_NEAR(a.path, b.path, 1e-9 * (1.0 + std::fabs(a.path)));
  }
}

// A right-hand twist drifts the bullet right by Litz's 1.25 (SG + 1.2) t^1.83, a left-hand one as
// far left; the spin drift is part of the drift and leaves the path alone.
TEST(Card, LeftHandTwistGivesTheOppositeSpinDrift) {
  CardInput in = readme_card();
  in.spin = CardSpin{8.0, 1.37, 0.264};
  const CardOutcome<CardSolution> right = solve_card(in);
  in.spin->twist_in = -8.0;
  const CardOutcome<CardSolution> left = solve_card(in);
  in.spin.reset();
  const CardOutcome<CardSolution> none = solve_card(in);
  ASSERT_FALSE(right.refused() || left.refused() || none.refused());
  ASSERT_TRUE(right->stability && left->stability);
  EXPECT_EQ(*right->stability, *left->stability);
  const double sg = ballistics::miller_stability(
      {140.0, 0.264, 1.37}, 8.0, {2710.0, in.air.temperature_f, in.air.pressure_inhg});
  EXPECT_EQ(*right->stability, sg);
  for (std::size_t i = 0; i < right->rows.size(); ++i) {
    const CardRow& r = right->rows[i];
    EXPECT_NEAR(r.spin_drift, 1.25 * (sg + 1.2) * std::pow(r.time, 1.83), 1e-12);
    EXPECT_EQ(left->rows[i].spin_drift, -r.spin_drift);
    EXPECT_NEAR(r.drift, none->rows[i].drift + r.spin_drift, 1e-12);
    EXPECT_EQ(r.path, none->rows[i].path);
    EXPECT_EQ(none->rows[i].spin_drift, 0.0);
  }
  EXPECT_GT(right->rows.back().spin_drift, 5.0);  // inches at 1000 yd
}

// The Earth's parts are the card with the rotation less the card without it; the path and drift
// are totals. Fired east in the north the bullet hits high and right.
TEST(Card, CoriolisPartsAreTheDifferenceTheRotationMakes) {
  CardInput in = readme_card();
  in.wind_mph = 10.0;
  in.wind_clock = 10.0;
  const CardOutcome<CardSolution> still = solve_card(in);
  in.earth = EarthRotation{45.0, 90.0};
  const CardOutcome<CardSolution> turning = solve_card(in);
  ASSERT_FALSE(still.refused() || turning.refused());
  for (std::size_t i = 0; i < still->rows.size(); ++i) {
    const CardRow& a = turning->rows[i];
    const CardRow& b = still->rows[i];
    EXPECT_NEAR(a.coriolis_vertical, a.path - b.path, 1e-9);
    EXPECT_NEAR(a.coriolis_horizontal, a.drift - b.drift, 1e-9);
    EXPECT_EQ(b.coriolis_vertical, 0.0);
    EXPECT_EQ(b.coriolis_horizontal, 0.0);
  }
  EXPECT_GT(turning->rows.back().coriolis_vertical, 1.0);
  EXPECT_GT(turning->rows.back().coriolis_horizontal, 1.0);
}

// Up or down a slope the bullet strikes higher than on the level, nearly alike either way (the
// rifleman's rule), and the ranges are along the line of sight.
TEST(Card, UphillAndDownhillBothStrikeHigh) {
  CardInput in = readme_card();
  const CardOutcome<CardSolution> level = solve_card(in);
  in.look_angle = 30.0;
  const CardOutcome<CardSolution> up = solve_card(in);
  in.look_angle = -30.0;
  const CardOutcome<CardSolution> down = solve_card(in);
  ASSERT_FALSE(level.refused() || up.refused() || down.refused());
  for (std::size_t i = 2; i < level->rows.size(); ++i) {
    const double rise_up = up->rows[i].path - level->rows[i].path;
    const double rise_down = down->rows[i].path - level->rows[i].path;
    EXPECT_GT(rise_up, 0.0);
    EXPECT_GT(rise_down, 0.0);
    EXPECT_NEAR(rise_up, rise_down, 0.1 * rise_up) << level->rows[i].range;
    EXPECT_LT(up->rows[i].elevation_moa, level->rows[i].elevation_moa);
  }
}

// --- the maximum point-blank range ------------------------------------------------------------

// In a vacuum the path along the line of sight is -h + T s - c s^2 with T the tangent of the
// launch and c = g (1 + T^2) / (2 V^2): its apex is half the vital zone up when
// T^2 / (1 + T^2) = 2 g (h + v/2) / V^2, and every crossing is a root of a quadratic.
TEST(CardPointBlank, VacuumCrossingsAreTheParabolasRoots) {
  for (const double sight : {1.5, 6.0}) {  // below and above half the vital zone
    SCOPED_TRACE(sight);
    CardInput in = readme_card();
    in.drag = &vacuum();
    in.muzzle_velocity = 1000.0;
    in.sight_height = sight;
    const double vital = 8.0;
    const CardOutcome<PointBlank> found = point_blank_range(in, vital);
    ASSERT_FALSE(found.refused()) << found.refusal().message;
    const double g = kGravity, v = 1000.0, h = sight / 12.0, half = vital / 24.0;
    const double k = 2.0 * g * (h + half) / (v * v);
    const double t = std::sqrt(k / (1.0 - k));
    const double c = g * (1.0 + t * t) / (2.0 * v * v);
    const auto root = [&](double level, double sign) {  // -h + t s - c s^2 = level
      return (t + sign * std::sqrt(t * t - 4.0 * c * (h + level))) / (2.0 * c);
    };
    EXPECT_NEAR(found->elevation, std::atan(t), 1e-10);
    EXPECT_NEAR(found->near_zero, root(0.0, -1.0), 1e-6);
    EXPECT_NEAR(found->far_zero, root(0.0, 1.0), 1e-6);
    EXPECT_EQ(found->zero, found->far_zero);
    EXPECT_NEAR(found->max_range, root(-half, 1.0), 1e-6);
    EXPECT_NEAR(found->start, h > half ? root(-half, -1.0) : 0.0, 1e-6);
  }
}

// For a real bullet, a card zeroed at the point-blank zero has its path on the line of sight at
// the near and far zeros and half the zone down at the maximum range, and rises no higher than
// half the zone in between.
TEST(CardPointBlank, ACardAtThePointBlankZeroStaysInTheZone) {
  CardInput in = readme_card();
  const double vital = 8.0;
  const CardOutcome<PointBlank> found = point_blank_range(in, vital);
  ASSERT_FALSE(found.refused()) << found.refusal().message;
  EXPECT_GT(found->max_range, found->far_zero);
  EXPECT_GT(found->far_zero, found->near_zero);
  EXPECT_GT(found->near_zero, 0.0);
  EXPECT_EQ(found->start, 0.0);
  in.zero_range = found->zero;
  in.ranges = {found->near_zero, found->far_zero, found->max_range};
  const CardOutcome<CardSolution> card = solve_card(in);
  ASSERT_FALSE(card.refused());
  EXPECT_NEAR(card->zero_elevation, found->elevation, 1e-9);
  EXPECT_NEAR(card->rows[0].path, 0.0, 1e-4);
  EXPECT_NEAR(card->rows[1].path, 0.0, 1e-4);
  EXPECT_NEAR(card->rows[2].path, -vital / 2.0, 1e-4);
  in.ranges = *card_ranges(found->near_zero, 1.0, found->far_zero);
  const CardOutcome<CardSolution> between = solve_card(in);
  ASSERT_FALSE(between.refused());
  double highest = -1e9;
  for (const CardRow& row : between->rows) highest = std::max(highest, row.path);
  EXPECT_LE(highest, vital / 2.0 + 1e-4);
  EXPECT_GT(highest, vital / 2.0 - 1e-3);
}

// --- truing -------------------------------------------------------------------------------------

// Truing to the correction a card gives at a range recovers the muzzle velocity (or coefficient)
// the card was computed with, in the card's own conditions: slope, wind, Earth and spin.
TEST(CardTruing, RecoversTheValueThatGaveTheDrop) {
  CardInput truth = readme_card();
  truth.look_angle = 15.0;
  truth.wind_mph = 12.0;
  truth.wind_clock = 2.0;
  truth.earth = EarthRotation{47.0, 200.0};
  truth.spin = CardSpin{8.0, 1.37, 0.264};
  const CardOutcome<CardSolution> card = solve_card(truth);
  ASSERT_FALSE(card.refused());
  const CardRow& row = card->rows[9];  // 900 yd
  struct Case {
    const char* name;
    TrueDrop drop;
  };
  const std::array<Case, 3> drops{{{"MOA", {row.range, row.elevation_moa, TrueDrop::Unit::Moa}},
                                   {"mil", {row.range, row.elevation_mil, TrueDrop::Unit::Mil}},
                                   {"inches", {row.range, -row.path, TrueDrop::Unit::Inches}}}};
  for (const Case& c : drops) {
    SCOPED_TRACE(c.name);
    CardInput guess = truth;
    guess.muzzle_velocity = 2600.0;
    const CardOutcome<Truing> by_mv = true_card(guess, c.drop, TrueBy::MuzzleVelocity);
    ASSERT_FALSE(by_mv.refused()) << by_mv.refusal().message;
    EXPECT_NEAR(by_mv->value, 2710.0, 1e-3);
    EXPECT_NEAR(by_mv->factor, 2710.0 / 2600.0, 1e-6);
    EXPECT_EQ(by_mv->trued.muzzle_velocity, by_mv->value);
    guess = truth;
    guess.bc = {{0.0, 0.28}};
    const CardOutcome<Truing> by_bc = true_card(guess, c.drop, TrueBy::Coefficient);
    ASSERT_FALSE(by_bc.refused()) << by_bc.refusal().message;
    EXPECT_NEAR(by_bc->value, 0.305, 1e-6);
  }
  // Bands: every band's coefficient by one factor.
  CardInput banded = truth;
  banded.bc = {{1500.0, 0.29}, {2500.0, 0.31}};
  const CardOutcome<CardSolution> banded_card = solve_card(banded);
  ASSERT_FALSE(banded_card.refused());
  CardInput guess = banded;
  guess.bc = {{1500.0, 0.29 * 0.9}, {2500.0, 0.31 * 0.9}};
  const TrueDrop drop{900.0 * 3.0, banded_card->rows[9].elevation_moa, TrueDrop::Unit::Moa};
  const CardOutcome<Truing> trued = true_card(guess, drop, TrueBy::Coefficient);
  ASSERT_FALSE(trued.refused()) << trued.refusal().message;
  EXPECT_NEAR(trued->factor, 1.0 / 0.9, 1e-6);
  EXPECT_EQ(trued->value, trued->factor);
  EXPECT_NEAR(trued->trued.bc[0].bc, 0.29, 1e-6);
  EXPECT_NEAR(trued->trued.bc[1].bc, 0.31, 1e-6);
}

// --- refusals -----------------------------------------------------------------------------------

TEST(CardRefusals, SearchesThatFindNothingSaySo) {
  struct Case {
    const char* name;
    void (*change)(CardInput&);
    CardProblem problem;
    const char* message;
  };
  const std::array<Case, 7> cases{{
      {"a zero beyond reach",
       [](CardInput& in) {
         in.drag = &standard_drag_table(DragFunction::G1);
         in.bc = {{0.0, 0.05}};
         in.muzzle_velocity = 800.0;
         in.zero_range = 3000.0;
       },
       CardProblem::ZeroNotFound,
       "no barrel elevation up to 45 degrees puts the bullet on the line of sight at 1000 yd: the "
       "zero is beyond its reach"},
      {"a slope the bullet cannot climb",
       [](CardInput& in) {
         in.drag = &standard_drag_table(DragFunction::G1);
         in.bc = {{0.0, 0.1}};
         in.muzzle_velocity = 900.0;
         in.look_angle = 60.0;
         in.ranges = *card_ranges(0.0, 300.0, 9000.0);
       },
       CardProblem::CannotClimb, "the bullet cannot climb to "},
      {"a range beyond reach",
       [](CardInput& in) {
         in.drag = &standard_drag_table(DragFunction::G1);
         in.bc = {{0.0, 0.02}};
         in.muzzle_velocity = 1200.0;
         in.zero_range = 30.0;
         in.ranges = *card_ranges(0.0, 300.0, 9000.0);
       },
       CardProblem::BeyondReach, "is beyond the bullet's reach"},
      {"no range", [](CardInput& in) { in.ranges.clear(); }, CardProblem::InvalidEntry,
       "the card has no range"},
      {"ranges that fall",
       [](CardInput& in) {
         in.ranges = {300.0, 150.0};
       },
       CardProblem::InvalidEntry, "the ranges must rise from 0 or more to at most 3000 yd"},
      {"a clock of 0", [](CardInput& in) { in.wind_clock = 0.0; }, CardProblem::InvalidEntry,
       "the wind's clock direction must be above 0 and at most 12"},
      {"a click of 0", [](CardInput& in) { in.click.value = 0.0; }, CardProblem::InvalidEntry,
       "the click must be above 0"},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardInput in = readme_card();
    c.change(in);
    const CardOutcome<CardSolution> card = solve_card(in);
    ASSERT_TRUE(card.refused());
    EXPECT_EQ(card.refusal().problem, c.problem);
    EXPECT_NE(card.refusal().message.find(c.message), std::string::npos) << card.refusal().message;
  }
}

// A card goes out to 3000 yd, or to 2750 m when its ranges are in metres.
TEST(CardRefusals, TheFarthestRangeIsTheUnitSystems) {
  CardInput in = readme_card();
  in.ranges = {0.0, 9000.0};
  EXPECT_FALSE(solve_card(in).refused());
  in.ranges = {0.0, 9000.5};
  EXPECT_EQ(solve_card(in).refusal().message,
            "the ranges must rise from 0 or more to at most 3000 yd");
  in.metric = true;
  in.ranges = {0.0, 2750.0 / 0.3048};
  EXPECT_FALSE(solve_card(in).refused());
  in.ranges = {0.0, 2750.5 / 0.3048};
  EXPECT_EQ(solve_card(in).refusal().message,
            "the ranges must rise from 0 or more to at most 2750 m");
}

TEST(CardRefusals, DragTableMpbrAndTruing) {
  // A drag function that ends at Mach 1.5: the bullet leaves it on the way to 1000 yd.
  const std::array<DragKnot, 2> knots{{{1.5, 0.3}, {4.0, 0.3}}};
  const DragTable fast = *DragTable::from_knots("fast.csv", knots);
  CardInput in = readme_card();
  in.drag = &fast;
  const CardOutcome<CardSolution> card = solve_card(in);
  ASSERT_TRUE(card.refused());
  EXPECT_EQ(card.refusal().problem, CardProblem::OutsideDragTable);
  EXPECT_NE(
      card.refusal().message.find("leaves the fast.csv drag table (Mach 1.50 to 4.00) before"),
      std::string::npos)
      << card.refusal().message;
  // Metric: the ranges in metres.
  in = readme_card();
  in.metric = true;
  in.drag = &standard_drag_table(DragFunction::G1);
  in.bc = {{0.0, 0.05}};
  in.muzzle_velocity = 800.0;
  in.zero_range = 3000.0;
  EXPECT_NE(solve_card(in).refusal().message.find("at 914.4 m:"), std::string::npos);

  const CardOutcome<PointBlank> huge = point_blank_range(readme_card(), 5000.0);
  ASSERT_TRUE(huge.refused());
  EXPECT_EQ(huge.refusal().problem, CardProblem::PointBlankBeyond);
  EXPECT_EQ(huge.refusal().message,
            "the point-blank range for a vital zone of 5000 in reaches past 3000 yd, the farthest "
            "range of a card");
  // A zone of 2000 in still ends within the card: the flights that lay out the steps stop once
  // the path is below the zone, and the ones that fly farther choose their own steps there.
  const CardOutcome<PointBlank> lob = point_blank_range(readme_card(), 2000.0);
  ASSERT_FALSE(lob.refused()) << lob.refusal().message;
  EXPECT_GT(lob->max_range, 6000.0);
  EXPECT_LT(lob->max_range, 9000.0);
  EXPECT_TRUE(point_blank_range(readme_card(), 0.0).refused());

  // 200 MOA at 100 yd: no velocity from half to twice the one given drops it that far.
  const CardOutcome<Truing> trued =
      true_card(readme_card(), {300.0, 200.0, TrueDrop::Unit::Moa}, TrueBy::MuzzleVelocity);
  ASSERT_TRUE(trued.refused());
  EXPECT_EQ(trued.refusal().problem, CardProblem::TruingNotFound);
  EXPECT_EQ(trued.refusal().message,
            "no muzzle velocity from 1355 ft/s to 5420 ft/s gives an elevation correction of "
            "200 MOA at 100 yd in the card's conditions");
}

}  // namespace
}  // namespace travo::calculations

namespace travo::calculations {
namespace {

// Over entries drawn across what a shooter may give (any bullet, zero, slope, wind, air, spin,
// Earth), every search ends with a result or a refusal that says why: no search fails to settle,
// no row holds a number that is not finite, and a point-blank range keeps its order.
TEST(CardRefusals, EveryEntryEndsInAResultOrAReason) {
  std::mt19937_64 random(29);
  const auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  for (int trial = 0; trial < 150; ++trial) {
    CardInput in;
    in.drag = &standard_drag_table(random() % 2 == 0 ? DragFunction::G1 : DragFunction::G7);
    in.bc = {{0.0, uniform(0.02, 0.9)}};
    if (random() % 4 == 0)
      in.bc = {{uniform(500, 1500), uniform(0.03, 0.3)}, {uniform(1600, 3500), uniform(0.03, 0.8)}};
    in.weight_gr = uniform(20.0, 700.0);
    in.muzzle_velocity = uniform(300.0, 4500.0);
    in.sight_height = uniform(0.0, 10.0);
    const double altitude = uniform(-1000.0, 15000.0);
    in.air = {uniform(-40.0, 120.0), ballistics::icao_pressure_inhg(altitude) * uniform(0.95, 1.05),
              uniform(0.0, 100.0)};
    in.zero_range = uniform(1.0, 9000.0);
    in.ranges = *card_ranges(uniform(0.0, 300.0), uniform(30.0, 600.0), uniform(300.0, 9000.0));
    if (in.ranges.back() > kCardMaxRangeFeet) in.ranges.pop_back();
    in.wind_mph = uniform(0.0, 60.0);
    in.wind_clock = uniform(0.01, 12.0);
    in.look_angle = uniform(-60.0, 60.0);
    if (random() % 2 == 0)
      in.spin = CardSpin{uniform(-20.0, 20.0), uniform(0.3, 2.5), uniform(0.17, 0.5)};
    if (random() % 2 == 0) in.earth = EarthRotation{uniform(-90.0, 90.0), uniform(0.0, 360.0)};
    SCOPED_TRACE("trial " + std::to_string(trial));

    const CardOutcome<CardSolution> card = solve_card(in);
    if (card.refused()) {
      EXPECT_NE(card.refusal().problem, CardProblem::NotSettled);
      EXPECT_NE(card.refusal().problem, CardProblem::InvalidEntry) << card.refusal().message;
      EXPECT_FALSE(card.refusal().message.empty());
    } else {
      for (const CardRow& row : card->rows) {
        for (const double value : {row.velocity, row.mach, row.time, row.path, row.drift,
                                   row.elevation_clicks, row.windage_clicks}) {
          EXPECT_TRUE(std::isfinite(value));
        }
      }
    }
    const CardOutcome<PointBlank> blank = point_blank_range(in, uniform(1.0, 30.0));
    if (blank.refused()) {
      EXPECT_NE(blank.refusal().problem, CardProblem::NotSettled);
    } else {
      EXPECT_LE(blank->start, blank->near_zero);
      EXPECT_LT(blank->near_zero, blank->far_zero);
      EXPECT_LT(blank->far_zero, blank->max_range);
    }
    const TrueBy by = random() % 2 == 0 ? TrueBy::MuzzleVelocity : TrueBy::Coefficient;
    const CardOutcome<Truing> trued =
        true_card(in, {uniform(100.0, 9000.0), uniform(-10.0, 100.0), TrueDrop::Unit::Moa}, by);
    if (trued.refused()) {
      EXPECT_NE(trued.refusal().problem, CardProblem::NotSettled);
    }
  }
}

}  // namespace
}  // namespace travo::calculations
