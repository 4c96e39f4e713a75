#pragma once

#include "skills/ultimates/UltimateSkill.h"

namespace zen {

class CircleCollider;

/// Holds the opponent while the owner charges, then lets it go and spreads a blast that lands five hits and a
/// heavy one. It gives up if the owner is hurt.
class SuicideAttack final : public UltimateSkill {
 public:
  void Describe(Fields& fields) override;
  /// It hits through its own collider.
  void Need(Needs& needs) override;
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override;
  void StartSkill(BaseCharacter* owner_) override;
  bool ServesOneCast() const override { return true; }

  /// Gives both fighters and the camera back.
  void AboutToBeDestroyed() const;
  void CheckHit2(const Collider& other);
  /// The polling alternative to the contacts: each call hits what lies along the world's x axis.
  void CheckHit();

 private:
  void Release() const;
  void End();
  void SpawnScatteredEffect() const;
  Routine Boom();
  Routine hitMultipleTimes(Ref<BaseCharacter> victim);

  /// Of the collider's radius, per second.
  float expandingSpeed = 1;
  bool hitTarget = false;
  bool endCharge = false;
  /// When the explosion is heard.
  float explosionTimer = 0;
  Countdown chargingTime;
  Countdown autodestroyTimer;

  const HitData* hitNormal = nullptr;
  const HitData* hitHard = nullptr;
  Ref<CircleCollider> hitCollider;
  int ownerOriginalHp = 0;
  bool resetCam = false;
};

}  // namespace zen
