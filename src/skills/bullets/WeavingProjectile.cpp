/*
 * Flies a projectile out and, when its timer runs down, back along the same line. Update does the
 * moving and turning, while the contact callbacks switch off the opponent's skills and lead to
 * TryHit. StartSkill fetches the hit data and takes aim, so it has to run before a contact can
 * strike.
 */
#include "skills/bullets/WeavingProjectile.h"

#include "engine/physics/Collider.h"
#include "fight/camera/Jolt.h"
#include "fight/effects/FighterEffectSpam.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/Contact.h"

namespace zen {

ZEN_REGISTER(WeavingProjectile);

void WeavingProjectile::Describe(Fields& fields) {
  StrikingSkill::Describe(fields);
  fields("moveSpeed", moveSpeed)("lifeTime", lifeTime)("returnTimer", returnTimer);
  fields("RandomAngle", RandomAngle)("RotationSpeed", RotationSpeed);
}

void WeavingProjectile::StartSkill(BaseCharacter* owner_) {
  StrikingSkill::StartSkill(owner_);
  hitData = RequireHit(HitDataIndexName::ULTIMATE_MOVE_2);
  if (!OwnerIsInUltimate()) return;  // a pool is warming it up
  const BaseCharacter& opponent = *owner->Opponent();
  if (owner->Position().x > opponent.Position().x) {
    const Vec2 scale = Self().Scale();
    Self().SetScale({scale.x, owner->IsPlayer() ? FighterEffectSpam::kWorldScale : -scale.y});
  }
  owner->PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
  // A limit counted from the start, whether or not the projectile has turned back by then.
  Destroy(&Self(), lifeTime);
  Self().SetRight(Scattered(BodyCentre(opponent) - Position(), RandomAngle));
}

void WeavingProjectile::Update() {
  if (owner && owner->isBeingPaused()) return;
  if (!OwnerIsInUltimate()) return GetDisable();
  // Done is asked before Tick, so the frame on which the timer runs out turns the projectile and
  // later frames do not turn it again.
  if (!returnTimer.Done() && returnTimer.Tick()) TurnBack();
  // The turn changes only the sign, not the rotation: at speed 500 a frame of 0.02 seconds moves
  // it 10 units along its right axis before the turn, and 10 against it afterwards.
  Self().Translate(Self().Right() * moveDir * moveSpeed * Time::Delta());
}

void WeavingProjectile::TurnBack() {
  Self().SetScale(Vec2(-1, 1) * FighterEffectSpam::kWorldScale);
  hasHitTarget = false;
  moveDir = -1;
}

void WeavingProjectile::OnTriggerEnter(Collider& other) {
  if (Contact::RivalOf(*this, other)) other.SetActive(false);
  TryHit(other);
}

void WeavingProjectile::OnTriggerStay(Collider& other) {
  // Only hidden here too: destroying a pooled blast would cost its fighter that blast for good.
  OnTriggerEnter(other);
}

void WeavingProjectile::CheckHit(Vec2 move) {
  for (const PhysicsHit& touch : Physics::Raycast(Position(), move, Length(move), targetMask)) {
    OnTriggerEnter(*touch.collider);
  }
}

void WeavingProjectile::TryHit(const Collider& other) {
  BaseCharacter* const victim = Contact::VictimOf(*this, other);
  // A lasting contact comes here again and again, so the flag is what keeps one pass to one hit
  // until TurnBack clears it.
  if (hasHitTarget || !owner || !victim) return;
  Strike(*victim, *hitData, other.Position());
  SpawnHitEffect(BodyCentre(*victim));
  owner->PlaySound(SoundIndex::DASH);
  ++hitCount;
  Jolt{4.5F, 0.5F}.Start();
  hasHitTarget = true;
}

}  // namespace zen
