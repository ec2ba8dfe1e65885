#include <gtest/gtest.h>

#include "engines/ballistics/air.h"
#include "engines/ballistics/spin.h"

namespace travo::ballistics {
namespace {

constexpr double kFeetPerMetre = 1.0 / 0.3048;

// The ICAO standard atmosphere's table: 1.2250 kg/m^3 and 340.3 m/s at sea level, 1.1117 and
// 336.4 at 1000 m, 1.0065 and 332.5 at 2000 m, 0.9091 and 328.6 at 3000 m. Reached both ways:
// standard air at the altitude itself, and sea-level air followed up the lapse.
TEST(Air, IcaoStandardAtmosphere) {
  struct Case {
    double metres, density, sound;
  };
  for (const Case c : {Case{0.0, 1.2250, 340.3}, Case{1000.0, 1.1117, 336.4},
                       Case{2000.0, 1.0065, 332.5}, Case{3000.0, 0.9091, 328.6}}) {
    SCOPED_TRACE(c.metres);
    const double feet = c.metres * kFeetPerMetre;
    const LocalAir there =
        AirColumn({icao_temperature_f(feet), icao_pressure_inhg(feet), 0.0}).at(0.0);
    const LocalAir up = AirColumn({}).at(feet);
    for (const LocalAir& air : {there, up}) {
      EXPECT_NEAR(air.density_ratio * 1.225, c.density, 0.00006);  // the last digit
      EXPECT_NEAR(air.speed_of_sound, c.sound * kFeetPerMetre, 0.05 * kFeetPerMetre);
    }
  }
  EXPECT_NEAR(icao_temperature_f(5000.0), 41.17, 0.01);
  EXPECT_NEAR(icao_pressure_inhg(0.0), 29.9213, 0.0001);
  EXPECT_NEAR(icao_pressure_inhg(5000.0), 24.896, 0.002);
  // QNH reduced to the station by the same model.
  EXPECT_NEAR(station_pressure_from_qnh(icao_pressure_inhg(0.0), 5000.0),
              icao_pressure_inhg(5000.0), 1e-12);
  EXPECT_NEAR(station_pressure_from_qnh(30.50, 5000.0), 30.50 * 24.896 / 29.9213, 0.002);
}

// Water vapour is lighter than the air it displaces: saturated air at 30 C and 1013.25 hPa is
// 1.146 kg/m^3 where dry air is 1.164, and sound is faster in it. The saturation pressures are
// the published 2.339 kPa at 20 C and 4.246 kPa at 30 C.
TEST(Air, HumidAirIsLighter) {
  EXPECT_NEAR(saturation_vapour_pressure_inhg(68.0) * 3.386389, 2.339, 0.002);
  EXPECT_NEAR(saturation_vapour_pressure_inhg(86.0) * 3.386389, 4.246, 0.003);
  const FiringPointAir dry{86.0, 29.9213, 0.0};
  const FiringPointAir wet{86.0, 29.9213, 100.0};
  EXPECT_NEAR(AirColumn(dry).at(0.0).density_ratio * 1.225, 1.1644, 0.0005);
  EXPECT_NEAR(AirColumn(wet).at(0.0).density_ratio * 1.225, 1.1460, 0.001);
  EXPECT_GT(AirColumn(wet).at(0.0).speed_of_sound, AirColumn(dry).at(0.0).speed_of_sound);
  // The vapour's pressure stays that of the firing point up the column.
  const AirColumn column(wet);
  EXPECT_NEAR(column.vapour_pressure_inhg(), saturation_vapour_pressure_inhg(86.0), 1e-12);
  EXPECT_LT(column.at(3000.0).density_ratio, column.at(0.0).density_ratio);
  EXPECT_GT(column.at(-3000.0).density_ratio, column.at(0.0).density_ratio);
}

// Miller's formula by hand for a 168 gr .308 of 1.215 in on a 1:12 twist, 2800 ft/s and standard
// air: l = 3.945 calibres, t = 38.96: SG = 30 x 168 / (38.96^2 x 0.308^3 x 3.945 x 16.562) = 1.739.
TEST(Spin, MillerStabilityFactor) {
  const SpinningBullet bullet{168.0, 0.308, 1.215};
  EXPECT_NEAR(miller_stability(bullet, 12.0, {}), 1.739, 0.001);
  // The hand of the twist does not matter; the square of the twist does.
  EXPECT_EQ(miller_stability(bullet, -12.0, {}), miller_stability(bullet, 12.0, {}));
  EXPECT_NEAR(miller_stability(bullet, 6.0, {}), 4.0 * miller_stability(bullet, 12.0, {}), 1e-9);
  // Faster and in thinner air the bullet is more stable: (V / 2800)^(1/3) and (T + 460) / 519 x
  // 29.92 / P.
  const double base = miller_stability(bullet, 12.0, {});
  EXPECT_NEAR(miller_stability(bullet, 12.0, {3500.0, 59.0, 29.92}), base * std::cbrt(1.25), 1e-9);
  EXPECT_NEAR(miller_stability(bullet, 12.0, {2800.0, 100.0, 24.0}),
              base * 560.0 / 519.0 * 29.92 / 24.0, 1e-9);
  // The twist for a factor gives that factor back.
  const SpinConditions there{2710.0, 41.0, 24.9};
  const double twist = miller_twist_for_stability(bullet, 1.5, there);
  EXPECT_NEAR(miller_stability(bullet, twist, there), 1.5, 1e-12);
  EXPECT_GT(twist, 12.0);
}

// 1.25 (SG + 1.2) t^1.83: with SG 1.8 at 1.5 s, 1.25 x 3 x 1.5^1.83 = 7.88 in, to the right for a
// right-hand twist and to the left for a left-hand one; none at the muzzle.
TEST(Spin, SpinDrift) {
  EXPECT_NEAR(spin_drift_in(1.8, 1.5, 10.0), 7.8755, 1e-4);
  EXPECT_NEAR(spin_drift_in(1.8, 1.5, 10.0), 7.88, 0.01);
  EXPECT_EQ(spin_drift_in(1.8, 1.5, -10.0), -spin_drift_in(1.8, 1.5, 10.0));
  EXPECT_EQ(spin_drift_in(1.8, 0.0, 10.0), 0.0);
}

}  // namespace
}  // namespace travo::ballistics
