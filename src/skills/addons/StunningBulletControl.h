#pragma once

#include "skills/addons/AddOn.h"

namespace zen {

/// Fires the bullet with which many ultimates open, and waits to learn whether it stunned.
class StunningBulletControl final : public AddOn {
 public:
  void Describe(Fields& fields) override { fields("bulletTransformTemplate", bullet); }
  /// The shot reports back as an `UltimateKiBlast`.
  void Need(Needs& needs) override;
  void ReloadInformation() override;

  /// `spawnPos` is in the frame of the owner's body.
  void SpawnBullet(Vec2 spawnPos, bool spawnAtCrossHairPoint = false);
  /// A stun ends the step. A lost bullet ends the cast, and so does a `waitTimer` that this frame uses up.
  void HandleWaitingForBullet(float waitTimer);

  // Set by the bullet.
  bool didBulletStunTarget = false;
  bool didBulletDie = false;

 private:
  CastEffect bullet;
};

}  // namespace zen
