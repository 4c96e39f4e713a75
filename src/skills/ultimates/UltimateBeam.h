#pragma once

#include <utility>
#include <vector>

#include "skills/ultimates/UltimateSkill.h"

namespace zen {

class BoxCollider;
class ClipAnimator;

/// A beam that grows until it meets the opponent, and then lands ten hits and a hard one. It clears blasts
/// out of its way, and two beams that meet end each other.
class UltimateBeam final : public UltimateSkill {
 public:
  void Describe(Fields& fields) override;
  /// A beam that takes its caster's colour has a clip for each colour.
  void Need(Needs& needs) override;
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void StartSkill(BaseCharacter* owner_) override;

  /// Sends the owner to idle, and readies the beam for the next cast.
  void AboutToBeDestroyed();
  void CheckHit2(const Collider& other);
  /// The polling alternative to the contacts: each call hits what is inside the beam.
  void CheckHit();

 private:
  /// What `CheckHit` has done to one fighter.
  struct Tally {
    Ref<BaseCharacter> target;
    double lastHitTime = 0;
    int hitTime = 0;
  };

  void Aim();
  void SetBox(Vec2 size, Vec2 offset) const;
  /// True if it was a blast that can be removed.
  static bool RemoveBlast(const Collider& other);
  void Sweep(BaseCharacter& victim, Vec2 point);
  Routine hitMultipleTimes(Ref<BaseCharacter> victim);
  void End();

  float kameDelayHitTime = 0.05F;
  Ref<ClipAnimator> animator;
  bool canChangeColor = false;
  /// It keeps turning after the opponent until it begins to grow. Otherwise it aims once, at the start.
  bool aimAtTarget = false;
  float colliderExpandRate = 0;
  Ref<BoxCollider> boxColl;
  /// The look follows the box: `shaft` is scaled to its length, and `tip` is kept at its far end.
  Maybe<Ref<Object>> shaft;
  Maybe<Ref<Object>> tip;

  Vec2 colliderOrgnOffset{};
  Vec2 colliderOrgnSize{};
  bool hitTarget = false;
  bool skillEnded = false;
  bool isEndSkill = false;
  const HitData* hitNormal = nullptr;
  const HitData* hitHard = nullptr;
  std::vector<Tally> mTallies;
};

}  // namespace zen
