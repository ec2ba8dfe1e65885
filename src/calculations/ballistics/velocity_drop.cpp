/*
 * Works out a ballistic coefficient from two velocities and the distance between them. The typed
 * texts become numbers in velocity_drop_values, still in the user's units; velocity_drop then
 * refuses bad entries, converts to US units, calls the engine and formats the figure.
 */
#include "calculations/ballistics/velocity_drop.h"

#include "engines/ballistics/coefficients.h"

namespace travo::calculations {
namespace {

// The order must match the VelocityDropEntry enumerators, which index both the texts and, in a
// refusal, the entry at fault.
constexpr EntryDef kEntries[] = {
    {.option = "factor", .key = "factor", .label = "Atmospheric Correction",
     .help = "atmospheric correction during the measurement",
     .default_text = {.words = "the factor of TRAVO.INI", .atmos_factor = true}},
    {.option = "initial-velocity", .key = "initial_velocity", .label = "Initial Velocity", .help = "the first velocity",
     .quantity = Quantity::Velocity},
    {.option = "final-velocity", .key = "final_velocity", .label = "Final Velocity",
     .help = "the second velocity, below the first", .quantity = Quantity::Velocity},
    {.option = "distance", .key = "distance", .label = "Distance", .help = "the distance between the two",
     .quantity = Quantity::DropDistance},
};

}  // namespace

EntryTable velocity_drop_entries() { return kEntries; }

VelocityDropEntries velocity_drop_values(UnitSystem units, const EntryTexts& t) {
  return {units, entry_value(t[kDropFactor]), entry_value(t[kDropInitialVelocity]), entry_value(t[kDropFinalVelocity]),
          entry_value(t[kDropDistance])};
}

Outcome<ShownFigure> velocity_drop(const VelocityDropEntries& e) {
  if (e.factor == 0) return Refusal{kNoZeros, kDropFactor};
  const Unit velocity = unit_of(Quantity::Velocity, e.units);
  const float vi = velocity.to_us(e.initial_velocity);
  const float vf = velocity.to_us(e.final_velocity);
  // Equal velocities are refused too, as there is no drop to work from. The negated form also
  // refuses a NaN, which compares false with everything.
  if (!(vf < vi)) return Refusal{kFinalExceedsInitial, kDropFinalVelocity};
  const float yards = unit_of(Quantity::DropDistance, e.units).to_us(e.distance);
  // The coefficient for standard air: the measured one under the factor in force, divided by it.
  const auto bc = static_cast<float>(double(ballistics::bc_from_velocity_drop(vi, vf, yards)) / e.factor);
  // The division by the factor is done in double and rounded to float once; a measured 0.45 under
  // a factor of 0.9 gives 0.5.
  return shown_figure(bc, "  #.### ", 49);
}

}  // namespace travo::calculations
