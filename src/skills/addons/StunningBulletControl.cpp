/*
 * Opens a skill with one stunning bullet and turns its fate into a change of step. SpawnBullet
 * hands this add-on to the blast, which raises the flags that HandleWaitingForBullet polls.
 * ReloadInformation must clear them before the next cast, or that cast would act on the last one's
 * result.
 */
#include "skills/addons/StunningBulletControl.h"

#include "audio/AudioHandle.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill2.h"
#include "skills/bullets/UltimateKiBlast.h"

namespace zen {

ZEN_REGISTER(StunningBulletControl);

void StunningBulletControl::ReloadInformation() {
  // One that is still in flight would report to the wrong cast.
  bullet.Hide();
  didBulletStunTarget = didBulletDie = false;
  AddOn::ReloadInformation();
}

void StunningBulletControl::Need(Needs& needs) {
  AddOn::Need(needs);
  needs.Carries<UltimateKiBlast>("bulletTransformTemplate", bullet.source.Get());
}

void StunningBulletControl::SpawnBullet(Vec2 spawnPos, bool spawnAtCrossHairPoint) {
  parentSkill->UpdateDirection();
  owner->audioHandle->PlaySound(SoundIndex::ATK_2);
  const Ref<Object> shot =
      bullet.Show(*owner, spawnAtCrossHairPoint ? owner->crossHair->Position()
                                                : owner->CalculatorSpawnPosition(spawnPos));
  shot->SetRight(owner->GetAtkDirection());
  const Ref<UltimateKiBlast> blast = shot->Get<UltimateKiBlast>();
  blast->controllerAddon = this;
  blast->StartSkill(owner);
}

void StunningBulletControl::HandleWaitingForBullet(float waitTimer) {
  const bool timeIsUp = waitTimer <= Time::Delta();
  if (didBulletDie || (timeIsUp && !didBulletStunTarget)) TriggerEndSkillSequence();
  // With 0.01 s left and a frame of 0.02 s, a stun moves on two steps; with more time left it
  // moves on one.
  if (didBulletStunTarget) parentSkill->currentStep += timeIsUp ? 2 : 1;
}

}  // namespace zen
