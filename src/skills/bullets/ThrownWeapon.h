#pragma once

// What a script throws. Each is made once like any effect, but hides itself when its flight is over, and
// flies on if the cast is cut short.

#include "engine/scene/Needs.h"
#include "skills/CastState.h"

namespace zen {

class BaseSkill2;

/// A blade, shield or staff. A script that may go without one says in its `Need` when it is needed.
class ThrownWeapon : public EffectSlot {
 public:
  /// The first throw leaves from the cross-hair, and every later one from `position`.
  void Throw(BaseSkill2& script, Vec2 position);
  bool IsInFlight() const { return mInstance && mInstance->IsActive(); }
  /// For the script's `Need`: the field names a skill that flies by itself.
  void Need(Needs& needs, std::string_view field) const;
};

/// A `LerpMoveBullet` with a `DaviEnergyBall`: it grows in a fighter's hand while it waits, then flies, and
/// its hit ends the script's step.
class ThrownGlobe : public CastEffect {
 public:
  void Start(BaseSkill2& script);
  /// For each frame from the start on.
  void Hold(Vec2 hand) const;
  /// For the script's `Need`.
  void Need(Needs& needs, std::string_view field) const;
};

}  // namespace zen
