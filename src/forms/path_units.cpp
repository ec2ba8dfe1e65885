#include "forms/path_units.h"

namespace travo::ballistics {

PathUnits path_units(bool metric) {
  if (metric) return {3.2808399f, 2.54f, 15.432f, 3.2808399f, 0.625f, 0.738f, " mtr ", " cm. ", " gm. ", " m/s ", " kph "};
  return {3.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, " yds ", " in. ", " gr. ", " f/s ", " mph "};
}

}  // namespace travo::ballistics
