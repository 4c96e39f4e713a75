/*
 * Plays a shove in which the animation starts at once, the hit lands when `knockBackHitTime` is
 * up, and the step ends with `knockBackPlayTime`. The hit is built once at set-up, and two flags
 * keep the animation and the hit from repeating in later frames. Running out of time reloads the
 * add-on, so the same cast can use it again.
 */
#include "skills/addons/KnockBackControl.h"

#include "audio/AudioHandle.h"
#include "fight/PoolingList.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill2.h"

namespace zen {
namespace {

constexpr int kDamage = 5;
constexpr float kStaggerSeconds = 0.5F;

}  // namespace

ZEN_REGISTER(KnockBackControl);

void KnockBackControl::Describe(Fields& fields) {
  fields("knockBackAnim", knockBackAnim)("knockBackPlayTime", knockBackPlayTime);
  fields("knockBackHitTime", knockBackHitTime);
  fields("knockBackDistanceX", knockBackDistanceX)("knockBackDistanceY", knockBackDistanceY);
  fields("knockBackForceX", knockBackForceX)("knockBackForceY", knockBackForceY);
}

void KnockBackControl::SetUpInfo(BaseCharacter* owner_, BaseSkill2* parentSKill_) {
  AddOn::SetUpInfo(owner_, parentSKill_);
  // The forces are copied here, so changing the fields after set-up has no effect on the hit.
  // Sound and effect are borrowed from the first combo attack, and keep their defaults if the
  // fighter has none.
  hitKnockBack = HitData(HitType::Normal, kDamage);
  hitKnockBack.pushVector = {knockBackForceX, knockBackForceY};
  hitKnockBack.moveTime = hitKnockBack.stunTime = kStaggerSeconds;
  if (const HitData* jab = owner->GetHitData(HitDataIndexName::ATK_COMBO_1)) {
    hitKnockBack.hitSound = jab->hitSound;
    hitKnockBack.hitFx = jab->hitFx;
  }
}

void KnockBackControl::ReloadInformation() {
  AddOn::ReloadInformation();
  KBAnimPlayed = knockedBack = false;
}

void KnockBackControl::KnockBackEnemy() {
  // The range is tested in every frame, even after the hit, so a push that carries the opponent
  // out of it ends the step before the play time is up.
  if (!OpponentWithin({knockBackDistanceX, knockBackDistanceY})) return parentSkill->EndStep();
  if (!std::exchange(KBAnimPlayed, true)) owner->PlayAnimation(knockBackAnim);
  if (knockBackHitTime.Tick() && !std::exchange(knockedBack, true)) {
    opponent->OnGetHit(hitKnockBack, opponent->Position());
    PoolingList::Show(owner->pool->hitFxPool, opponent->bodyTrans->Position());
    owner->audioHandle->PlaySound(hitKnockBack.hitSound);
  }
  if (knockBackPlayTime.Tick()) {
    parentSkill->EndStep();
    ReloadInformation();
  }
}

}  // namespace zen
