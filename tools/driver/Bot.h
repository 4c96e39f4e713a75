#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zen {

class BaseCharacter;
class Driver;

/// A plain player on the fight controls, for as long as it lives: it closes in, chains attacks, fires from
/// afar and casts its ultimate when it can. It never blocks, and draws no random numbers.
class Bot final : public Tracked {
 public:
  explicit Bot(Driver& driver);

  /// Lets go of the pad.
  static void Rest() { Steer({}); }

 private:
  static void Steer(Vec2 direction);
  void Play();
  void Fight(const BaseCharacter& self, Vec2 toOpponent);

  double mNextPress = 0;
  double mNextBlast = 0;
};

}  // namespace zen
