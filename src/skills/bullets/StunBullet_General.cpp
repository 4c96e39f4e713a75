/*
 * Reports a bullet's loss or stun to the add-on that opened with it, by raising flags that the
 * add-on polls.
 */
#include "skills/bullets/StunBullet_General.h"

#include "skills/BaseSkill2.h"
#include "skills/addons/StunningBulletControl.h"

namespace zen {

void StunBullet_General::Describe(Fields& fields) {
  BaseSkill::Describe(fields);
  fields("stunTarget", stunTarget);
}

void StunBullet_General::GetDisable() {
  if (auto* opening = dynamic_cast<StunningBulletControl*>(controllerAddon.Get()))
    opening->didBulletDie = true;
  SetActive(false);
}

void StunBullet_General::Stuntarget() const {
  if (auto* opening = dynamic_cast<StunningBulletControl*>(controllerAddon.Get()))
    opening->didBulletStunTarget = true;
  // The flag is raised regardless, but the opponent is stunned just while the add-on runs.
  if (controllerAddon && controllerAddon->IsRunning()) controllerAddon->parentSkill->StunOpponent();
}

}  // namespace zen
