#include "engines/misc/energy.h"

#include <gtest/gtest.h>

#include <array>

#include "engines/misc/shown_value.h"

namespace travo::misc {
namespace {

using test::describe;
using test::unit_name;

// A load as typed into the six windows, in the shown units, and its three results as the
// pictures "#####", "###.#", "###.#" show them.
struct Load {
  UnitSet units;
  float weight, velocity, powder, gun, diameter, twist;
  double bullet, recoil, rotational;
};

const std::array<Load, 4> kLoads{{
    {UnitSet::Us, 150, 2800, 50, 8, 0.308f, 10, 2611, 17.2, 12.2},
    {UnitSet::Us, 55, 3240, 26, 7.5f, 0.224f, 12, 1282, 4.4, 2.2},
    {UnitSet::Mixed, 150, 2800, 50, 8, 0.308f, 10, 2611, 17.2, 12.2},
    {UnitSet::Metric, 10, 850, 3, 4, 7.82f, 25.4f, 3610, 20.6, 16.9},
}};

// The load in grains, ft/s, grains, pounds, inches and inches per turn.
struct WorkingLoad {
  float w, v, pw, gw, d, tw;
  EnergyUnit unit;
};

WorkingLoad working(const Load& l) {
  const EnergyEntryFactors f = energy_entry_factors(l.units);
  return {to_working_units(l.weight, f.bullet_weight), to_working_units(l.velocity, f.velocity),
          to_working_units(l.powder, f.powder_weight), to_working_units(l.gun, f.gun_weight),
          to_working_units(l.diameter, f.diameter),    to_working_units(l.twist, f.twist),
          energy_unit(l.units)};
}

std::string described(const Load& l) {
  return describe(unit_name(l.units), l.weight, l.velocity, l.powder, l.gun, l.diameter, l.twist);
}

TEST(MiscEngineEnergy, BulletEnergy) {
  for (const Load& l : kLoads) {
    SCOPED_TRACE(described(l));
    const WorkingLoad x = working(l);
    test::expect_shown_as(bullet_energy(x.w, x.v, x.unit), l.bullet, 0);
  }
}

TEST(MiscEngineEnergy, RecoilEnergy) {
  for (const Load& l : kLoads) {
    SCOPED_TRACE(described(l));
    const WorkingLoad x = working(l);
    test::expect_shown_as(recoil_energy(x.w, x.v, x.pw, x.gw, x.unit), l.recoil, 1);
  }
}

TEST(MiscEngineEnergy, RotationalEnergy) {
  for (const Load& l : kLoads) {
    SCOPED_TRACE(described(l));
    const WorkingLoad x = working(l);
    test::expect_shown_as(rotational_energy(x.w, x.v, x.d, x.tw, x.unit), l.rotational, 1);
  }
}

TEST(MiscEngineEnergy, EntryFactorsAndEnergyUnitPerUnitSet) {
  struct Case {
    UnitSet units;
    EnergyEntryFactors factors;
    EnergyUnit unit;
  };
  const std::array<Case, 3> cases{{
      {UnitSet::Us, {1, 1, 1, 1, 1, 1}, EnergyUnit::FootPounds},
      {UnitSet::Mixed, {1, 1, 1, 1, 1, 1}, EnergyUnit::FootPounds},
      {UnitSet::Metric, {15.432f, 3.2808f, 15.432f, 2.2046f, 0.03937f, 0.3937f}, EnergyUnit::Joules},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(unit_name(c.units));
    const EnergyEntryFactors f = energy_entry_factors(c.units);
    EXPECT_EQ(f.bullet_weight, c.factors.bullet_weight);
    EXPECT_EQ(f.velocity, c.factors.velocity);
    EXPECT_EQ(f.powder_weight, c.factors.powder_weight);
    EXPECT_EQ(f.gun_weight, c.factors.gun_weight);
    EXPECT_EQ(f.diameter, c.factors.diameter);
    EXPECT_EQ(f.twist, c.factors.twist);
    EXPECT_EQ(energy_unit(c.units), c.unit);
  }
}

}  // namespace
}  // namespace travo::misc
