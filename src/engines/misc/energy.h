#pragma once
// Kinetic energy of the bullet, free recoil energy of the gun and rotational energy of the
// bullet. Inputs in U.S. units: grains, feet per second, pounds, inches, inches per turn.
// Results in foot-pounds, or in joules (foot-pounds / 0.738) when asked for.
// Single precision: inputs and results are floats, each formula is evaluated in double and
// rounded to single once.
#include "engines/misc/unit_set.h"

namespace travo::misc {

enum class EnergyUnit { FootPounds, Joules };

constexpr float kFootPoundsPerJoule = 0.738f;

// Joules with Metric; U.S. and Mixed show foot-pounds.
EnergyUnit energy_unit(UnitSet units);

// v^2 x 1e-8 x w x 222, in that order, then converted.
float bullet_energy(float weight, float velocity, EnergyUnit unit);

// (w v + 1.7 v pw)^2 x 1e-10 x 3.17, converted, then divided by the gun weight: the powder
// charge is taken to leave the muzzle at 1.7 times the bullet velocity. Requires gun_weight > 0.
float recoil_energy(float weight, float velocity, float powder_weight, float gun_weight,
                    EnergyUnit unit);

// Twists of this many inches per turn or fewer give no rotational energy.
constexpr float kTightestTwistForRotation = 3.0f;

// (v d / tw)^2 x 1e-5 x w x 1.096, in that order, then converted. Requires twist > 0.
float rotational_energy(float weight, float velocity, float diameter, float twist,
                        EnergyUnit unit);

}  // namespace travo::misc
