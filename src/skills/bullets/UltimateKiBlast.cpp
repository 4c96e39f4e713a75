/*
 * Moves an ultimate's shot straight ahead and settles what it touches. Each frame looks for
 * contacts before it moves, and the two kinds of contact end the shot differently: a blast through
 * GetDisable, a fighter through plain deactivation. StartSkill rearms the lifetime, so a shot that
 * is used again gets its full time.
 */
#include "skills/bullets/UltimateKiBlast.h"

#include "audio/AudioHandle.h"
#include "engine/physics/Collider.h"
#include "fight/PoolingList.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/Contact.h"

namespace zen {

ZEN_REGISTER(UltimateKiBlast);

void UltimateKiBlast::Describe(Fields& fields) {
  StunBullet_General::Describe(fields);
  fields("moveSpeed", moveSpeed)("lifeTime", lifeTime)("useHitHard", useHitHard)("isKiBlast", isKiBlast);
  fields("additionalHitFxTemplate", addtnHitFx);
}

void UltimateKiBlast::Need(Needs& needs) {
  StunBullet_General::Need(needs);
  needs.Component<Collider>();
}

void UltimateKiBlast::Awake() { collider2D = Self().Get<Collider>(); }

void UltimateKiBlast::StartSkill(BaseCharacter* owner_) {
  StunBullet_General::StartSkill(owner_);
  lifeTime.Rearm();
}

void UltimateKiBlast::Update() {
  // While no time passes the shot neither moves nor hits, and its lifetime stands still.
  if (!IsStarted() || Time::Delta() == 0) return;
  if (!owner) return GetDisable();
  CheckHit();
  // At the default speed of 500, a frame of 0.02 seconds carries it 10 units.
  Self().Translate(Self().Right() * (moveSpeed * Time::Delta()));
  // CheckHit may have ended the shot earlier in this same frame, hence the second condition.
  if (lifeTime.Tick() && IsRunning()) GetDisable();
}

void UltimateKiBlast::CheckHit() {
  for (const PhysicsHit& touch : Contact::Touching(*this, *collider2D)) {
    if (BaseSkill* blast = Contact::BlastOf(*touch.collider); blast && isKiBlast) {
      blast->GetDisable();
      ShowPooledEffect(touch.point);
      return GetDisable();
    }
    if (BaseCharacter* victim = Contact::FighterOf(*touch.collider)) Hit(*victim, touch.point);
  }
}

void UltimateKiBlast::Hit(BaseCharacter& victim, Vec2 point) {
  using enum HitDataIndexName;
  // Without hit data the damage and the sound are left out, but the effects, the stun and the end
  // of the shot still follow.
  if (const HitData* hit = owner->GetHitData(useHitHard ? ULTIMATE_MOVE_1 : ULTIMATE_MOVE_0)) {
    if (&victim != owner) victim.OnGetHit(*hit, Position());
    owner->audioHandle->PlaySound(hit->hitSound);
  }
  ShowPooledEffect(point);
  addtnHitFx.Show(*owner, point);
  if (stunTarget) Stuntarget();
  SetActive(false);  // not GetDisable, which would report it as lost
}

void UltimateKiBlast::ShowPooledEffect(Vec2 point) const {
  PoolingList::Show(useHitHard ? owner->pool->ultiStrongHitFxList : owner->pool->ultiNormalHitFxList, point);
}

}  // namespace zen
