/*
 * Ticks the script's play time along with its own hit timer, and keeps a flag so that the hit
 * lands once per reload.
 */
#include "skills/addons/StrongHitControl.h"

#include "skills/BaseSkill2.h"

namespace zen {

ZEN_REGISTER(StrongHitControl);

void StrongHitControl::ReloadInformation() {
  AddOn::ReloadInformation();
  hit = false;
}

void StrongHitControl::HitEnemyRealHard(Countdown& animPlayTime, Vec2 hitPos_) {
  animPlayTime.Tick();
  if (hitTimer.Tick() && !std::exchange(hit, true)) parentSkill->HitHard(hitPos_);
}

}  // namespace zen
