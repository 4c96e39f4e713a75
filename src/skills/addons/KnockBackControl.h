#pragma once

#include "fight/fighter/HitData.h"
#include "skills/addons/AddOn.h"

namespace zen {

/// Shoves a close opponent away with a light hit of its own, to make room for the ultimate.
class KnockBackControl final : public AddOn {
 public:
  void Describe(Fields& fields) override;
  void SetUpInfo(BaseCharacter* owner_, BaseSkill2* parentSKill_) override;
  void ReloadInformation() override;

  /// Ends the step when its time is up, or as soon as the opponent is out of range.
  void KnockBackEnemy();

 private:
  std::string knockBackAnim;
  Countdown knockBackPlayTime;
  Countdown knockBackHitTime;
  float knockBackDistanceX = 0;
  float knockBackDistanceY = 0;
  float knockBackForceX = 0;
  float knockBackForceY = 0;

  bool KBAnimPlayed = false;
  bool knockedBack = false;
  HitData hitKnockBack;
};

}  // namespace zen
