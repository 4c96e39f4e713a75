#pragma once

#include "skills/BaseSkill.h"

namespace zen {

struct HitData;

/// The KI button's projectile. It flies along its right axis until it meets the opponent or one of
/// the opponent's blasts.
class KiBlast final : public BaseSkill {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  void StartSkill(BaseCharacter* owner_) override;
  void GetDisable() override;
  /// Looks along this frame's travel, so that no speed can skip a target.
  void CheckHit(Vec2 move);

  /// Fired at least once.
  bool initDone = false;

 private:
  void Strike(BaseCharacter& victim) const;
  void Burst(Vec2 position);

  float moveSpeed = 500;
  Countdown lifeTime{5};
  HitData* hitData = nullptr;
};

}  // namespace zen
