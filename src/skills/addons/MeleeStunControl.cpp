/*
 * Runs two countdowns side by side, one to the single hit and one to the stun that ends the step,
 * until a reload rearms them.
 */
#include "skills/addons/MeleeStunControl.h"

#include "skills/BaseSkill2.h"

namespace zen {

ZEN_REGISTER(MeleeStunControl);

void MeleeStunControl::ReloadInformation() {
  AddOn::ReloadInformation();
  currentPlayTime.reset();
  hit = false;
}

void MeleeStunControl::HitAndStunEnemy(float animPlayTime, Vec2 hitPos_, bool hitRandomly) {
  // Later values are ignored, since setting the countdown again in each frame would keep it from
  // running out.
  if (!currentPlayTime) currentPlayTime = animPlayTime;
  if (hitTimer.Tick() && !std::exchange(hit, true)) {
    hitHard ? parentSkill->HitHard(hitPos_) : parentSkill->HitNormal(hitPos_, {.hitRandomly = hitRandomly});
  }
  if (currentPlayTime->Tick()) {
    parentSkill->StunOpponent();
    parentSkill->EndStep();
  }
}

}  // namespace zen
