#include "calculations/misc/velocity_barrel_temperature.h"

#include "engines/misc/barrel_temperature.h"

namespace travo::calculations {

ShownFigure new_velocity(const VelocityBarrelTemperatureEntries& e) {
  const UnitSystem u = e.units;
  const Unit barrel = unit_of(Quantity::BarrelLength, u);
  const Unit velocity = unit_of(Quantity::BarrelVelocity, u);
  // The temperatures stay in the shown unit: the coefficient is per °F or per °C.
  const float coefficient = metric_for(Quantity::PowderTemperature, u) ? misc::kVelocityChangePerCelsius
                                                                       : misc::kVelocityChangePerFahrenheit;
  const auto vn = static_cast<float>(velocity.from_us(
      misc::new_velocity(e.initial_temperature, e.new_temperature, barrel.to_us(e.initial_barrel),
                         barrel.to_us(e.new_barrel), velocity.to_us(e.initial_velocity), coefficient)));
  return shown_figure(vn, " #####  ", 47);
}

}  // namespace travo::calculations
