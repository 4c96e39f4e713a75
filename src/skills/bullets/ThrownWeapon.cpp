/*
 * Launches thrown objects for ultimate scripts. A weapon is spawned through the script on its
 * first throw and shown again on later ones, while a globe is shown at the fighter, started as a
 * skill and then held at a hand until its bullet stops waiting.
 */
#include "skills/bullets/ThrownWeapon.h"

#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill2.h"
#include "skills/bullets/LerpMoveBullet.h"
#include "skills/effects/DaviEnergyBall.h"

namespace zen {

void ThrownWeapon::Throw(BaseSkill2& script, Vec2 position) {
  // Reuses the object from the first throw and restarts its skill, so there is one weapon however
  // often it is thrown.
  if (mInstance) return Ref(Show(*script.owner, position)->Get<BaseSkill>())->StartSkill(script.owner);
  mInstance = script.SpawnSpecialProjectile(*source, {}, true);
}

void ThrownWeapon::Need(Needs& needs, std::string_view field) const {
  if (!IsSet()) needs.FailAt(field, "{} is required, but not set", field);
  needs.Carries<BaseSkill>(field, source.Get());
}

void ThrownGlobe::Need(Needs& needs, std::string_view field) const {
  needs.Carries<LerpMoveBullet>(field, source.Get()).Carries<DaviEnergyBall>(field, source.Get());
}

void ThrownGlobe::Start(BaseSkill2& script) {
  Hide();  // the last one may still be flying, fully grown
  const Ref<Object> globe = Show(*script.owner, script.owner->Position());
  globe->SetAngle(0);
  const Ref<LerpMoveBullet> bullet = globe->Get<LerpMoveBullet>();
  bullet->controllerSkillControl = &script;
  bullet->isTheLastBullet = true;
  bullet->StartSkill(script.owner);
}

void ThrownGlobe::Hold(Vec2 hand) const {
  // Start must have run before this, because it makes the instance. Once the bullet has left,
  // placing the globe at the hand would pull it back, so from then on only its growth is stopped.
  if (Ref(mInstance->Get<LerpMoveBullet>())->IsWaiting()) {
    mInstance->SetPosition(hand);
  } else {
    Ref(mInstance->Get<DaviEnergyBall>())->StopScaling();
  }
}

}  // namespace zen
