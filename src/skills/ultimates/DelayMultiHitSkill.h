#pragma once

#include <vector>

#include "skills/ultimates/UltimateSkill.h"

namespace zen {

/// Hits whoever is inside its collider at each moment of a time table, for as long as its owner casts.
/// Unlike the other ultimates, it repeats ULTIMATE_MOVE_1 and ends with ULTIMATE_MOVE_0.
class DelayMultiHitSkill final : public UltimateSkill {
 public:
  void Describe(Fields& fields) override;
  /// It hits through its own collider.
  void Need(Needs& needs) override;
  void Awake() override;
  void Update() override;
  void StartSkill(BaseCharacter* owner_) override;
  bool ServesOneCast() const override { return true; }

  /// For entry `id` of the table.
  void CheckHit(std::size_t id);
  /// Keeps the object at its present offset from the target.
  Routine FollowHitTarget(Ref<Object> target);

 private:
  void Hit(BaseCharacter& victim, Vec2 point, bool big) const;

  std::vector<float> HitCheckTime;
  /// Of its particles.
  float PlaybackSpeed = 1;
  bool BigHitAtLast = true;
  /// Its checks also remove blasts, and yield to a beam.
  bool HitOtherBlast = true;
  bool AutoDestroyIfEnemyDie = false;

  const HitData* hitNormal = nullptr;
  const HitData* hitData = nullptr;
  std::vector<bool> hitChecked;
  float currentTime = 0;
  Ref<Collider> hitCollider;
};

}  // namespace zen
