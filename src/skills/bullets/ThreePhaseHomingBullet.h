#pragma once

#include "skills/StrikingSkill.h"

namespace zen {

/// Flies to a spot near the opponent, hovers there until it is released, and then chases it at half speed.
/// It lasts as long as its owner's ultimate.
class ThreePhaseHomingBullet final : public StrikingSkill {
 public:
  void Describe(Fields& fields) override;
  /// It hits through its own collider.
  void Need(Needs& needs) override;
  void Update() override;
  void OnDisable() override;
  void StartSkill(BaseCharacter* owner_) override;

 private:
  enum class Phase { Approach, Hover, Chase };

  Vec2 PickDestination() const;
  void Approach();
  void FlyToward(Vec2 target, float speed) const;
  void ShowFlying(bool flying) const;
  void CheckHit();

  float moveSpeed = 500;
  float RandomAngle = 0;
  float RotationSpeed = 5;
  bool homeAtTarget = true;
  bool initDone = false;
  /// The least and the most by which the spot is off the opponent, on either axis.
  float xRandomFactor = 0;
  float yRandomFactor = 0;
  /// The release. The template sets it, or keys it in a clip.
  bool proceedChasingTarget = false;
  Ref<Object> flyBullet;
  Ref<Object> idleBullet;

  const HitData* hitData = nullptr;
  std::optional<Vec2> destination;
  Phase currentStep = Phase::Approach;
};

}  // namespace zen
