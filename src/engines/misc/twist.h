#pragma once
// Slowest rifling twist that still stabilises a bullet of a given diameter and length.
// Single precision: inputs and results are floats, each expression evaluated in double.
#include "engines/misc/unit_set.h"

namespace travo::misc {

// Factor from the shown lengths into inches: 0.3937 from centimetres with Metric, 1 for U.S.
// and Mixed.
float twist_length_factor(UnitSet units);

// Bullets shorter than this (inches) get no recommendation.
constexpr float kShortestBulletForTwist = 0.1f;

// d^2 x 150 / L, in inches per turn, from the diameter and length in inches. Requires L > 0.
float slowest_twist(float diameter, float length);

// The twist in the shown unit: centimetres per turn (divided by 0.3937) with Metric.
float shown_twist(float inches_per_turn, UnitSet units);

}  // namespace travo::misc
