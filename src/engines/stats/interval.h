#pragma once
// A confidence interval: its low and high ends.
namespace travo::stats {

struct Interval {
  double low = 0.0;
  double high = 0.0;
};

}  // namespace travo::stats
