#pragma once
// Kinetic energy of the bullet, free recoil energy of the gun and rotational energy of the
// bullet, in foot-pounds. Inputs in grains, feet per second, pounds, inches and inches per turn.
// Single precision inputs, each formula evaluated in double; the results are left in double for
// the caller to round to single once they stand in the unit they are shown in.

namespace travo::misc {

// v^2 x 1e-8 x w x 222, in that order.
double bullet_energy(float weight, float velocity);

// (w v + 1.7 v pw)^2 x 1e-10 x 3.17, divided by the gun weight: the powder charge is taken to
// leave the muzzle at 1.7 times the bullet velocity. Requires gun_weight > 0.
double recoil_energy(float weight, float velocity, float powder_weight, float gun_weight);

// Twists of this many inches per turn or fewer give no rotational energy.
constexpr float kTightestTwistForRotation = 3.0f;

// (v d / tw)^2 x 1e-5 x w x 1.096, in that order. Requires twist > 0.
double rotational_energy(float weight, float velocity, float diameter, float twist);

}  // namespace travo::misc
