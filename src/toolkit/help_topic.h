#pragma once
// The help page each screen shows on F1.

namespace travo {

enum class HelpTopic {
  BulletPath,
  ComparePaths,
  VelocityDrop,
  CompareBullets,
  BulletShape,
  Functions,
  CompareData,
  CompareRawData,
};

}  // namespace travo
