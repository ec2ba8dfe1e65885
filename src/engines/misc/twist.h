#pragma once
// Slowest rifling twist that still stabilises a bullet of a given diameter and length, in inches.
// Single precision: inputs and results are floats, each expression evaluated in double.

namespace travo::misc {

// Bullets shorter than this (inches) get no recommendation.
constexpr float kShortestBulletForTwist = 0.1f;

// d^2 x 150 / L, in inches per turn, from the diameter and length in inches. Requires L > 0.
float slowest_twist(float diameter, float length);

}  // namespace travo::misc
