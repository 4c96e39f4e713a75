#pragma once

#include "skills/ultimates/UltimateSkill.h"

namespace zen {

class CircleCollider;
class MapInfo;

enum class homingMissleType { normalKi, fireBall };

/// Anything from a straight shot to a heat-seeker, as its template says. It may wait in place first; then it
/// flies along its right axis, and drills into the opponent with four hits and one that breaks a block.
class HomingMissileBlast final : public UltimateSkill {
 public:
  void Describe(Fields& fields) override;
  /// It hits through its own collider.
  void Need(Needs& needs) override;
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override { Touch(other, !useCollider); }
  void OnTriggerStay(Collider& other) override { Touch(other, true); }
  void OnBecameInvisible() override;
  void OnDisable() override;
  void StartSkill(BaseCharacter* owner_) override;
  bool ServesOneCast() const override { return true; }

  void ReloadGenki();
  /// A single hit in place of the series.
  void MultiHitSmall();

 private:
  bool IsFarOutside() const;
  void Hover();
  void FlyStraight();
  void Home();
  void Advance() const;
  void Touch(const Collider& other, bool moveChild);
  Routine MultiHit(Ref<BaseCharacter> victim);
  void Hit(BaseCharacter& victim, const HitData& hit) const;
  Routine ZigZag();

  float moveSpeed = 500;
  float RandomAngle = 0;
  float RotationSpeed = 5;
  /// Without it, only a `fireBall` can hit.
  bool useCollider = false;
  homingMissleType homingType = homingMissleType::normalKi;
  bool isUltimateMove = false;
  bool isHeavyShot = false;
  /// A sphere that swells while it waits, flies to where the opponent then stood, and swallows other skills.
  bool isGenkiBall = false;
  bool homeAtTarget = true;
  /// How long it flies straight before it homes, and homes before it stops. 0 is for ever.
  Countdown homingTimer;
  Countdown offHomingTimer;
  bool immobile = false;
  Countdown immobileTimer;
  /// Moved onto the victim when the hits begin.
  Maybe<Ref<Object>> genkiCollisionChild;
  Maybe<Ref<Object>> hitFx;
  bool dieWhenOutOfHit = false;
  bool initDone = false;
  bool zigzagMovement = false;
  float zigzagRate = 0;

  Ref<MapInfo> mapInfo;
  float curMoveSpeed = 0;
  float originalSpeed = 0;
  float oneTenthMoveSpeed = 0;
  const HitData* hitData = nullptr;
  const HitData* hitHard = nullptr;
  bool hitSth = false;
  bool noLongerHasHit = false;
  Vec2 enemyLastKnownLocation{};
  Ref<CircleCollider> sphereColl;
  float originalColliderSize = 0;
  bool currentZigZagState = false;
  bool zigzagMvmStarted = false;
  bool mShieldsOwner = false;
};

}  // namespace zen
