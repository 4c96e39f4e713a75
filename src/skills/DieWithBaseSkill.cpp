#include "skills/DieWithBaseSkill.h"

#include "fight/camera/BattleCamera.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill.h"

namespace zen {

ZEN_REGISTER(DieWithBaseSkill);

void DieWithBaseSkill::Describe(Fields& fields) { fields("parent", parent); }

void DieWithBaseSkill::SetParent(BaseSkill* skill_) { parent = skill_; }

void DieWithBaseSkill::Update() {
  if (!parent) return SetActive(false);
  const BaseCharacter* const owner = parent->Owner();
  if (parent->IsRunning() && owner && owner->IsCastingUltimate()) return;
  SetActive(false);
  BattleCamera::I()->ResetShow();
  BattleCamera::I()->DisableBlackFx();
}

}  // namespace zen
