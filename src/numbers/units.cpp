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
    case Quantity::Range: return {{" yds ", kFeetPerYard, false, "yd"}, {" mtr ", kFeetPerMetre, false, "m"}};
    case Quantity::PathLength: return {{" in. ", 1.0f, true, "in"}, {" cm. ", kCentimetresPerInch, true, "cm"}};
    case Quantity::BulletWeight: return {{" gr. ", 1.0f, false, "gr"}, {" gm. ", kGrainsPerGram, false, "g"}};
    case Quantity::Velocity: return {{" f/s ", 1.0f, false, "ft/s"}, {" m/s ", kFeetPerMetre, false, "m/s"}};
    case Quantity::Crosswind: return {{" mph ", 1.0f, false, "mph"}, {" kph ", kMphPerKph, false, "km/h"}};
    case Quantity::Energy: return {{"", 1.0f, false, "ft·lbf"}, {"", kFootPoundsPerJoule, false, "J"}};
    case Quantity::DropDistance: return {{" yds ", 1.0f, false, "yd"}, {" mtr ", kYardsPerMetre, false, "m"}};
    case Quantity::ComparedWeight: return {{" gr.", 1.0f, false, "gr"}, {" gm.", 1.0f, false, "g"}};
    case Quantity::ComparedDiameter: return {{" in.", 1.0f, false, "in"}, {" mm.", 1.0f, false, "mm"}};
    case Quantity::ShapeLength: return {{" in. ", 1.0f, true, "in"}, {" mm. ", kMillimetresPerInch, true, "mm"}};
    case Quantity::EnergyVelocity: return {{" f/s ", 1.0f, false, "ft/s"}, {" m/s ", kFeetPerMetreRounded, false, "m/s"}};
    case Quantity::PowderWeight: return {{" gr. ", 1.0f, false, "gr"}, {" gm. ", kGrainsPerGram, false, "g"}};
    case Quantity::GunWeight: return {{" lb. ", 1.0f, false, "lb"}, {" kg. ", kPoundsPerKilogram, false, "kg"}};
    case Quantity::BulletDiameter: return {{" in. ", 1.0f, false, "in"}, {" mm. ", kInchesPerMillimetre, false, "mm"}};
    case Quantity::TwistRate: return {{" i/t ", 1.0f, false, "in/turn"}, {" c/t ", kInchesPerCentimetre, false, "cm/turn"}};
    case Quantity::EnergyResult: return {{" ft# ", 1.0f, false, "ft·lbf"}, {"  J  ", kFootPoundsPerJoule, false, "J"}};
    case Quantity::TwistLength: return {{" in. ", 1.0f, false, "in"}, {" cm. ", kInchesPerCentimetre, false, "cm"}};
    case Quantity::BarrelLength: return {{" in. ", 1.0f, false, "in"}, {" cm. ", kInchesPerCentimetre, false, "cm"}};
    case Quantity::BarrelVelocity: return {{" f/s ", 1.0f, false, "ft/s"}, {" m/s ", kFeetPerMetreRounded, false, "m/s"}};
    case Quantity::ScreenSpacing: return {{" in. ", 1.0f, false, "in"}, {" cm. ", kInchesPerCentimetre, false, "cm"}};
    case Quantity::CountVelocity: return {{" f/s ", 1.0f, true, "ft/s"}, {" m/s ", static_cast<float>(kMetresPerFoot), true, "m/s"}};
    case Quantity::Altitude: return {{" ft. ", 1.0f, false, "ft"}, {" mtr ", 1.0f, false, "m"}, true};
    case Quantity::AirTemperature: return {{" °F  "_cp, 1.0f, false, "°F"}, {" °C. "_cp, 1.0f, false, "°C"}, true};
    case Quantity::Pressure: return {{" in. ", 1.0f, false, "inHg"}, {" Kp. ", 1.0f, false, "kPa"}, true};
    case Quantity::PowderTemperature: return {{" °F  "_cp, 1.0f, false, "°F"}, {" °C  "_cp, 1.0f, false, "°C"}, true};
  }
  return {};
}

constexpr QuantityWords kQuantityWords[] = {
    {"ranges, distances", Quantity::Range},
    {"sight height, path, drop, drift", Quantity::PathLength},
    {"bullet and powder weight", Quantity::BulletWeight},
    {"gun weight", Quantity::GunWeight},
    {"velocity", Quantity::Velocity},
    {"crosswind", Quantity::Crosswind},
    {"energy", Quantity::Energy},
    {"bullet diameter (bc, energy)", Quantity::BulletDiameter},
    {"barrel, screen spacing, Twist's bullet", Quantity::BarrelLength},
    {"twist", Quantity::TwistRate},
    {"altitude", Quantity::Altitude},
    {"air temperature", Quantity::AirTemperature},
    {"air pressure", Quantity::Pressure},
    {"powder temperature", Quantity::PowderTemperature},
};

}  // namespace

std::span<const QuantityWords> quantities_in_words() { return kQuantityWords; }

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
