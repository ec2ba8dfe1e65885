#include "engines/ballistics/drag_model.h"

#include <cmath>

namespace travo::ballistics::drag {

double zone1_distance(double a, double b, double v_hi, double v) {
  return ((v_hi - v) - (b / a) * std::log((a * v_hi + b) / (a * v + b))) / a;
}

}  // namespace travo::ballistics::drag
