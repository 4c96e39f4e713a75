#pragma once

#include "skills/CastState.h"
#include "skills/bullets/ComplexBullet_General.h"

namespace zen {

/// Waits where it was placed, closes on the opponent, and lands a timed series of hits. The last bullet of a
/// volley ends with a hard hit, and ends its script's step.
class LerpMoveBullet final : public ComplexBullet_General {
 public:
  void Describe(Fields& fields) override;
  void Update() override;
  void StartSkill(BaseCharacter* owner_) override;
  void ReloadInformation() override;

  bool IsWaiting() const { return !waitTime.Done(); }

 private:
  /// True once it has arrived.
  bool CloseIn();
  void Hit();
  void FinishVolley();
  Vec2 ExplosionPoint() const;

  float movevementSpeed = 0;
  Countdown waitTime = 0.33F;
  TimerSeries hitTimers;
  /// Its own copy serves the last hit of a volley; the other hits use the script's.
  MaybeEffect explosionFx;
  /// For the last hit of a bullet that isn't the last.
  bool doNotUseHitFx = false;

  Ref<BaseCharacter> opponent;
  float t = 0;
};

}  // namespace zen
