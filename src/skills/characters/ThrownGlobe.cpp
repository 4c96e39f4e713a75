/*
 * Start replaces any earlier globe and sets its bullet going under the script; Hold then keeps it
 * at the hand while the bullet waits, and stops its growth afterwards.
 */
#include "skills/characters/ThrownGlobe.h"

#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill2.h"
#include "skills/bullets/LerpMoveBullet.h"
#include "skills/effects/DaviEnergyBall.h"

namespace zen {

void ThrownGlobe::Start(BaseSkill2& script) {
  mGlobe.Hide();  // the last one may still be flying, fully grown
  const Ref<Object> globe = mGlobe.Show(*script.owner, script.owner->Position());
  globe->SetAngle(0);
  const Ref<LerpMoveBullet> bullet = globe->Get<LerpMoveBullet>();
  bullet->controllerSkillControl = &script;
  bullet->isTheLastBullet = true;
  bullet->StartSkill(script.owner);
}

void ThrownGlobe::Hold(Vec2 hand) const {
  // Start must have run, as the instance is used unchecked.
  Object& globe = *mGlobe.Instance();
  if (Ref(globe.Get<LerpMoveBullet>())->IsWaiting()) {
    globe.SetPosition(hand);
  } else {
    Ref(globe.Get<DaviEnergyBall>())->StopScaling();
  }
}

}  // namespace zen
