/*
 * Ties a skill object to the one cast that made it: the id read from the owner's ultimate state at
 * the start is compared again later, so an object that outlives its cast can't end the next one.
 */
#include "skills/ultimates/UltimateSkill.h"

#include "fight/camera/BattleCamera.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/states/CharacterSkillStates.h"
#include "fight/states/ReloadStateParam.h"

namespace zen {

void UltimateSkill::StartSkill(BaseCharacter* owner_) {
  StrikingSkill::StartSkill(owner_);
  // Outside the ultimate state, `skillId` stays as it was.
  if (OwnerIsInUltimate()) skillId = owner->ultimateSkillState->SkillId();
}

bool UltimateSkill::IsCasting() const {
  return OwnerIsInUltimate() && owner->ultimateSkillState->SkillId() == skillId;
}

void UltimateSkill::EndOwnersCast() const {
  const SuperSkillReloadParam end(skillId, true, false, false);
  if (OwnerIsInUltimate()) owner->currentState->ReloadState(&end);
}

void UltimateSkill::ShowOnly(const BaseCharacter& fighter) {
  fighter.IsPlayer() ? BattleCamera::I()->ShowOnlyP1() : BattleCamera::I()->ShowOnlyP2();
}

}  // namespace zen
