#include "calculations/misc/velocity_barrel_temperature.h"

#include "engines/misc/barrel_temperature.h"

namespace travo::calculations {
namespace {

constexpr EntryDef kEntries[] = {
    {.option = "initial-temperature", .key = "initial_temperature", .label = "Initial Temperature",
     .help = "powder temperature of the known load", .quantity = Quantity::PowderTemperature,
     .chars = FieldChars::SignedDigits, .zero_allowed = true},
    {.option = "new-temperature", .key = "new_temperature", .label = "New Temperature",
     .help = "the new powder temperature", .quantity = Quantity::PowderTemperature,
     .chars = FieldChars::SignedDigits, .zero_allowed = true},
    {.option = "initial-barrel", .key = "initial_barrel", .label = "Initial Barrel Length",
     .help = "barrel length of the known load", .quantity = Quantity::BarrelLength,
     .chars = FieldChars::SignedDigits, .zero_allowed = true},
    {.option = "new-barrel", .key = "new_barrel", .label = "New Barrel Length", .help = "the new barrel length",
     .quantity = Quantity::BarrelLength, .chars = FieldChars::SignedDigits, .zero_allowed = true},
    {.option = "initial-velocity", .key = "initial_velocity", .label = "Initial Velocity",
     .help = "velocity of the known load", .quantity = Quantity::BarrelVelocity, .chars = FieldChars::SignedDigits,
     .zero_allowed = true},
};

}  // namespace

EntryTable velocity_barrel_temperature_entries() { return kEntries; }

VelocityBarrelTemperatureEntries velocity_barrel_temperature_values(UnitSystem units, const EntryTexts& t) {
  return {units, entry_value(t[kBarrelInitialTemperature]), entry_value(t[kBarrelNewTemperature]),
          entry_value(t[kBarrelInitialLength]), entry_value(t[kBarrelNewLength]), entry_value(t[kBarrelInitialVelocity])};
}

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
