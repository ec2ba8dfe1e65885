#pragma once
// The help pages: one for each entry screen's F1 and one for each menu's "Overview".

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
