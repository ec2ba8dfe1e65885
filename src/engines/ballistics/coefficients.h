#pragma once
// Ballistic coefficients from measurements and from bullet dimensions. Single precision
// throughout: every stored value is a float, each expression is evaluated in double.
// Callers refuse zero divisors (velocities, distances, diameters, weights) before calling.

namespace travo::ballistics {

// Distance in feet in which a bullet of coefficient 1 slows from vi to vf ft/s (vi > vf),
// through the drag zones of the trajectory engine, without its 0.5 ft/s step or velocity floor.
float standard_distance(float vi, float vf);

// Coefficient for standard air from two velocities (ft/s) measured distance_yd yards apart.
float bc_from_velocity_drop(float vi, float vf, float distance_yd);

// Allowance when only one of two compared bullets has a boat tail.
constexpr float boat_tail_factor = 1.065f;

// The boat-tail factor of a comparison: 1 when both bullets are alike, boat_tail_factor when only
// the new bullet has a boat tail, its inverse when only the reference bullet has one.
float comparison_factor(bool reference_boat_tail, bool new_boat_tail);

// Coefficient of a new bullet (w2 grains, d2 diameter) from a reference bullet of similar shape
// (w1, d1, bc1), by the ratio of sectional densities, times the boat-tail factor f.
float bc_from_comparison(float w1, float d1, float bc1, float w2, float d2, float f);

// Shape factor of a bullet of diameter d, head length L and tip diameter t (inches).
float form_factor(float d, float L, float t);

// Coefficient from weight w (grains) and shape (inches), times the boat-tail multiplier m.
float bc_from_shape(float w, float d, float L, float t, float m);

}  // namespace travo::ballistics
