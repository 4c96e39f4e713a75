#pragma once

#include "skills/StrikingSkill.h"

namespace zen {

/// Flies up, reappears high above the opponent, and after a moment swoops down for one hit. It flies along
/// its up axis.
class TeleportingBullet final : public StrikingSkill {
 public:
  void Describe(Fields& fields) override;
  /// It hits through its own collider.
  void Need(Needs& needs) override;
  void Start() override;
  void Update() override;
  void StartSkill(BaseCharacter* owner_) override;

 private:
  bool IsFrozen() const;
  void Tilt();
  void Advance() const;
  void TeleportOverTargetPos();
  void Swoop();
  void CheckHit();
  void Hit();
  void OnKill();

  Countdown teleportTimer = 1;
  Maybe<Ref<Object>> hitFx;
  /// It steers this many degrees off the direction away from the opponent, so 180 is straight at it.
  float RotationOffset = 45;
  /// From the touch to the hit.
  Countdown deathTimer;
  float rotationSpeed = 0;
  float moveSpeed = 500;
  /// Every start aims it anew, as a pooled bullet needs.
  bool initDone = false;

  Countdown moveTimer = 0.5F;
  Ref<BaseCharacter> enemy;
  const HitData* hitData = nullptr;
  bool teleported = false;
  bool hitTarget = false;
};

}  // namespace zen
