#pragma once
// What the three coefficient calculations give: a ballistic coefficient, named so in the data.
#include "calculations/shown.h"

namespace travo::calculations {

inline constexpr ResultDef kCoefficientResult{.key = "ballistic_coefficient", .label = "Ballistic Coefficient"};

}  // namespace travo::calculations
