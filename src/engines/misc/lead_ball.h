#pragma once
// Weights, diameters and gauge of a sphere of pure lead, from any one of them.
// Single precision: every value is a float, each expression evaluated in double; the cube root
// is a power with the single-precision exponent 0.33333334.

namespace travo::misc {

// The quantity an entry measures: weight in grams, grains or ounces, diameter in inches or
// millimetres, or the shotgun gauge (bore) the ball fits.
enum class BallEntry { Grams, Grains, Ounces, Inches, Millimetres, Gauge };

// The diameter in inches of the ball whose `entry` quantity is `value`. Requires value > 0.
float ball_diameter(BallEntry entry, float value);

struct BallFigures {
  float grams = 0.0f;
  float grains = 0.0f;
  float ounces = 0.0f;
  float inches = 0.0f;
  float millimetres = 0.0f;
  float gauge = 0.0f;
  float ballistic_coefficient = 0.0f;  // an estimate: diameter x 0.115
};

// Every quantity of the ball of diameter `inches`: grains from the diameter, ounces and grams
// from the grains, then millimetres, gauge and coefficient. Requires inches > 0.
BallFigures ball_figures(float inches);

}  // namespace travo::misc
