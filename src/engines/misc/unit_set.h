#pragma once
// The unit set a miscellaneous calculation is shown in, and the one conversion every entry
// goes through on its way into the working units.

namespace travo::misc {

// U.S. customary, metric, or the mixed set (U.S. units with metric weather units). Each
// calculation says how it treats Mixed.
enum class UnitSet { Us, Metric, Mixed };

// An entry in its shown unit times its factor into the working unit, held in single precision.
inline float to_working_units(float value, float factor) {
  return static_cast<float>(double(value) * double(factor));
}

}  // namespace travo::misc
