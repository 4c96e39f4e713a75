#pragma once

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/World.h"

namespace zen {

/// Collects the errors logged while it lives, and fails the test for any that nobody took.
class ErrorTrap {
 public:
  ErrorTrap();
  ~ErrorTrap();

  /// The errors since the last call, a line each.
  std::string Take();

 private:
  Log::Listener mPrevious;
  std::string mErrors;
};

/// An empty world over the shipped assets.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.F / 50;

  void Frames(int count = 1);
  void Seconds(float seconds) { Frames(RoundToInt(seconds / kFrame)); }
  /// Instantiates a template written in the test.
  Object& Spawn(const std::string& yaml);

  ErrorTrap errors;
  World world;

 private:
  int mSpawned = 0;
};

}  // namespace zen
