#pragma once

#include "skills/CastState.h"
#include "skills/StrikingSkill.h"

namespace zen {

/// Wriggles along the floor of the arena until someone removes it. If it has `hitTimers`, it lands a hit on
/// the opponent after each, wherever it is, and the last is a hard one.
class SnakeMovementBullet final : public StrikingSkill {
 public:
  void Describe(Fields& fields) override;
  void Update() override;
  void OnDisable() override { Reload(); }
  void StartSkill(BaseCharacter* owner_) override;

  void Reload();

 private:
  /// Along the world's x axis, whichever way the object faces.
  float moveSpeed = 0;
  TimerSeries hitTimers;

  const HitData* normalHit = nullptr;
  const HitData* strongHit = nullptr;
  Ref<BaseCharacter> opponent;
};

}  // namespace zen
