#pragma once

#include "skills/StrikingSkill.h"

namespace zen {

/// Aims at the opponent, waits in place, and then flies along its up axis. Its one hit is its end.
class GiantFireBallChanged final : public StrikingSkill {
 public:
  void Describe(Fields& fields) override;
  /// It hits through its own collider.
  void Need(Needs& needs) override;
  void Update() override;
  void StartSkill(BaseCharacter* owner_) override;
  bool ServesOneCast() const override { return true; }

 private:
  void Fly() const;

  float lifeTime = 0;
  float moveSpeed = 0;
  Maybe<Ref<Object>> hitFx;
  Countdown immobileTimer;
  /// Cleared when the wait has run out. With no wait, it stays as the template has it.
  bool immobile = true;

  Ref<Collider> hitCollider;
  const HitData* hitData = nullptr;
};

}  // namespace zen
