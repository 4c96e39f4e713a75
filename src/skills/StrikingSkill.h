#pragma once

#include "fight/fighter/HitData.h"
#include "skills/BaseSkill.h"

namespace zen {

/// A skill object that lands its owner's hits by itself, without a script.
class StrikingSkill : public BaseSkill {
 public:
  void Describe(Fields& fields) override;

 protected:
  /// Fails the start if the owner's definition lacks it.
  const HitData* RequireHit(HitDataIndexName index) const;
  /// `position` is the point of contact.
  void Strike(BaseCharacter& victim, const HitData& hit, Vec2 position) const;
  /// The same, with the owner playing the hit's sound.
  void StrikeAloud(BaseCharacter& victim, const HitData& hit, Vec2 position) const;
  /// Shows one of the owner's `ultimateHitEffects`, if one is free.
  void SpawnHitEffect(Vec2 position) const;
  /// Shows a new copy of an effect, and clears it away later. Null is ignored.
  void SpawnOneOff(const Object* effect, Vec2 position) const;

  bool OwnerIsInUltimate() const;
  /// Also while the owner or its opponent is missing.
  bool IsOnHold() const;

 private:
  void ShowImpact(const HitData& hit, Vec2 position) const;

  /// Each hit shows the effect that the fighter's definition gives it.
  bool showsImpacts = false;
};

}  // namespace zen
