#pragma once

#include "skills/CastState.h"
#include "skills/bullets/StunBullet_General.h"

namespace zen {

class Collider;

/// An ultimate's straight shot. It flies along its right axis and hits what its collider's box touches.
class UltimateKiBlast final : public StunBullet_General {
 public:
  void Describe(Fields& fields) override;
  /// It hits through its own collider.
  void Need(Needs& needs) override;
  void Awake() override;
  void Update() override;
  void StartSkill(BaseCharacter* owner_) override;

  bool useHitHard = false;

 private:
  void CheckHit();
  void Hit(BaseCharacter& victim, Vec2 point);
  void ShowPooledEffect(Vec2 point) const;

  float moveSpeed = 500;
  Countdown lifeTime = 5;
  /// It and any blast that it touches cancel each other.
  bool isKiBlast = true;
  MaybeEffect addtnHitFx;

  Ref<Collider> collider2D;
};

}  // namespace zen
