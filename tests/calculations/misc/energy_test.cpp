// Energy: the three energies in each unit system, the guards that give none, and the entries
// refused as zeros.
#include "calculations/misc/energy.h"

#include <gtest/gtest.h>

namespace travo::calculations {
namespace {

struct EnergyCase {
  const char* name;
  EnergyEntries entries;
  const char* bullet;
  const char* recoil;      // empty: none
  const char* rotational;  // empty: none
};

void expect_figure(const std::optional<ShownFigure>& shown, const char* expected) {
  if (*expected == '\0') {
    EXPECT_FALSE(shown);
    return;
  }
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->figure, expected);
  EXPECT_EQ(shown->text.text, expected);  // the picture is the number alone
  EXPECT_EQ(shown->text.col, 65);
}

TEST(Energy, TheThreeEnergiesInEachUnitSystem) {
  const EnergyCase cases[] = {
      {"U.S. reference load", {UnitSystem::Us, 150, 2800, 50, 8, .308f, 10}, " 2611", " 17.2", " 12.2"},
      {"U.S. light load", {UnitSystem::Us, 55, 3240, 26, 7.5f, .224f, 12}, " 1282", "  4.4", "  2.2"},
      {"Metric: grams, m/s, kg, mm, cm per turn; joules", {UnitSystem::Metric, 10, 850, 3, 4, 7.82f, 25.4f}, " 3610",
       " 20.6", " 16.9"},
      {"miXed computes as U.S.", {UnitSystem::Mixed, 150, 2800, 50, 8, .308f, 10}, " 2611", " 17.2", " 12.2"},
      {"no velocity, no energy", {UnitSystem::Us, 150, 0, 50, 8, .308f, 10}, "    0", "  0.0", "  0.0"},
      {"no gun weight, no recoil", {UnitSystem::Us, 150, 2800, 50, 0, .308f, 10}, " 2611", "", " 12.2"},
      {"a twist of 3 in. gives no rotation", {UnitSystem::Us, 150, 2800, 50, 8, .308f, 3}, " 2611", " 17.2", ""},
      {"a twist just above 3 in. gives one", {UnitSystem::Us, 150, 2800, 50, 8, .308f, 3.01f}, " 2611", " 17.2",
       "135.0"},
      {"7.62 cm per turn is 3 in.: none", {UnitSystem::Metric, 10, 850, 3, 4, 7.82f, 7.62f}, " 3610", " 20.6", ""},
      {"no twist at all", {UnitSystem::Us, 150, 2800, 50, 8, .308f, 0}, " 2611", " 17.2", ""},
  };
  for (const EnergyCase& c : cases) {
    SCOPED_TRACE(c.name);
    expect_figure(bullet_energy(c.entries), c.bullet);
    expect_figure(recoil_energy(c.entries), c.recoil);
    const auto rotation = rotational_energy(c.entries);
    expect_figure(rotation.refused() ? std::nullopt : std::optional(*rotation), c.rotational);
    if (rotation.refused()) {
      EXPECT_EQ(rotation.refusal().entry, kEnergyTwist);
    }
  }
}

TEST(Energy, FiguresWiderThanTheirPicturesRunOnToTheLeft) {
  const EnergyEntries huge{UnitSystem::Us, 99999, 99999, 99999, .1f, 99999, 4};
  const ShownFigure bullet = bullet_energy(huge);
  EXPECT_EQ(bullet.text.text, "2219933000");
  EXPECT_EQ(bullet.text.col, 60);
  EXPECT_EQ(bullet.figure, "2219933000");
  const auto recoil = recoil_energy(huge);
  ASSERT_TRUE(recoil);
  EXPECT_EQ(recoil->text.text, "2310838000000.0");
  EXPECT_EQ(recoil->text.col, 55);
}

TEST(Energy, ANonBlankEntryThatReadsAsZeroIsRefused) {
  struct EntryCase {
    const char* text;
    bool refused;
  };
  const EntryCase cases[] = {{"0", true},  {".", true},   {"0.0", true}, {" 0", true},
                             {"", false},  {"  ", false}, {"5", false},  {".5", false}};
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    const auto refusal = check_energy_entry(kEnergyGun, c.text);
    ASSERT_EQ(refusal.has_value(), c.refused);
    if (refusal) {
      EXPECT_EQ(refusal->entry, kEnergyGun);
      EXPECT_TRUE(refusal->silent);  // the screen says nothing
    }
  }
}

}  // namespace
}  // namespace travo::calculations
