#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace zen {

class Driver;

/// Does at random all that a player can do, except confirm quitting, and watches for a game gone wrong.
class Monkey {
 public:
  /// Its dice are its own, seeded from the game's.
  explicit Monkey(Driver& driver);

  /// Throws if a balance goes negative or the game is left with no way on: nothing to press, or no press
  /// that changes the screens within `seconds`.
  void Play(double seconds);

 private:
  void Act();
  void Do(const std::string& command);
  Vec2 SomeButton();
  Vec2 SomePoint();

  void Tap();
  void TapAnywhere();
  void DoubleTap();
  void TwoFingerTap();
  void Scroll();
  void Fight();
  void Back();
  void Interrupt();
  void JumpClock();
  void ChangeAds();
  void Idle();

  void Check();

  Driver& mDriver;
  RandomStream mDice;
  std::vector<std::string> mScreens;
  double mScreensChanged;
  double mLastWayOn;
  double mSecondsOnOneScreen = 0;
};

}  // namespace zen
