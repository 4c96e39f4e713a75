#pragma once

#include "skills/CastState.h"

namespace zen {

class BaseSkill2;

/// A `LerpMoveBullet` with a `DaviEnergyBall`: it grows in a fighter's hand while it waits, then flies, and
/// its hit ends the script's step. It flies on even if the cast is cut short.
class ThrownGlobe {
 public:
  Ref<Object>& Source() { return mGlobe.source; }

  void Start(BaseSkill2& script);
  /// For each frame after the start.
  void Hold(Vec2 hand) const;

 private:
  CastEffect mGlobe;
};

}  // namespace zen
