/*
 * Flies a projectile along its right axis until it hits something or its time runs out. Each
 * update counts the lifetime down, tests the stretch about to be flown, and then moves. A hit ends
 * in a burst, which shows one of the owner's pooled effects and disables the blast.
 */
#include "skills/KiBlast.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "fight/PoolingList.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/Contact.h"

namespace zen {

ZEN_REGISTER(KiBlast);

void KiBlast::Describe(Fields& fields) {
  BaseSkill::Describe(fields);
  fields("moveSpeed", moveSpeed)("lifeTime", lifeTime);
}

void KiBlast::StartSkill(BaseCharacter* owner_) {
  BaseSkill::StartSkill(owner_);
  hitData = owner->GetHitData(HitDataIndexName::NORMAL_MOVE);
  initDone = !IsWarmUp();
}

void KiBlast::GetDisable() {
  // The object is only switched off, so the countdown must be full again for its next use.
  lifeTime.Rearm();
  SetActive(false);
}

void KiBlast::Update() {
  if (lifeTime.Tick()) return GetDisable();
  const Vec2 travel = Self().Right() * moveSpeed * Time::Delta();
  // Tested before the move, since the ray starts where the blast still is. At speed 500, a frame
  // of 0.02 seconds gives a ray 10 long.
  CheckHit(travel);
  Self().Translate(travel);
}

void KiBlast::CheckHit(Vec2 move) {
  for (const PhysicsHit& hit : Physics::Raycast(Position(), Self().Right(), Length(move), targetMask)) {
    // Both blasts go, but only this one shows a burst. Returning keeps it from striking anything
    // further along the ray.
    if (auto blast = hit.collider->Self().Get<KiBlast>(); blast && blast->owner != owner) {
      blast->GetDisable();
      return Burst(Position());
    }
    if (BaseCharacter* victim = Contact::VictimOf(*this, *hit.collider)) {
      Strike(*victim);
      return Burst(hit.point);
    }
  }
}

void KiBlast::Strike(BaseCharacter& victim) const {
  if (!hitData) return Log::Error("[KiBlast] Fighter {} has no NORMAL_MOVE hit", owner->CharacterId());
  victim.OnGetHit(*hitData, Position());
}

void KiBlast::Burst(Vec2 position) {
  PoolingList::Show(owner->pool->normalSKLHitEffects, position);
  GetDisable();
}

}  // namespace zen
