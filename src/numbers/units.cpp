#include "numbers/units.h"

#include "codepage/cp437_literal.h"
#include "numbers/unit_factors.h"

namespace travo {
namespace {

using namespace unit_factors;

struct UnitPair {
  Unit us;
  Unit metric;
  bool weather = false;
};

UnitPair pair_of(Quantity quantity) {
  switch (quantity) {
    case Quantity::Range: return {{" yds ", kFeetPerYard}, {" mtr ", kFeetPerMetre}};
    case Quantity::PathLength: return {{" in. ", 1.0f, true}, {" cm. ", kCentimetresPerInch, true}};
    case Quantity::BulletWeight: return {{" gr. ", 1.0f}, {" gm. ", kGrainsPerGram}};
    case Quantity::Velocity: return {{" f/s ", 1.0f}, {" m/s ", kFeetPerMetre}};
    case Quantity::Crosswind: return {{" mph ", 1.0f}, {" kph ", kMphPerKph}};
    case Quantity::Energy: return {{"", 1.0f}, {"", kFootPoundsPerJoule}};
    case Quantity::DropDistance: return {{" yds ", 1.0f}, {" mtr ", kYardsPerMetre}};
    case Quantity::ComparedWeight: return {{" gr.", 1.0f}, {" gm.", 1.0f}};
    case Quantity::ComparedDiameter: return {{" in.", 1.0f}, {" mm.", 1.0f}};
    case Quantity::ShapeLength: return {{" in. ", 1.0f, true}, {" mm. ", kMillimetresPerInch, true}};
    case Quantity::EnergyVelocity: return {{" f/s ", 1.0f}, {" m/s ", kFeetPerMetreRounded}};
    case Quantity::PowderWeight: return {{" gr. ", 1.0f}, {" gm. ", kGrainsPerGram}};
    case Quantity::GunWeight: return {{" lb. ", 1.0f}, {" kg. ", kPoundsPerKilogram}};
    case Quantity::BulletDiameter: return {{" in. ", 1.0f}, {" mm. ", kInchesPerMillimetre}};
    case Quantity::TwistRate: return {{" i/t ", 1.0f}, {" c/t ", kInchesPerCentimetre}};
    case Quantity::EnergyResult: return {{" ft# ", 1.0f}, {"  J  ", kFootPoundsPerJoule}};
    case Quantity::TwistLength: return {{" in. ", 1.0f}, {" cm. ", kInchesPerCentimetre}};
    case Quantity::BarrelLength: return {{" in. ", 1.0f}, {" cm. ", kInchesPerCentimetre}};
    case Quantity::BarrelVelocity: return {{" f/s ", 1.0f}, {" m/s ", kFeetPerMetreRounded}};
    case Quantity::ScreenSpacing: return {{" in. ", 1.0f}, {" cm. ", kInchesPerCentimetre}};
    case Quantity::CountVelocity: return {{" f/s ", 1.0f, true}, {" m/s ", static_cast<float>(kMetresPerFoot), true}};
    case Quantity::Altitude: return {{" ft. ", 1.0f}, {" mtr ", 1.0f}, true};
    case Quantity::AirTemperature: return {{" °F  "_cp, 1.0f}, {" °C. "_cp, 1.0f}, true};
    case Quantity::Pressure: return {{" in. ", 1.0f}, {" Kp. ", 1.0f}, true};
    case Quantity::PowderTemperature: return {{" °F  "_cp, 1.0f}, {" °C  "_cp, 1.0f}, true};
  }
  return {};
}

}  // namespace

float Unit::to_us(float entry) const {
  return static_cast<float>(divides ? double(entry) / factor : double(entry) * factor);
}

double Unit::from_us(double us_value) const { return divides ? us_value * factor : us_value / factor; }

bool metric_for(Quantity quantity, UnitSystem system) {
  if (system == UnitSystem::Metric) return true;
  return pair_of(quantity).weather && system == UnitSystem::Mixed;
}

Unit unit_of(Quantity quantity, bool metric) {
  const UnitPair pair = pair_of(quantity);
  return metric ? pair.metric : pair.us;
}

Unit unit_of(Quantity quantity, UnitSystem system) { return unit_of(quantity, metric_for(quantity, system)); }

}  // namespace travo
