#include "engines/misc/energy.h"

#include <gtest/gtest.h>

#include <array>

#include "engines/misc/shown_value.h"
#include "numbers/units.h"

namespace travo::misc {
namespace {

using travo::Quantity;
using travo::unit_of;

using test::describe;
using test::unit_name;

// A load as typed into the six windows, in the shown units, and its three results as the
// pictures "#####", "###.#", "###.#" show them.
struct Load {
  UnitSystem units;
  float weight, velocity, powder, gun, diameter, twist;
  double bullet, recoil, rotational;
};

const std::array<Load, 4> kLoads{{
    {UnitSystem::Us, 150, 2800, 50, 8, 0.308f, 10, 2611, 17.2, 12.2},
    {UnitSystem::Us, 55, 3240, 26, 7.5f, 0.224f, 12, 1282, 4.4, 2.2},
    {UnitSystem::Mixed, 150, 2800, 50, 8, 0.308f, 10, 2611, 17.2, 12.2},
    {UnitSystem::Metric, 10, 850, 3, 4, 7.82f, 25.4f, 3610, 20.6, 16.9},
}};

// The load in grains, ft/s, grains, pounds, inches and inches per turn.
struct WorkingLoad {
  float w, v, pw, gw, d, tw;
  UnitSystem units;  // the energies are shown in its unit
};

// The entries converted as the screen converts them, through the program's units.
WorkingLoad working(const Load& l) {
  const bool metric = l.units == UnitSystem::Metric;
  const auto in = [metric](Quantity q, float entry) { return unit_of(q, metric).to_us(entry); };
  return {in(Quantity::BulletWeight, l.weight),   in(Quantity::EnergyVelocity, l.velocity),
          in(Quantity::PowderWeight, l.powder),   in(Quantity::GunWeight, l.gun),
          in(Quantity::BulletDiameter, l.diameter), in(Quantity::TwistRate, l.twist),
          l.units};
}

float shown(double foot_pounds, const WorkingLoad& x) { return test::shown_in(foot_pounds, Quantity::EnergyResult, x.units); }

std::string described(const Load& l) {
  return describe(unit_name(l.units), l.weight, l.velocity, l.powder, l.gun, l.diameter, l.twist);
}

TEST(MiscEngineEnergy, BulletEnergy) {
  for (const Load& l : kLoads) {
    SCOPED_TRACE(described(l));
    const WorkingLoad x = working(l);
    test::expect_shown_as(shown(bullet_energy(x.w, x.v), x), l.bullet, 0);
  }
}

TEST(MiscEngineEnergy, RecoilEnergy) {
  for (const Load& l : kLoads) {
    SCOPED_TRACE(described(l));
    const WorkingLoad x = working(l);
    test::expect_shown_as(shown(recoil_energy(x.w, x.v, x.pw, x.gw), x), l.recoil, 1);
  }
}

TEST(MiscEngineEnergy, RotationalEnergy) {
  for (const Load& l : kLoads) {
    SCOPED_TRACE(described(l));
    const WorkingLoad x = working(l);
    test::expect_shown_as(shown(rotational_energy(x.w, x.v, x.d, x.tw), x), l.rotational, 1);
  }
}

}  // namespace
}  // namespace travo::misc
