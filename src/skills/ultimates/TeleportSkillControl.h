#pragma once

#include <vector>

#include "skills/SequenceAnimData.h"
#include "skills/ultimates/UltimateSkill.h"

namespace zen {

/// Plays a list of animations on its owner, who is beyond reach from the first, stands beside the opponent
/// from the second, and with the third strikes and tries a grab.
class TeleportSkillControl final : public UltimateSkill {
 public:
  void Describe(Fields& fields) override;
  void Update() override;
  void OnDestroy() override;
  void StartSkill(BaseCharacter* owner_) override;
  bool ServesOneCast() const override { return true; }

  void TeleportToEnemy() const;

 private:
  enum Step { kVanish, kAppear, kStrike };

  Routine CRUpdateSkill();
  void OnAnimBegin(int id);
  void OnAnimComplete(int id);
  Routine grabPeople();
  void End();

  std::vector<SequenceAnimData> AnimPlayList;
  float EnemyOffset = 0;
  bool needCamShake = false;

  const HitData* hitHard = nullptr;
  bool hasShaken = false;
  bool hitSomeOne = false;
  bool grabbedPeople = false;
};

}  // namespace zen
