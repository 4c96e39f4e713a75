#pragma once

#include "skills/StrikingSkill.h"

namespace zen {

/// Flies along its up axis at a point scattered over the opponent's body, and hits once.
class AimedSpreadShot final : public StrikingSkill {
 public:
  void Describe(Fields& fields) override;
  /// It hits through its own collider.
  void Need(Needs& needs) override;
  void Update() override;
  /// A miss has no life time of its own.
  void OnBecameInvisible() override { GetDisable(); }
  void StartSkill(BaseCharacter* owner_) override;

 private:
  float moveSpeed = 0;
  Maybe<Ref<Object>> hitFx;
  bool initDone = false;

  Ref<Collider> hitCollider;
  const HitData* hitData = nullptr;
};

}  // namespace zen
