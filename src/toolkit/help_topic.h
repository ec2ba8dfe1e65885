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
  CompareRawData,
  CompareData,
  StatsOverview,
  Energy,
  Twist,
  VelBrlTemp,
  ConvertCount,
  MiscOverview,
  BallsOverview,
  AtmosphericCorrection,
  SettingsOverview,
  ScreensOverview,
  ShellOverview,
};

inline constexpr int kHelpTopicCount = 19;

}  // namespace travo
