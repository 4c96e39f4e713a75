#pragma once

#include "skills/CastState.h"
#include "skills/bullets/ComplexBullet_General.h"

namespace zen {

/// Flies a curve from where it was started onto the opponent, and lands one hit.
class BezierMoveBullet final : public ComplexBullet_General {
 public:
  void Describe(Fields& fields) override;
  void Update() override;
  void StartSkill(BaseCharacter* owner_) override;
  void ReloadInformation() override { t = 0; }

  /// In the world.
  Vec2 controlPoint{};
  bool useHitHard = false;

 private:
  void Land();

  float moveSpeed = 0;
  MaybeEffect additionalHit;
  /// How far the effect of its hit may stray.
  float randomX = 0;
  float randomY = 0;
  /// Each flight picks its own control point, `maxControlPointHeight` above or below the fighters.
  bool isZazeZivSkill = false;
  float maxControlPointHeight = 0;

  Ref<BaseCharacter> opponent;
  Vec2 startingPoint{};
  float t = 0;
};

}  // namespace zen
