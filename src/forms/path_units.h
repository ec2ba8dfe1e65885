#pragma once
// The units of the path screens: only the Metric system changes them.
#include <string>

namespace travo::ballistics {

struct PathUnits {
  float range;      // entry x factor = feet (yards or metres)
  float length;     // entry / factor = inches; shown x factor (inches or centimetres)
  float weight;     // entry x factor = grains
  float velocity;   // entry x factor = ft/s
  float crosswind;  // entry x factor = mph
  float energy;     // foot-pounds / factor = shown (foot-pounds or joules)
  std::string range_label, length_label, weight_label, velocity_label, crosswind_label;
};

PathUnits path_units(bool metric);

}  // namespace travo::ballistics
