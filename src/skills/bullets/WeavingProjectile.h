#pragma once

#include "skills/StrikingSkill.h"

namespace zen {

/// Flies out through the opponent and back the same way, and can hit once on each leg. It cancels the
/// opponent's skills, and lasts no longer than its owner's ultimate.
class WeavingProjectile final : public StrikingSkill {
 public:
  void Describe(Fields& fields) override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void StartSkill(BaseCharacter* owner_) override;
  void GetDisable() override { Destroy(&Self()); }
  bool ServesOneCast() const override { return true; }

  /// The polling alternative to the contacts: looks along this frame's travel.
  void CheckHit(Vec2 move);

 private:
  void TurnBack();
  void TryHit(const Collider& other);

  float moveSpeed = 500;
  float lifeTime = 1;
  /// At 0 it never turns.
  Countdown returnTimer;
  float RandomAngle = 0;
  /// Accepted as on the homing projectiles, but this one never steers.
  float RotationSpeed = 5;

  const HitData* hitData = nullptr;
  float moveDir = 1;
  bool hasHitTarget = false;
  int hitCount = 0;
};

}  // namespace zen
