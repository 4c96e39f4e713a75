/*
 * Checks at each update whether the linked skill still runs within its owner's ultimate, and if
 * not, switches its own object off and resets the camera.
 */
#include "skills/DieWithBaseSkill.h"

#include "fight/camera/BattleCamera.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill.h"

namespace zen {

ZEN_REGISTER(DieWithBaseSkill);

void DieWithBaseSkill::Describe(Fields& fields) { fields("parent", parent); }

void DieWithBaseSkill::SetParent(BaseSkill* skill_) { parent = skill_; }

void DieWithBaseSkill::Update() {
  const BaseSkill* const skill = parent.Get();
  // Without a skill the object goes off, but the camera stays as it is.
  if (!skill) return SetActive(false);
  const BaseCharacter* const owner = skill->Owner();
  if (skill->IsRunning() && owner && owner->IsCastingUltimate()) return;
  SetActive(false);
  BattleCamera::I()->ResetShow();
  BattleCamera::I()->DisableBlackFx();
}

}  // namespace zen
